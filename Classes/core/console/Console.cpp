#include "core/console/Console.h"

#include "engine/net/WebSocketClient.h"

namespace verdalune::core::console {

Console::Console() = default;
Console::~Console() = default;

Console& Console::getInstance()
{
    static Console instance;
    return instance;
}

void Console::init(const std::string& address)
{
    client_.reset();
    if (address.empty())
        return;
    engine::WebSocketClient::Handlers handlers;
    handlers.onOpen = [this] { client_->send("[GAME_CLIENT]"); };
    handlers.onMessage = [this](const std::string& command) { client_->send(interpreter_.exec(command)); };
    client_ = std::make_unique<engine::WebSocketClient>(address, std::move(handlers));
}

} // namespace verdalune::core::console
