// Shared timing tolerance of schedules and actions.
#pragma once

namespace ov {

// Slack that keeps float steps of 1/60 s from missing a due time by rounding: a timer or an
// action whose accumulated time is within this of its due time counts as due.
inline constexpr double kTimeEpsilon = 1e-4;

}  // namespace ov
