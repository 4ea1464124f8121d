/*
 * Runs a WebSocket connection as a chain of asynchronous steps on one shared io_context: name
 * lookup, TCP connect, TLS handshake if wanted, WebSocket upgrade, then a read loop beside a queue
 * of writes. The completion of each step passes through `survives()`, which turns an error into
 * one report and a closed socket. Handlers run only while the context is polled, so the state
 * needs no lock. Every pending operation holds a shared pointer to the connection, which therefore
 * outlives its client until the last operation has completed.
 */
#include "engine/net/WebSocketClient.h"

#include "engine/base/MainThread.h"
#include "engine/net/SocketAddress.h"

#include <deque>
#include <optional>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using Error = boost::system::error_code;

// The `false` leaves out Beast's support for compressed messages.
template <typename Transport>
using Stream = beast::websocket::stream<Transport, false>;

// Covers both the rest of the outbox and the closing handshake.
constexpr std::chrono::seconds kFarewellTimeout{2};

/// Advances every connection once a frame.
class Reactor : public Polled
{
public:
    /// Never destroyed: a connection may belong to another static object, and a name lookup may still hang at exit.
    static asio::io_context& context()
    {
        static Reactor* const reactor = new Reactor;
        return reactor->context_;
    }

    void poll() override
    {
        // A context that runs out of work stops, and a stopped one runs nothing until it is
        // restarted, so later connections would hang.
        context_.restart();
        context_.poll();
    }

private:
    asio::io_context context_;
};

} // namespace

/// Shared with the operations under way, so that it can finish sending and say farewell after its client is gone.
class WebSocketClient::Connection : public std::enable_shared_from_this<Connection>
{
public:
    Connection(SocketAddress address, Handlers handlers) : address_(std::move(address)), handlers_(std::move(handlers))
    {
        // Exactly one of the two streams is filled, and stays so; `withStream()` and `socket()`
        // rely on it.
        if (address_.secure)
            createSecureStream();
        else
            plain_.emplace(Reactor::context());
    }

    // Separate from the constructor because `shared_from_this()` needs an existing shared pointer.
    // The one timeout spans every step up to `opened()`, which cancels it.
    void open(std::chrono::milliseconds timeout)
    {
        failAfter(timeout);
        resolver_.async_resolve(address_.host, address_.port,
                                [self = shared_from_this()](Error error, const Tcp::resolver::results_type& found) {
                                    if (self->survives(error))
                                        self->connect(found);
                                });
    }

    void send(std::string message)
    {
        if (!isOpen())
            return;
        outbox_.push_back(std::move(message));
        // Beast allows one write at a time. A size of 1 means that none was under way; otherwise
        // `written()` gets to this message in its turn.
        if (outbox_.size() == 1)
            writeNext();
    }

    void close()
    {
        // Dropped at once, so that operations completing later have nobody to call. The closing
        // itself waits for the next poll.
        handlers_ = {};
        asio::post(Reactor::context(), [self = shared_from_this()] { self->beginClosing(); });
    }

    bool isOpen() const { return state_ == State::OPEN; }

private:
    enum class State
    {
        CONNECTING,
        OPEN,
        CLOSING,
        CLOSED
    };

    /// A completion handler that goes on with the next step unless the operation failed. Its one type keeps the
    /// number of Beast's template instances small.
    std::function<void(Error)> then(void (Connection::*next)())
    {
        return [self = shared_from_this(), next](Error error) {
            if (self->survives(error))
                (*self.*next)();
        };
    }

    std::function<void(Error, std::size_t)> thenAfterTransfer(void (Connection::*next)())
    {
        return [handler = then(next)](Error error, std::size_t) { handler(error); };
    }

    // The operation is a generic lambda, compiled for both stream types.
    template <typename Operation>
    void withStream(Operation operation)
    {
        if (secure_)
            operation(*secure_);
        else
            operation(*plain_);
    }

    // Under TLS the layers are WebSocket, TLS, TCP, hence the two steps down.
    Tcp::socket& socket() { return secure_ ? secure_->next_layer().next_layer() : plain_->next_layer(); }

    void createSecureStream()
    {
        Error ignored; // Without trusted roots the handshake fails, and is reported then.
        // The context is set up before the stream is made, since a TLS session copies its
        // verification settings when created.
        tls_.emplace(asio::ssl::context::tls_client);
        tls_->set_default_verify_paths(ignored);
        tls_->set_verify_mode(asio::ssl::verify_peer);
        tls_->set_verify_callback(asio::ssl::host_name_verification(address_.host));
        secure_.emplace(Reactor::context(), *tls_);
        // Names the host in the TLS greeting, by which a server with several sites picks its
        // certificate. It must be set before the handshake.
        SSL_set_tlsext_host_name(secure_->next_layer().native_handle(), address_.host.c_str());
    }

    void connect(const Tcp::resolver::results_type& endpoints)
    {
        // Tries the found addresses in turn until one accepts.
        asio::async_connect(socket(), endpoints,
                            [next = then(&Connection::connected)](Error error, const Tcp::endpoint&) { next(error); });
    }

    void connected()
    {
        Error ignored;
        // Small messages leave at once instead of being gathered. Failure costs only latency, so
        // it is ignored.
        socket().set_option(Tcp::no_delay(true), ignored);
        if (secure_)
            secure_->next_layer().async_handshake(asio::ssl::stream_base::client, then(&Connection::upgrade));
        else
            upgrade();
    }

    void upgrade()
    {
        withStream([this](auto& stream) {
            stream.async_handshake(address_.authority, address_.target, then(&Connection::opened));
        });
    }

    void opened()
    {
        state_ = State::OPEN;
        deadline_.cancel();
        readNext();
        // A copy, because the handler may destroy the client, and `close()` would then clear the
        // function while it runs.
        if (const auto onOpen = handlers_.onOpen)
            onOpen();
    }

    // One read is always pending while the connection lives. Beast answers pings and notices a
    // close only while reading.
    void readNext()
    {
        withStream([this](auto& stream) { stream.async_read(inbox_, thenAfterTransfer(&Connection::received)); });
    }

    void received()
    {
        // Copied out first, since the next read fills the same buffer. That read never completes
        // inside this call, so messages reach the handler in order.
        const std::string message = beast::buffers_to_string(inbox_.data());
        inbox_.clear();
        readNext();
        if (const auto onMessage = handlers_.onMessage)
            onMessage(message);
    }

    void writeNext()
    {
        // The write refers to the bytes of the front string, which must stay put until
        // `written()`. Appending to a deque does not move its elements.
        withStream([this](auto& stream) {
            stream.async_write(asio::buffer(outbox_.front()), thenAfterTransfer(&Connection::written));
        });
    }

    void written()
    {
        outbox_.pop_front();
        // With three messages queued when the client goes, all three are written before the
        // farewell.
        if (!outbox_.empty())
            writeNext();
        else if (state_ == State::CLOSING)
            sayFarewell();
    }

    void beginClosing()
    {
        // While still connecting there is nobody to say farewell to, so the attempt is simply
        // dropped.
        if (!isOpen())
            return shutDown();
        state_ = State::CLOSING;
        failAfter(kFarewellTimeout);
        if (outbox_.empty())
            sayFarewell();
    }

    void sayFarewell()
    {
        withStream([this](auto& stream) {
            stream.async_close(beast::websocket::close_code::normal, then(&Connection::shutDown));
        });
    }

    void failAfter(std::chrono::milliseconds delay)
    {
        deadline_.expires_after(delay);
        deadline_.async_wait([self = shared_from_this()](Error cancelled) {
            // A timer that has already expired can no longer be cancelled and arrives without an
            // error; the state check keeps it from ending a connection that opened in time.
            if (!cancelled && !self->isOpen())
                self->fail(asio::error::timed_out);
        });
    }

    // The state is checked even without an error, because an operation may have succeeded just
    // before the shutdown, with its completion still queued.
    bool survives(Error error)
    {
        if (error)
            fail(error);
        return state_ != State::CLOSED;
    }

    void fail(Error error)
    {
        // Read before `shutDown()` changes the state, as it decides which handler is called.
        const bool wasOpen = isOpen();
        // Taking the handlers out limits the report to one: operations aborted by the shutdown
        // come back here and find none.
        const Handlers handlers = std::exchange(handlers_, {});
        shutDown();
        if (wasOpen && handlers.onClose)
            handlers.onClose();
        else if (!wasOpen && handlers.onError)
            handlers.onError(error.message());
    }

    // Closing the socket aborts its pending operations, whose completions then release their hold
    // on the connection. Repeating it does no harm.
    void shutDown()
    {
        Error ignored;
        state_ = State::CLOSED;
        deadline_.cancel();
        resolver_.cancel();
        socket().close(ignored);
    }

    SocketAddress address_;
    Handlers handlers_;
    State state_ = State::CONNECTING;
    Tcp::resolver resolver_{Reactor::context()};
    asio::steady_timer deadline_{Reactor::context()};
    // Declared before the stream that uses it, so that it is destroyed after it.
    std::optional<asio::ssl::context> tls_;
    std::optional<Stream<asio::ssl::stream<Tcp::socket>>> secure_;
    std::optional<Stream<Tcp::socket>> plain_;
    beast::flat_buffer inbox_;
    std::deque<std::string> outbox_; ///< The first message is being written.
};

WebSocketClient::WebSocketClient(const std::string& address, Handlers handlers,
                                 std::chrono::milliseconds connectTimeout)
    : connection_(std::make_shared<Connection>(SocketAddress::parse(address), std::move(handlers)))
{
    connection_->open(connectTimeout);
}

WebSocketClient::~WebSocketClient()
{
    connection_->close();
}

void WebSocketClient::send(std::string message)
{
    connection_->send(std::move(message));
}

bool WebSocketClient::isOpen() const
{
    return connection_->isOpen();
}

} // namespace engine
