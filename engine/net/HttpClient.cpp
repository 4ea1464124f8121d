/*
 * Runs requests side by side on one libcurl multi handle, driven by the frame loop. Sending a
 * request builds a Transfer, configures its easy handle and starts it at once. Each poll then
 * moves all transfers on, collects the finished ones and hands each response to its callback.
 * Proxy and timeout are read when a request starts, so a change leaves those under way alone.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/MainThread.h"

#include <curl/curl.h>

#include <map>

namespace engine {
namespace {

constexpr std::chrono::milliseconds kDefaultTimeout{30'000};

/// A request under way, with everything that curl points to while it runs.
struct Transfer
{
    HttpRequest request;
    HttpClient::Callback onAnswer;
    std::string received;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    // Declared last and so destroyed first, while the header list and the buffers that curl points
    // to still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};

    // `curl_easy_setopt` is variadic and reads the value by the option's type, so callers must
    // pass exactly a long, a `curl_off_t` or a pointer; hence the `1L` and the casts.
    template <typename Value>
    void set(CURLoption option, Value value)
    {
        curl_easy_setopt(handle.get(), option, value);
    }
};

// Curl calls this once for each piece of a body, so it appends. Returning any other count than the
// bytes offered would make curl abort the transfer.
std::size_t receive(char* data, std::size_t size, std::size_t count, void* text)
{
    static_cast<std::string*>(text)->append(data, size * count);
    return size * count;
}

/// Curl drops a header without a value unless it is written "Name;".
std::string headerForCurl(const std::string& line)
{
    // "X-Note: " becomes "X-Note;", while "X-Note: a" and a line without a colon pass unchanged.
    const std::size_t colon = line.find(':');
    const bool isEmpty = colon != std::string::npos && line.find_first_not_of(' ', colon + 1) == std::string::npos;
    return isEmpty ? line.substr(0, colon) + ';' : line;
}

void setHeaders(Transfer& transfer)
{
    curl_slist* list = curl_slist_append(nullptr, "Expect:"); // Saves a round trip before a large body.
    for (const std::string& line : transfer.request.headers) {
        // A line break would end the header early and start another, so such a line is left out.
        if (line.find_first_of("\r\n") == std::string::npos)
            list = curl_slist_append(list, headerForCurl(line).c_str());
    }
    // Curl does not copy the list, so the transfer has to own it for as long as the handle may use
    // it.
    transfer.headers.reset(list);
    transfer.set(CURLOPT_HTTPHEADER, list);
}

void setMethodAndBody(Transfer& transfer)
{
    const HttpRequest& request = transfer.request;
    if (request.method == HttpMethod::POST || request.method == HttpMethod::PUT) {
        // The explicit size lets a body contain zero bytes. Curl keeps only the pointer to the
        // body, which therefore must stay unchanged in the transfer until it ends.
        transfer.set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        transfer.set(CURLOPT_POSTFIELDS, request.body.c_str());
    }
    // The body options alone make curl send a POST; this changes the method word and keeps the
    // body.
    if (request.method == HttpMethod::PUT)
        transfer.set(CURLOPT_CUSTOMREQUEST, "PUT");
    if (request.method == HttpMethod::DELETE)
        transfer.set(CURLOPT_CUSTOMREQUEST, "DELETE");
}

HttpResponse responseOf(Transfer& transfer, CURLcode result)
{
    // A failure drops whatever part of the body had arrived. A status such as 404 is no failure to
    // curl and goes out as a normal answer.
    if (result != CURLE_OK)
        return {0, {}, curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), std::move(transfer.received), {}};
}

} // namespace

class HttpClient::Transfers : public Polled
{
public:
    Transfers()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }

    ~Transfers() override
    {
        // Easy handles must leave the multi handle before they are cleaned up, and the multi
        // handle goes last. Callbacks of unfinished requests are not called.
        for (const auto& entry : running_)
            curl_multi_remove_handle(multi_, entry.first);
        running_.clear();
        curl_multi_cleanup(multi_);
    }

    void start(HttpRequest request, Callback onAnswer)
    {
        auto transfer = std::make_unique<Transfer>();
        transfer->request = std::move(request);
        transfer->onAnswer = std::move(onAnswer);
        configure(*transfer);

        // Read before the move empties `transfer`. The handle is also the map key, by which a
        // finished message finds its transfer again.
        CURL* handle = transfer->handle.get();
        running_[handle] = std::move(transfer);
        curl_multi_add_handle(multi_, handle);
        advance(); // The request leaves now instead of a frame later.
    }

    void poll() override
    {
        if (running_.empty())
            return;
        advance();
        for (const auto& [handle, result] : finishedTransfers())
            deliver(handle, result);
    }

    bool isIdle() const { return running_.empty(); }

    std::string proxy;
    std::chrono::milliseconds timeout = kDefaultTimeout;

private:
    void configure(Transfer& transfer) const
    {
        transfer.set(CURLOPT_URL, transfer.request.url.c_str());
        transfer.set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Set even when empty, since curl would otherwise look for a proxy in the environment
        // variables.
        transfer.set(CURLOPT_PROXY, proxy.c_str());
        transfer.set(CURLOPT_NOPROXY, "");
        transfer.set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        // Keeps curl from using signals for timeouts, which would be a hazard in a program with
        // several threads.
        transfer.set(CURLOPT_NOSIGNAL, 1L);
        transfer.set(CURLOPT_QUICK_EXIT, 1L); // A name lookup that has timed out is not waited for.
        transfer.set(CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
        transfer.set(CURLOPT_WRITEFUNCTION, &receive);
        // The address stays valid because the transfer lives on the heap; moving its `unique_ptr`
        // into the map does not move the string.
        transfer.set(CURLOPT_WRITEDATA, &transfer.received);
        setHeaders(transfer);
        setMethodAndBody(transfer);
    }

    // Finished transfers stay queued in curl until `poll` reads them, so `start` can call this
    // without running a callback.
    void advance()
    {
        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
    }

    // Copies handle and result out, because a message is no longer valid once its handle is
    // removed, and a callback may start further requests.
    std::vector<std::pair<CURL*, CURLcode>> finishedTransfers()
    {
        std::vector<std::pair<CURL*, CURLcode>> finished;
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &queued))
            finished.emplace_back(message->easy_handle, message->data.result);
        return finished;
    }

    void deliver(CURL* handle, CURLcode result)
    {
        curl_multi_remove_handle(multi_, handle);
        // The local owner keeps the request and its callback alive during the call and frees them
        // afterwards, even if the callback changes `running_`.
        const std::unique_ptr<Transfer> transfer = std::move(running_.extract(handle).mapped());
        if (transfer->onAnswer)
            transfer->onAnswer(responseOf(*transfer, result));
    }

    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
};

HttpClient::HttpClient() : transfers_(std::make_unique<Transfers>()) {}

HttpClient::~HttpClient() = default;

HttpClient& HttpClient::instance()
{
    static HttpClient client;
    return client;
}

void HttpClient::send(HttpRequest request, Callback onAnswer)
{
    transfers_->start(std::move(request), std::move(onAnswer));
}

void HttpClient::setProxy(std::string address)
{
    transfers_->proxy = std::move(address);
}

const std::string& HttpClient::proxy() const
{
    return transfers_->proxy;
}

void HttpClient::setTimeout(std::chrono::milliseconds timeout)
{
    transfers_->timeout = timeout;
}

bool HttpClient::isIdle() const
{
    return transfers_->isIdle();
}

} // namespace engine
