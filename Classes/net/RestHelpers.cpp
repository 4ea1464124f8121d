/*
 * Turns a named operation and a JSON body into an HTTP request, sends it and sorts the answer into
 * success or failure. `call` looks the operation up in `ApiData`, has `requestFor` build the
 * request and leaves a `PendingAnswer` with the HTTP client to run on arrival. The two share
 * `sessionNumber`, copied when sending and compared when the answer comes. Bodies bound for the
 * log or a failure event pass through `maskCredentials`, while callbacks get them untouched.
 * `callWithUrlPost` goes straight to the client without this bookkeeping.
 */
#include "net/RestHelpers.h"

#include "Game.h"
#include "core/events/DebugEvents.h"
#include "core/events/EventChannel.h"
#include "core/events/ServerEvents.h"
#include "engine/net/HttpClient.h"
#include "net/ApiData.h"
#include "utils/Json.h"

#include <algorithm>

namespace verdalune::net {

namespace {

using namespace core::events;

constexpr int kStatusOk = 200;
constexpr const char* kJsonContentType = "Content-Type: application/json";
/// The session token, a store purchase's token, the codes that move an account, and the device id, which is all that a
/// login asks for.
constexpr std::string_view kCredentialMembers[] = {"\"token\"", "\"Token\"", "\"MigrationCode\"",
                                                   "\"code\"",  "\"udId\"",  "\"UdId\""};
constexpr std::string_view kMask = "***";

void log(const std::string& tag, const std::string& text)
{
    dispatchEvent(debug_events::NetLogRecivedEvent{tag + " " + text});
}

/// Where the content of a member's string value begins, given where the member's name ends.
std::size_t stringValueAfter(const std::string& text, std::size_t nameEnd)
{
    constexpr const char* kBlanks = " \t\r\n";
    const std::size_t colon = text.find_first_not_of(kBlanks, nameEnd);
    // A name that turns up as a value, as in `{"kind":"token"}`, has no colon after it and is
    // passed over. In `"token" : "abc"` the name ends at 7, the colon is at 8 and the quote at 10,
    // so the result is 11.
    if (colon == std::string::npos || text[colon] != ':')
        return std::string::npos;
    const std::size_t quote = text.find_first_not_of(kBlanks, colon + 1);
    return quote != std::string::npos && text[quote] == '"' ? quote + 1 : std::string::npos;
}

/// The closing quote of a string, or the end of a text that was cut short.
std::size_t endOfString(const std::string& text, std::size_t position)
{
    // A backslash is skipped together with the character after it: in `a\"b"` the quote at 2 is
    // passed over and the one at 4 ends the string.
    while (position < text.size() && text[position] != '"')
        position += text[position] == '\\' ? 2 : 1;
    // The step of two can overshoot by one when the text ends in a backslash, hence the clamp.
    return std::min(position, text.size());
}

// Works byte by byte, so a space becomes `%20` and a two-byte UTF-8 character becomes two escapes,
// such as `%C3%A9`.
std::string percentEncoded(const std::string& text)
{
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        // `char` may be signed; without the cast a byte above 127 could give a negative index into
        // the digits.
        const auto byte = static_cast<unsigned char>(character);
        if (kUnreserved.find(character) != std::string_view::npos)
            encoded += character;
        else
            encoded += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
    }
    return encoded;
}

// Serialises the body and parses it back to reach its members. `{"a":1,"b":"x y"}` gives
// `?a=1&b=x%20y`; a body that is not an object, or has no members, gives an empty string.
std::string queryOf(const utils::JsonValue& body)
{
    const auto parsed = utils::Json::tryParse(body.toString());
    if (!parsed || !parsed->isObject())
        return {};
    std::string query;
    for (const auto& [key, value] : parsed->members()) {
        query += query.empty() ? '?' : '&';
        // `toString` would keep a string's JSON quotes, so strings are taken by `asString`.
        query += key + '=' + percentEncoded(value.isString() ? value.asString() : value.toString());
    }
    return query;
}

engine::HttpRequest requestFor(const ApiData::Api& api, const utils::JsonValue& body, std::vector<std::string> headers)
{
    // The cast relies on `ApiData::Method` and `engine::HttpMethod` giving the same numbers to the
    // same methods; change them together.
    engine::HttpRequest request{static_cast<engine::HttpMethod>(api.method), api.url, std::move(headers), {}};
    request.headers.emplace_back(kJsonContentType);
    request.headers.emplace_back("Accept-Encoding: gzip, deflate");
    // A player id of 0 means that no login has set one yet, and the header is left out.
    if (const std::int64_t playerId = Game::getInstance().playerId; playerId != 0)
        request.headers.push_back("Player-Id: " + std::to_string(playerId));

    if (api.method == ApiData::Method::POST)
        request.body = body.toString();
    else if (api.method != ApiData::Method::PUT)
        request.url += queryOf(body);
    return request;
}

/// What an operation remembers until its answer comes.
struct PendingAnswer
{
    RestHelpers::TextCallback onSuccess;
    RestHelpers::FailureCallback onFailure;
    std::string operation;
    // The value of `sessionNumber` at the time of sending.
    int session = 0;
    std::string url;
    std::string maskedRequestBody;

    void operator()(const engine::HttpResponse& response) const
    {
        // Must stay the first check: after a restart neither a callback nor the log nor the
        // failure event may see this answer.
        if (session != RestHelpers::sessionNumber)
            return;
        // Status 0 stands for no answer at all. It returns before the logging and the failure
        // event below, so only `onFailure` learns of it.
        if (response.status == 0) {
            if (onFailure)
                onFailure({});
            return;
        }

        const std::string maskedBody = RestHelpers::maskCredentials(response.body);
        log("[response]", maskedBody);
        // Other codes of the 2xx range, such as 204, take the failure path too.
        if (response.status == kStatusOk) {
            if (onSuccess)
                onSuccess(response.body);
            return;
        }
        if (onFailure)
            onFailure({response.status, response.body, operation});
        // Sent even when the caller gave no `onFailure`, and after it has run.
        dispatchEvent(
            debug_events::HttpRequestFailedEvent{maskedRequestBody, url, maskedBody, response.error, response.status});
    }
};

} // namespace

int RestHelpers::sessionNumber = 0;

void RestHelpers::call(const std::string& name, const utils::JsonValue& body, TextCallback onSuccess,
                       FailureCallback onFailure, std::vector<std::string> headers)
{
    const ApiData::Api api = ApiData::getInstance().getApi(name);
    engine::HttpRequest request = requestFor(api, body, std::move(headers));
    // Taken before the request is moved into `send`, which leaves its body unusable here. It is
    // kept for the failure event as well as for the log.
    const std::string maskedBody = maskCredentials(request.body);
    // Logs the address from the table, not `request.url`, so the query and its unmasked values
    // stay out of the log.
    log("[url]", api.url);
    if (api.method == ApiData::Method::POST)
        log("[request body]", maskedBody);
    engine::HttpClient::instance().send(std::move(request), PendingAnswer{std::move(onSuccess), std::move(onFailure),
                                                                          name, sessionNumber, api.url, maskedBody});
}

void RestHelpers::callWithUrlPost(const std::string& url, const std::string& body, TextCallback onSuccess,
                                  TextCallback onFailure)
{
    const auto onAnswer = [onSuccess = std::move(onSuccess),
                           onFailure = std::move(onFailure)](const engine::HttpResponse& response) {
        // Binds a reference to one of the two callbacks and enters the branch only if it is not
        // empty. Without an answer the status is not 200 either, so `onFailure` runs.
        if (const TextCallback& callback = response.status == kStatusOk ? onSuccess : onFailure)
            callback(response.body);
    };
    engine::HttpClient::instance().send({engine::HttpMethod::POST, url, {kJsonContentType}, body}, onAnswer);
}

void RestHelpers::callWithUrlPost(const std::string& url, const utils::JsonObject& body)
{
    callWithUrlPost(url, body.toString());
}

// Works on the text rather than on parsed JSON, so that a broken answer gives nothing away either.
std::string RestHelpers::maskCredentials(std::string_view text)
{
    std::string masked(text);
    for (const std::string_view name : kCredentialMembers) {
        // The search goes on behind the name, a position that the replacement does not move
        // although the text changes length. The quotes belong to the name, so `"token"` does not
        // match inside `"accessToken"`.
        for (std::size_t at = masked.find(name); at != std::string::npos; at = masked.find(name, at + name.size())) {
            const std::size_t value = stringValueAfter(masked, at + name.size());
            if (value != std::string::npos)
                masked.replace(value, endOfString(masked, value) - value, kMask);
        }
    }
    return masked;
}

} // namespace verdalune::net
