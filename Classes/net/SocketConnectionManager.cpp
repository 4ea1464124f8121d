/*
 * Holds the one live connection for clan messages and keeps checking that it still answers. A
 * connect event registers the player and starts a repeating ping; each ping arms a timeout that
 * opens a new connection unless a pong cancels it first. Clan and global events share one handler
 * that applies them to the clan, while private messages settle the player's own join request. The
 * client pointer is null while there is no connection, so whoever sends tests it first. Heartbeat,
 * pong timeout and delayed registration live in one set of named timers, and cancelling the set
 * ends them together.
 */
#include "net/SocketConnectionManager.h"

#include "core/Config.h"
#include "core/events/ActionEvents.h"
#include "core/events/ServerEvents.h"
#include "engine/net/SocketIoClient.h"
#include "engine/scene/Scheduler.h"
#include "gameplay/Gameplay.h"
#include "net/ClanMessage.h"
#include "net/requests/Common.h"

using namespace verdalune;
using namespace verdalune::net;

namespace {

constexpr float kHeartbeatInterval = 5;
// Must stay below the heartbeat interval, so that one ping is settled before the next goes out: a
// ping sent at 5 seconds is given up at 8, and the next one follows at 10.
constexpr float kPongTimeout = 3;
/// The time the server gets to learn of a new membership before the player registers for that clan's messages.
constexpr float kRegisterDelay = 1;

constexpr const char* kHeartbeatTimer = "rwClan_Socket_connection";
constexpr const char* kPongTimer = "pong";
constexpr const char* kRegisterTimer = "register";

// `pongCallback` accepts only this type. `emitPing` spells the same number out in its literal, so
// the two must change together.
constexpr int kHeartbeatType = 100;

} // namespace

SocketConnectionManager::SocketConnectionManager() : timers_(std::make_unique<engine::Timers>())
{
    addListener<gameplay_events::JOINED_CLAN>(
        [this] { timers_->after(kRegisterTimer, kRegisterDelay, [this] { registerUser(); }); });
}

// Defined here because the header only declares the client and the timers, and their `unique_ptr`
// members need the complete types to delete them.
SocketConnectionManager::~SocketConnectionManager() = default;

SocketConnectionManager& SocketConnectionManager::getInstance()
{
    static SocketConnectionManager instance;
    return instance;
}

void SocketConnectionManager::init()
{
    reset();
    establishSocketConnection();
}

void SocketConnectionManager::reset()
{
    // With the heartbeat left running, its next unanswered ping would open a connection again
    // after the reset.
    timers_->cancelAll();
    client_.reset();
}

// Replacing or dropping the client closes it, and a closed client calls no handler.
void SocketConnectionManager::establishSocketConnection()
{
    // The default argument lets one lambda serve callers with and without a text.
    const auto forgetClient = [this](const std::string& = {}) { client_.reset(); };
    client_ = std::make_unique<engine::SocketIoClient>(core::Config::getInstance().socketServerUrl,
                                                       engine::SocketIoClient::Handlers{forgetClient, forgetClient});
    client_->on("connect", [this](const std::string&) { socketConnect(); });
    client_->on("disconnect", forgetClient);
    for (const char* event : {"json", "clan_message", "global_message"})
        client_->on(event, [this](const std::string& payload) { socketJson(payload); });
    client_->on("pong", [this](const std::string& payload) { pongCallback(payload); });
    client_->on("private_message", [this](const std::string& payload) { onPrivateMessage(payload); });
}

void SocketConnectionManager::socketConnect()
{
    registerUser();
    // Drops a pong timeout left from the former connection, which would otherwise replace this new
    // one although it works.
    timers_->cancelAll();
    timers_->every(kHeartbeatTimer, kHeartbeatInterval, [this] { socketUpdate(); });
}

// The heartbeat outlives a lost connection: it then sends no ping, gets no pong, and so connects again.
void SocketConnectionManager::socketUpdate()
{
    emitPing();
    timers_->after(kPongTimer, kPongTimeout, [this] { establishSocketConnection(); });
}

void SocketConnectionManager::registerUser()
{
    if (client_)
        client_->emit("register_user", std::to_string(ServerBridge::getInstance().getPlayerId()));
}

void SocketConnectionManager::emitPing()
{
    if (client_)
        client_->emit("ping", R"({"type": 100})");
}

void SocketConnectionManager::emitSocketMessage(const JsonObject& content)
{
    if (!client_)
        return;
    const JsonObject message = JsonObject()
                                   .add("clanId", world().getClanId())
                                   .add("type", static_cast<int>(ClanMessage::Type::CHAT_LINE))
                                   .add("content", content);
    client_->emit("send_message_to_clan", message.toString());
}

void SocketConnectionManager::pongCallback(const std::string& payload)
{
    try {
        // A pong of another type, or one that cannot be read, leaves the timeout running, so the
        // connection is still replaced.
        if (parseUnwrapped(payload)["type"].asInt() != kHeartbeatType)
            return;
        timers_->cancel(kPongTimer);
        dispatchEvent(debug_events::SOCKET_SERVER_HEARTBEAT_RECEIVED{});
    } catch (const utils::JsonError&) {
        reportUnreadable(payload);
    }
}

void SocketConnectionManager::onPrivateMessage(const std::string& payload)
{
    using Type = ClanMessage::Type;
    // Comes before the parsing, so even an unreadable message renews the registration.
    registerUser();
    try {
        const ClanMessage message(Json::parse(payload));
        if (!message.isAboutThePlayer())
            return;
        // A cancelled request and closed requests end alike for the player, as a rejection. Other
        // types change nothing here.
        if (message.type() == Type::MEMBER_ACCEPTED)
            gameplay::Gameplay::getInstance().clanRequestAccepted();
        else if (message.type() == Type::JOIN_REQUEST_CANCELLED || message.type() == Type::JOIN_REQUESTS_CLOSED)
            gameplay::Gameplay::getInstance().clanRequestRejected();
    } catch (const utils::JsonError&) {
        reportUnreadable(payload);
    }
}

void SocketConnectionManager::socketJson(const std::string& payload)
{
    // Checked before the parsing, so without a clan even an unreadable message goes unreported.
    if (!world().hasClan())
        return;
    try {
        applyClanMessage(ClanMessage(parseUnwrapped(payload)));
    } catch (const utils::JsonError&) {
        reportUnreadable(payload);
    }
}

void SocketConnectionManager::reportUnreadable(const std::string& payload)
{
    logErrorToServer("socket json parse error. server sent json is " + payload);
}

void SocketConnectionManager::logErrorToServer(const std::string& text)
{
    const std::string& address = core::Config::getInstance().logServerUrl;
    // An empty address in the configuration switches these reports off.
    if (address.empty())
        return;
    RestHelpers::callWithUrlPost(address, JsonObject()
                                              .add("GameName", "Tallowmere")
                                              .add("Platform", "android")
                                              .add("Market", "cafebazaar")
                                              .add("language", "fa")
                                              .add("Content", text)
                                              .add("playerId", ServerBridge::getInstance().getPlayerId()));
}
