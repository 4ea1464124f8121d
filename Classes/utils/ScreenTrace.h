#pragma once

#include "utils/StringUtils.h"

namespace verdalune::utils {

/// The levels of the on-screen log that the game writes at.
constexpr int kViewLogLevel = 8;
constexpr int kServiceLogLevel = 16;

/// Writes a line to the on-screen log, if there is one. Any thread may call it.
void writeToScreenLog(int level, const std::string& line);

/// Writes a printf-style line about the shell or one of its services.
template <class... Arguments>
void screenTrace(const std::string& format, const Arguments&... arguments)
{
    writeToScreenLog(kServiceLogLevel, StringUtils::stringFormat(format, arguments...));
}

} // namespace verdalune::utils
