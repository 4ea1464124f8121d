/*
 * Passes each message to the installed sink, or writes it with a newline to standard error while
 * the sink is empty.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine {
namespace {

std::function<void(const std::string&)> errorSink;

} // namespace

void logError(const std::string& message)
{
    if (errorSink)
        errorSink(message);
    else
        std::fprintf(stderr, "%s\n", message.c_str());
}

void setErrorSink(std::function<void(const std::string&)> sink)
{
    errorSink = std::move(sink);
}

} // namespace engine
