// The values that cross the platform bridge: arguments and results of the bridge calls. A text
// result may be absent (a null Java string), which is not the same as an empty text.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

struct BridgeNull {
  bool operator==(const BridgeNull&) const = default;
};

// BridgeNull stands for "no value": the result of a void method, or a null string.
using BridgeValue = std::variant<BridgeNull, bool, int, std::string>;
using BridgeArgs = std::vector<BridgeValue>;

// The outcome of one call: empty when nobody answered it (the caller's fallback applies).
using BridgeResult = std::optional<BridgeValue>;
