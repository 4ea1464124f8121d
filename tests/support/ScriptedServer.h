#pragma once

#include "engine/base/MainThread.h"

#include <deque>
#include <list>
#include <string>
#include <vector>

namespace support {

/// An HTTP server on loopback that answers nothing by itself: the test takes each request and decides what it is
/// answered, and when. It lives in the test's own thread and is polled with the network clients.
class ScriptedServer : private engine::Polled
{
public:
    struct Request
    {
        std::string method;
        std::string target; ///< Path and query, without the leading slash.
        std::vector<std::string> headers;
        std::string body;
        int socket = -1;
    };

    ScriptedServer();
    ~ScriptedServer() override;

    /// Ends in "/".
    std::string url() const;

    /// Waits for the oldest request not yet taken, and throws if none comes.
    Request take();
    /// Whether no request is waiting to be taken, even after a little while.
    bool isQuiet();

    /// Both return once the client has handled the outcome.
    void answer(const Request& request, const std::string& body, int status = 200);
    void hangUp(const Request& request);

private:
    struct Connection
    {
        int socket = -1;
        std::string received;
        bool complete = false;
    };

    void poll() override;
    void parse(Connection& connection);

    int listener_ = -1;
    int port_ = 0;
    std::list<Connection> connections_;
    std::deque<Request> arrived_;
};

} // namespace support
