#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace engine {

/// One Socket.IO connection (Engine.IO 4 over a WebSocket, main namespace), opened by the constructor and closed by the
/// destructor. Handlers are called by the frame loop on the main thread, never inside a call to the client, and may
/// disconnect or destroy it. Besides the server's events there are "connect" and "disconnect", with empty payloads.
/// A server that falls silent for longer than its heartbeat allows counts as lost.
class SocketIoClient
{
public:
    /// The payload is the JSON text of the event's first argument, so a string keeps its quotes.
    using EventHandler = std::function<void(const std::string& payload)>;

    struct Handlers
    {
        std::function<void()> onClose;                          ///< The connection was lost; follows "disconnect".
        std::function<void(const std::string& reason)> onError; ///< The connection could not be established.
    };

    static constexpr std::chrono::milliseconds kConnectTimeout{15'000};

    /// The address is "[scheme://]host[:port]"; "wss" and "https" mean verified TLS.
    explicit SocketIoClient(const std::string& address, Handlers handlers = {},
                            std::chrono::milliseconds connectTimeout = kConnectTimeout);
    ~SocketIoClient();
    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;

    /// Sets the one handler of an event, at any time.
    void on(const std::string& event, EventHandler handler);

    /// Sends an event whose one argument is the text, as a string. What is emitted while connecting is sent on connect.
    void emit(const std::string& event, const std::string& text);

    /// Ends the connection. No handler is called afterwards.
    void disconnect();

    bool isConnected() const;

private:
    class Session;
    std::shared_ptr<Session> session_;
};

} // namespace engine
