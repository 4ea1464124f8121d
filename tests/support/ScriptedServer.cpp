/*
 * Serves HTTP on loopback without a thread of its own, with each answer decided by the test. poll
 * accepts connections and collects their bytes, parse queues a request once it is whole, and take
 * hands out the oldest. The test then passes that request to answer or hangUp, which ends its
 * connection, so a connection carries one request. Waiting goes through pollUntil, which keeps the
 * engine's main thread work going meanwhile.
 */
#include "support/ScriptedServer.h"

#include "support/Polling.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>

namespace support {

ScriptedServer::ScriptedServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
{
    // The port is left at 0, so the system picks a free one, and getsockname reads it back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0)
        throw std::runtime_error("cannot listen on loopback");
    port_ = ntohs(address.sin_port);
}

ScriptedServer::~ScriptedServer()
{
    for (const Connection& connection : connections_)
        close(connection.socket);
    close(listener_);
}

std::string ScriptedServer::url() const
{
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

ScriptedServer::Request ScriptedServer::take()
{
    if (!pollUntil([this] { return !arrived_.empty(); }))
        throw std::runtime_error("no request came");
    const Request request = arrived_.front();
    arrived_.pop_front();
    return request;
}

bool ScriptedServer::isQuiet()
{
    // A request that does come stays in the queue for take.
    return !pollUntil([this] { return !arrived_.empty(); }, std::chrono::milliseconds(100));
}

void ScriptedServer::answer(const Request& request, const std::string& body, int status)
{
    const std::string response = "HTTP/1.1 " + std::to_string(status) + " Scripted\r\nConnection: close\r\n" +
                                 "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    // If the client has already gone, MSG_NOSIGNAL turns a deadly SIGPIPE into a mere error.
    send(request.socket, response.data(), response.size(), MSG_NOSIGNAL);
    hangUp(request);
}

void ScriptedServer::hangUp(const Request& request)
{
    // Ends only the sending side, so that the client sees the end of the answer while its own
    // close can still be awaited here.
    shutdown(request.socket, SHUT_WR);
    const auto clientIsDone = [&request] {
        char byte = 0;
        return recv(request.socket, &byte, 1, MSG_DONTWAIT) == 0 || errno == ECONNRESET;
    };
    // An ECONNRESET left over from an earlier call would otherwise pass for this connection's.
    errno = 0;
    if (!pollUntil(clientIsDone))
        throw std::runtime_error("the client did not take the answer");
    // Forgotten along with the close, since the system may give the same number to a later socket.
    connections_.remove_if([&request](const Connection& connection) { return connection.socket == request.socket; });
    close(request.socket);
    engine::pollMainThread();
}

void ScriptedServer::poll()
{
    // The listener does not block, so accept4 fails and ends the loop when nobody is waiting.
    for (int accepted = 0; (accepted = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
        connections_.push_back({accepted, {}});
    for (Connection& connection : connections_) {
        char buffer[4096];
        // A complete connection is no longer read here; hangUp watches for its end.
        const ssize_t size = connection.complete ? 0 : recv(connection.socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (size > 0) {
            connection.received.append(buffer, static_cast<std::size_t>(size));
            parse(connection);
        }
    }
}

// Starts afresh on everything received after each block, and returns without a trace while the
// head or the body is incomplete. With a Content-Length of 10 and 4 bytes of body, it waits for
// the next block.
void ScriptedServer::parse(Connection& connection)
{
    const std::string_view lengthHeader = "Content-Length: ";
    const std::size_t endOfHead = connection.received.find("\r\n\r\n");
    if (endOfHead == std::string::npos)
        return;

    Request request{{}, {}, {}, connection.received.substr(endOfHead + 4), connection.socket};
    std::istringstream head(connection.received.substr(0, endOfHead));
    std::string line;
    // The third word, the HTTP version, is read only to get past it.
    head >> request.method >> request.target >> line;
    // Drops the leading slash, so "/login" is kept as "login".
    request.target.erase(0, 1);
    // Each line is read up to its \r, and std::ws then skips the \n before the next.
    while (std::getline(head >> std::ws, line, '\r')) {
        if (line.starts_with(lengthHeader) && request.body.size() < std::stoul(line.substr(lengthHeader.size())))
            return;
        request.headers.push_back(line);
    }
    connection.complete = true;
    arrived_.push_back(request);
}

} // namespace support
