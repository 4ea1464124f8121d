#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod
{
    GET = 0,
    POST = 1,
    PUT = 2,
    DELETE = 3
};

struct HttpRequest
{
    HttpMethod method = HttpMethod::GET;
    std::string url;
    std::vector<std::string> headers; ///< Whole lines, "Name: value". An empty value is sent too.
    std::string body;                 ///< Sent with POST and PUT only.
};

struct HttpResponse
{
    int status = 0;    ///< 0 when no complete answer came.
    std::string body;  ///< Already inflated; empty when the status is 0.
    std::string error; ///< Why no answer came.
};

/// Runs HTTP and HTTPS requests side by side without ever blocking a frame. Answers are delivered by the frame loop on
/// the main thread, never inside `send`. Certificates and host names are verified.
class HttpClient
{
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpClient& instance();

    void send(HttpRequest request, Callback onAnswer = {});

    /// An empty address means a direct connection.
    void setProxy(std::string address);
    const std::string& proxy() const;

    /// How long a later request may take in all, in real time, before it ends with status 0.
    void setTimeout(std::chrono::milliseconds timeout);

    /// Whether every request has been answered and its callback has run.
    bool isIdle() const;

private:
    HttpClient();
    ~HttpClient();

    class Transfers;
    std::unique_ptr<Transfers> transfers_;
};

} // namespace engine
