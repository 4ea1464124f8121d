#pragma once

#include "utils/JsonWriter.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace verdalune::net {

/// The one place where the game talks HTTP. Answers arrive later, on the main thread; only status 200 is a success.
class RestHelpers
{
public:
    /// All three are zero or empty when no answer came.
    struct RestFailureDetails
    {
        int code = 0;
        std::string body;
        std::string operation;
    };

    using TextCallback = std::function<void(const std::string& body)>;
    using FailureCallback = std::function<void(const RestFailureDetails&)>;

    /// Counts the game's restarts. The answer to an operation of an earlier session is dropped.
    static int sessionNumber;

    /// Sends an operation of the `ApiData` table and writes it to the network log. The body is `nullptr` for none;
    /// with GET and DELETE its members become the query. Either callback may be empty.
    static void call(const std::string& name, const utils::JsonValue& body, TextCallback onSuccess,
                     FailureCallback onFailure = {}, std::vector<std::string> headers = {});

    /// Posts JSON to an address outside the table, unlogged and whatever the session.
    static void callWithUrlPost(const std::string& url, const std::string& body, TextCallback onSuccess = {},
                                TextCallback onFailure = {});
    static void callWithUrlPost(const std::string& url, const utils::JsonObject& body);

    /// The text of a body, fit for a log or a report: session and purchase tokens and account codes are masked.
    static std::string maskCredentials(std::string_view text);
};

} // namespace verdalune::net
