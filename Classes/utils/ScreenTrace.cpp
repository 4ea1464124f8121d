/*
 * Drops each line, for builds without ScreenLog.cpp, as both define writeToScreenLog.
 */
#include "utils/ScreenTrace.h"

namespace verdalune::utils {

void writeToScreenLog(int, const std::string&) {}

} // namespace verdalune::utils
