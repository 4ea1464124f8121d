#pragma once

#include "support/NodePeer.h"
#include "support/Paths.h"
#include "utils/Json.h"
#include "utils/JsonWriter.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace support {

using verdalune::utils::Json;
using verdalune::utils::JsonArray;
using verdalune::utils::JsonObject;

/// The development server in test mode, on a free port and an empty database. It starts when it is first needed. Every
/// call here blocks until it is answered and leaves the game's own network alone.
class DevServer
{
public:
    struct Account
    {
        std::int64_t playerId = 0;
        int clanId = 0;
        std::string token;
    };

    struct Request
    {
        std::string operation;
        Json body; ///< A string where the body was not JSON.
        Json headers;
        int status = 0;
    };

    /// `time` is what the server's clock shows until it is set again.
    explicit DevServer(std::int64_t time);
    ~DevServer();

    bool isRunning() const { return process_.has_value(); }
    /// "http://127.0.0.1:PORT" followed by the path.
    std::string url(const std::string& path = {});
    void setTime(std::int64_t time);

    /// Gives a device a player made from a preset ("new", "young", "grown", "full") and a JSON object of overrides,
    /// such as `{"level":7, "resources":{"coin":0}}`; devserver/testing/preparedPlayer.js lists them.
    Account preparePlayer(const std::string& deviceId, const std::string& preset, const std::string& overrides = "{}");

    /// Performs an operation as another player and gives the answer's "data". A refusal throws.
    Json call(const Account& account, const std::string& operation, const JsonObject& body = {});

    /// What has been received, oldest first: all of it, or the requests of one operation ("plant") or path.
    std::vector<Request> requests(const std::string& operation = {});
    void forgetRequests();

    /// Spoils the next request of an operation. Status 0 hangs up; a text replaces the body of the answer.
    void failNext(const std::string& operation, int status = 500, const std::optional<std::string>& text = {});
    /// Holds the answer to the next request of an operation back, in real time.
    void delayNext(const std::string& operation, int milliseconds);

    bool hasSocketOf(std::int64_t playerId);

    /// Any route of devserver/testing/controls.js.
    Json control(const std::string& route, const JsonObject& body = {});

private:
    Json post(const std::string& path, const JsonObject& body, const std::string& token = {});

    std::int64_t time_;
    TemporaryFolder folder_;
    std::optional<NodePeer> process_;
    std::unique_ptr<void, void (*)(void*)> connection_;
};

} // namespace support
