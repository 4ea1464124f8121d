/*
 * Runs the development server as a child process and talks to it through blocking HTTP posts. Each
 * request ends in post(), which gets its address from url(), and url() starts the process on first
 * use. Test controls go under /test/ and the game's own operations under /api/, the latter with a
 * player's token. One curl handle serves them all, so calls must not overlap on different threads.
 */
#include "support/DevServer.h"

#include <curl/curl.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace support {

namespace {

constexpr long kTimeoutSeconds = 60;

// libcurl takes any return value other than the number of bytes it handed over as a write error
// and aborts the transfer. The ignored parameter is the element size, which libcurl always gives
// as 1.
std::size_t append(char* bytes, std::size_t, std::size_t count, void* text)
{
    static_cast<std::string*>(text)->append(bytes, count);
    return count;
}

} // namespace

DevServer::DevServer(std::int64_t time) : time_(time), connection_(curl_easy_init(), curl_easy_cleanup) {}

// Members are destroyed in reverse order of declaration, so the process object goes before the
// temporary folder that holds its data.
DevServer::~DevServer() = default;

std::string DevServer::url(const std::string& path)
{
    // control() comes back here through post(). By then process_ is set, so the nested call only
    // builds an address and does not start a second server. The clock is thus set before the
    // request that caused the start is sent.
    if (!process_) {
        process_.emplace("devserver/main.js",
                         std::vector<std::string>{"--test", "--port", "0", "--data", folder_.path()});
        control("clock", JsonObject().add("time", time_));
    }
    return process_->url(path);
}

void DevServer::setTime(std::int64_t time)
{
    // Only a changed time is posted, which keeps calls from every frame cheap. Before the server
    // runs, the time is just stored, and url() hands it over at the start; without the isRunning()
    // check, setting a clock would launch the server.
    if (std::exchange(time_, time) != time && isRunning())
        control("clock", JsonObject().add("time", time));
}

DevServer::Account DevServer::preparePlayer(const std::string& deviceId, const std::string& preset,
                                            const std::string& overrides)
{
    // The overrides are merged at the top level, beside "udId" and "preset", and not as an object
    // of their own.
    JsonObject wish = JsonObject().add("udId", deviceId).add("preset", preset);
    for (const Json::Member& member : Json::parse(overrides, "overrides").members())
        wish.add(member.key, member.value);
    const Json account = control("player", wish);
    return {account["playerId"].asInt64(), account["clanId"].intOr(0), account["token"].asString()};
}

Json DevServer::call(const Account& account, const std::string& operation, const JsonObject& body)
{
    return post("/api/" + operation, body, account.token)["data"];
}

std::vector<DevServer::Request> DevServer::requests(const std::string& operation)
{
    const JsonObject filter = operation.empty() ? JsonObject() : JsonObject().add("operation", operation);
    return control("requests", filter)["requests"].map([](const Json& request) {
        return Request{request["operation"].asString(), request["body"], request["headers"], request["status"].asInt()};
    });
}

void DevServer::forgetRequests()
{
    control("requests", JsonObject().add("clear", true));
}

void DevServer::failNext(const std::string& operation, int status, const std::optional<std::string>& text)
{
    JsonObject mishap = JsonObject().add("operation", operation).add("status", status);
    // An empty string is still a text and is sent; only an absent one leaves the key out.
    if (text)
        mishap.add("text", *text);
    control("fail", mishap);
}

void DevServer::delayNext(const std::string& operation, int milliseconds)
{
    control("delay", JsonObject().add("operation", operation).add("milliseconds", milliseconds));
}

bool DevServer::hasSocketOf(std::int64_t playerId)
{
    const auto players = control("sockets")["players"].map(&Json::asInt64);
    return std::find(players.begin(), players.end(), playerId) != players.end();
}

Json DevServer::control(const std::string& route, const JsonObject& body)
{
    return post("/test/" + route, body);
}

Json DevServer::post(const std::string& path, const JsonObject& body, const std::string& token)
{
    // This must come before any option is set on the handle, because url() may start the server
    // and post the clock through the same handle.
    const std::string address = url(path);
    // libcurl does not copy the body given as CURLOPT_POSTFIELDS, nor the header list, so both are
    // kept in locals that outlive the transfer.
    const std::string text = body.toString();
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(
        curl_slist_append(nullptr, ("access-token: " + token).c_str()), curl_slist_free_all);
    std::string answer;
    long status = 0;

    CURL* curl = connection_.get();
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    // An empty proxy makes libcurl ignore proxy settings from the environment, which could
    // otherwise divert local requests.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, text.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
    if (curl_easy_perform(curl) == CURLE_OK)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);

    // The status stays 0 when the transfer itself fails, so timeouts and broken connections throw
    // here just like refusals, with the server's output attached.
    if (status != 200)
        throw std::runtime_error(path + " gave " + std::to_string(status) + ' ' + answer + '\n' + process_->output());
    return Json::parse(answer, path);
}

} // namespace support
