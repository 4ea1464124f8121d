#pragma once

#include "core/events/EventListener.h"

#include <memory>
#include <string>

namespace engine {
class SocketIoClient;
class Timers;
} // namespace engine

namespace verdalune::utils {
class JsonObject;
}

/// The Socket.IO connection that brings clan chat, clan news and the fate of the player's join request. It registers
/// the player, keeps the connection alive with a heartbeat and connects anew when a heartbeat goes unanswered.
class SocketConnectionManager : private verdalune::core::events::EventListener
{
public:
    static SocketConnectionManager& getInstance();
    ~SocketConnectionManager() override;

    /// Called after every login. Closes the connection of the last one and opens another.
    void init();
    /// Closes the connection until the next login, which brings whatever is missed meanwhile.
    void reset();

    /// Sends a chat line to the own clan. Without a connection it is lost.
    void emitSocketMessage(const verdalune::utils::JsonObject& content);
    void emitPing();

    /// Applies one clan message. One that cannot be read is reported to the log server and changes nothing.
    void socketJson(const std::string& payload);

    /// Posts a report to the log server.
    void logErrorToServer(const std::string& text);

private:
    SocketConnectionManager();

    void establishSocketConnection();
    void socketConnect();
    void socketUpdate();
    void registerUser();
    void pongCallback(const std::string& payload);
    void onPrivateMessage(const std::string& payload);
    void reportUnreadable(const std::string& payload);

    std::unique_ptr<engine::SocketIoClient> client_;
    std::unique_ptr<engine::Timers> timers_;
};
