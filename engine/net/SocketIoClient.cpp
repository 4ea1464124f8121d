/*
 * Speaks Socket.IO over a WebSocket. The session answers the server's open packet with a connect
 * request and counts as connected once the server confirms it; until then outgoing packets wait in
 * order. Incoming events are decoded and passed to the handler registered under their name. The
 * frame loop polls the session to notice a missed connect deadline or too long a silence. A lost
 * connection is reported through `lose`, while `disconnect` ends the session without a report.
 */
#include "engine/net/SocketIoClient.h"

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/net/SocketAddress.h"
#include "engine/net/WebSocketClient.h"

#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

// A packet starts with its Engine.IO type; a message, type 4, goes on with its Socket.IO type.
constexpr std::string_view kOpen = "0";
constexpr std::string_view kClose = "1";
constexpr std::string_view kPing = "2";
constexpr std::string_view kPong = "3";
constexpr std::string_view kConnect = "40";
constexpr std::string_view kDisconnect = "41";
constexpr std::string_view kEvent = "42";
constexpr std::string_view kRefusal = "44";

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

struct Event
{
    std::string name;
    // The first argument as JSON text, so a string keeps its quotes and escapes; empty when the
    // event has no argument.
    std::string payload;
};

std::string transportAddress(const std::string& address)
{
    const SocketAddress parts = SocketAddress::parse(address);
    return (parts.secure ? "wss://" : "ws://") + parts.authority + "/socket.io/?EIO=4&transport=websocket";
}

// The text always travels as a JSON string, even if it holds JSON itself: name `say` and text
// `{"a":1}` give `42["say","{\"a\":1}"]`.
std::string encodeEvent(const std::string& name, const std::string& text)
{
    rapidjson::StringBuffer buffer;
    JsonWriter writer{buffer};
    writer.StartArray();
    writer.String(name.data(), static_cast<rapidjson::SizeType>(name.size()));
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    writer.EndArray();
    return std::string{kEvent} + buffer.GetString();
}

/// The length of the JSON value at the start of the text, or 0 when there is none.
std::size_t valueLength(const char* text)
{
    rapidjson::StringStream stream{text};
    rapidjson::BaseReaderHandler<> ignore;
    // Parsing stops after one value, so text may follow it. The iterative parser keeps its stack
    // on the heap, so deep nesting does not use up the call stack.
    constexpr unsigned kFlags = rapidjson::kParseStopWhenDoneFlag | rapidjson::kParseIterativeFlag;
    return rapidjson::Reader{}.Parse<kFlags>(stream, ignore) ? stream.Tell() : 0;
}

/// Reads `42["name",argument,...]`, cutting the first argument out exactly as it was written.
std::optional<Event> decodeEvent(const std::string& packet)
{
    const std::size_t bracket = packet.find('[');
    // Checking the whole array first guarantees a closing bracket, so the search for the argument
    // below finds at least that.
    if (bracket == std::string::npos || valueLength(packet.c_str() + bracket) == 0)
        return std::nullopt;

    rapidjson::Document name;
    rapidjson::StringStream stream{packet.c_str() + bracket + 1};
    name.ParseStream<rapidjson::kParseStopWhenDoneFlag | rapidjson::kParseIterativeFlag>(stream);
    if (name.HasParseError() || !name.IsString())
        return std::nullopt;

    // In `42["move",{"x":1}]` the bracket is at 2 and the name takes 6 characters, so the search
    // starts at 9, skips the comma and finds the argument at 10. With no argument it stops at `]`,
    // where `valueLength` gives 0 and the payload is empty.
    const std::size_t argument = packet.find_first_not_of(", \t\r\n", bracket + 1 + stream.Tell());
    return Event{name.GetString(), packet.substr(argument, valueLength(packet.c_str() + argument))};
}

/// How long the server may stay silent before the connection counts as lost: its ping interval and the time it gives
/// for an answer, as the open packet `0{"pingInterval":25000,"pingTimeout":20000,...}` names them.
std::optional<std::chrono::milliseconds> allowedSilence(const std::string& packet)
{
    rapidjson::Document open;
    open.Parse(packet.c_str() + kOpen.size());
    if (open.HasParseError() || !open.IsObject())
        return std::nullopt;
    const auto hasCount = [&open](const char* name) { return open.HasMember(name) && open[name].IsUint(); };
    // Without both counts there is no limit, and `poll` skips the silence check.
    if (!hasCount("pingInterval") || !hasCount("pingTimeout"))
        return std::nullopt;
    // 25000 and 20000 give 45000 ms. Widening one operand to 64 bits keeps the sum of two large
    // counts from wrapping.
    return std::chrono::milliseconds(open["pingInterval"].GetUint() + std::uint64_t{open["pingTimeout"].GetUint()});
}

} // namespace

/// Kept alive through each of its callbacks, in which the client may be destroyed.
class SocketIoClient::Session : public Polled, public std::enable_shared_from_this<Session>
{
public:
    Session(const std::string& address, Handlers handlers, std::chrono::milliseconds connectTimeout)
        : handlers_(std::move(handlers)), connectDeadline_(std::chrono::steady_clock::now() + connectTimeout)
    {
        WebSocketClient::Handlers transport;
        // The shared reference taken here lasts for the whole call, so a handler may destroy the
        // client. It needs a `shared_ptr` that already owns the session, so no callback may come
        // before the constructor has returned.
        transport.onMessage = [this](const std::string& packet) { shared_from_this()->receive(packet); };
        transport.onClose = [this] { shared_from_this()->lose("the connection was closed"); };
        transport.onError = [this](const std::string& reason) { shared_from_this()->lose(reason); };
        socket_.emplace(transportAddress(address), std::move(transport), connectTimeout);
    }

    void on(const std::string& event, EventHandler handler) { eventHandlers_[event] = std::move(handler); }

    // Packets sent before the connection is confirmed are queued; once the socket is gone they are
    // dropped.
    void send(std::string packet)
    {
        if (connected_)
            socket_->send(std::move(packet));
        else if (socket_)
            waiting_.push_back(std::move(packet));
    }

    void disconnect()
    {
        if (connected_)
            socket_->send(std::string{kDisconnect});
        dropSocket();
        // With the handlers gone, neither `onClose` nor `onError` can follow.
        handlers_ = {};
    }

    bool isConnected() const { return connected_; }

    void poll() override
    {
        const auto now = std::chrono::steady_clock::now();
        if (!socket_)
            return;
        // A server that is gone without closing the connection is noticed by the pings that stop.
        if (!connected_ && now > connectDeadline_)
            shared_from_this()->lose("the server did not answer in time");
        else if (allowedSilence_ && now > lastHeard_ + *allowedSilence_)
            shared_from_this()->lose("the server stopped answering");
    }

private:
    void receive(const std::string& packet)
    {
        // Any packet counts as a sign of life, not only a ping. The time is set before
        // `allowedSilence_` can be, so `poll` never compares against an unset one.
        lastHeard_ = std::chrono::steady_clock::now();
        if (packet.starts_with(kOpen))
            allowedSilence_ = allowedSilence(packet);

        // No prefix tested here is the start of another, so the order of the tests does not
        // matter. Other packets are ignored.
        if (packet.starts_with(kEvent))
            receiveEvent(packet);
        else if (packet.starts_with(kPing))
            socket_->send(std::string{kPong});
        else if (packet.starts_with(kOpen))
            socket_->send(std::string{kConnect});
        else if (packet.starts_with(kConnect))
            becomeConnected();
        else if (packet.starts_with(kClose) || packet.starts_with(kDisconnect) || packet.starts_with(kRefusal))
            lose("the server refused the connection");
    }

    void receiveEvent(const std::string& packet)
    {
        if (const std::optional<Event> event = decodeEvent(packet))
            raise(event->name, event->payload);
        else
            logError("dropped a malformed Socket.IO event");
    }

    void becomeConnected()
    {
        // Must come before the loop, or `send` would put each packet back into the queue. The
        // queue leaves before the `connect` event, so what its handler emits goes out after the
        // older packets.
        connected_ = true;
        for (std::string& packet : std::exchange(waiting_, {}))
            send(std::move(packet));
        raise("connect", {});
    }

    void lose(const std::string& reason)
    {
        // Read before `dropSocket` clears it, as it decides the report: a connection that stood
        // raises `disconnect` and calls `onClose`, one that never stood calls `onError` with the
        // reason.
        const bool wasConnected = connected_;
        dropSocket();
        if (wasConnected)
            raise("disconnect", {});

        // Taken only after the `disconnect` event, so a handler that disconnects or destroys the
        // client there also silences `onClose`. Emptying the member means that a second loss
        // reports nothing, and the local copy keeps the function alive while it runs.
        const Handlers handlers = std::exchange(handlers_, {});
        if (wasConnected && handlers.onClose)
            handlers.onClose();
        else if (!wasConnected && handlers.onError)
            handlers.onError(reason);
    }

    void dropSocket()
    {
        connected_ = false;
        socket_.reset();
    }

    void raise(const std::string& event, const std::string& payload)
    {
        const auto found = eventHandlers_.find(event);
        // Calls a copy, so that a handler may replace itself through `on` while it runs.
        if (found != eventHandlers_.end() && found->second)
            EventHandler{found->second}(payload);
    }

    Handlers handlers_;
    std::map<std::string, EventHandler> eventHandlers_;
    std::chrono::steady_clock::time_point connectDeadline_;
    std::chrono::steady_clock::time_point lastHeard_;
    std::optional<std::chrono::milliseconds> allowedSilence_;
    // Filled only by the constructor and empty once the connection has ended, so a session serves
    // a single connection.
    std::optional<WebSocketClient> socket_;
    std::vector<std::string> waiting_;
    bool connected_ = false;
};

SocketIoClient::SocketIoClient(const std::string& address, Handlers handlers, std::chrono::milliseconds connectTimeout)
    : session_(std::make_shared<Session>(address, std::move(handlers), connectTimeout))
{
}

SocketIoClient::~SocketIoClient()
{
    // A running callback may keep the session alive beyond the client, so dropping the pointer
    // would not be enough to close the socket and silence the handlers.
    disconnect();
}

void SocketIoClient::on(const std::string& event, EventHandler handler)
{
    session_->on(event, std::move(handler));
}

void SocketIoClient::emit(const std::string& event, const std::string& text)
{
    session_->send(encodeEvent(event, text));
}

void SocketIoClient::disconnect()
{
    session_->disconnect();
}

bool SocketIoClient::isConnected() const
{
    return session_->isConnected();
}

} // namespace engine
