#pragma once

#include <string>

namespace verdalune::core {

/// When the game was built, as in "17:34:53 Mar 10 2026".
std::string getBuildDateTime();

} // namespace verdalune::core
