#pragma once

#include <string>

namespace verdalune::core::events {

namespace debug_events {

/// Raised by `nolv_assert` alone.
struct AssertionFailedEvent
{
    std::string message;
    std::string file;
    std::string function;
    int line = 0;
};

/// One line of the network log.
struct NetLogRecivedEvent
{
    std::string line;
};

} // namespace debug_events

namespace debug_messages {

/// Asks for the collected network log to be uploaded.
struct SEND_NET_LOG_TO_DROPBOX
{};

} // namespace debug_messages

} // namespace verdalune::core::events
