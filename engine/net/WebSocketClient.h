#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace engine {

/// One WebSocket connection, opened by the constructor and closed by the destructor. Nothing blocks: the handlers are
/// called by the frame loop on the main thread, never inside a call to the client, and may destroy the client. After
/// `onClose` or `onError`, and after the destructor, no handler is called again.
class WebSocketClient
{
public:
    struct Handlers
    {
        std::function<void()> onOpen;
        std::function<void(const std::string& message)> onMessage;
        std::function<void()> onClose;                          ///< An open connection ended, cleanly or not.
        std::function<void(const std::string& reason)> onError; ///< The connection could not be opened.
    };

    static constexpr std::chrono::milliseconds kConnectTimeout{15'000};

    /// The address is "[scheme://]host[:port][/path]"; "wss" and "https" mean verified TLS.
    WebSocketClient(const std::string& address, Handlers handlers,
                    std::chrono::milliseconds connectTimeout = kConnectTimeout);
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    /// Sends a text message; does nothing unless the connection is open.
    void send(std::string message);

    bool isOpen() const;

private:
    class Connection;
    std::shared_ptr<Connection> connection_;
};

} // namespace engine
