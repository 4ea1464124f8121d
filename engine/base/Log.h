#pragma once

#include <functional>
#include <string>

namespace engine {

/// Reports a fault that the engine has survived, such as a missing file. It goes to the standard error stream.
void logError(const std::string& message);

/// Sends the reports to `sink` instead; an empty function restores the default.
void setErrorSink(std::function<void(const std::string&)> sink);

} // namespace engine
