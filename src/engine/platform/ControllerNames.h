// The game controllers plugged in now, by the names their makers give them, for the player to
// see which ones the game has found.
#pragma once

#include <string>
#include <vector>

namespace ov {

// One name per connected controller, in SDL's device order; empty before the controller
// subsystem runs (tests, tools).
std::vector<std::string> connectedControllerNames();

}  // namespace ov
