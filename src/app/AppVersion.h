// The version string the game reports to players and to the configuration server.
#pragma once

#include <string>

std::string appVersion();
