#pragma once

#include "core/console/ConsoleInterpreter.h"

#include <memory>

namespace engine {
class WebSocketClient;
}

namespace verdalune::core::console {

/// Lets a tool on the developer's machine drive the running game. It connects to the tool's WebSocket server, greets
/// it, and answers each message with the result of running it as a command.
class Console
{
public:
    static Console& getInstance();

    /// Replaces the connection; a lost one stays lost until then. An empty address only closes it.
    void init(const std::string& address);

private:
    Console();
    ~Console();

    ConsoleInterpreter interpreter_;
    std::unique_ptr<engine::WebSocketClient> client_;
};

} // namespace verdalune::core::console
