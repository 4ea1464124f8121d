#pragma once

// What the families of requests share: the services they talk to, and the pieces that recur in bodies and answers.

#include "NolvAssert.h"
#include "core/events/EventChannel.h"
#include "data/GameData.h"
#include "gameplay/WorldState.h"
#include "net/RequestQueue.h"
#include "net/ServerBridge.h"
#include "net/ServerIds.h"
#include "utils/Json.h"
#include "utils/JsonWriter.h"

#include <optional>

namespace verdalune::net {

using namespace core::events;
using namespace gameplay::CommonDataTypes;
using utils::Json;
using utils::JsonArray;
using utils::JsonObject;

constexpr int kStatusBadRequest = 400;
constexpr int kStatusServerError = 500;

gameplay::WorldState& world();
data::GameData& catalogue();
/// The game clock in seconds.
std::int64_t now();
/// A text of the text table.
std::string textOf(const std::string& id);

// Bodies

/// The server counts roles, membership modes and the like from 1 where the game counts from 0.
template <class Enum>
int serverCode(Enum value)
{
    return static_cast<int>(value) + 1;
}

/// The body, followed by the members that list what an action took out of the stores.
JsonObject addProductConsumeRecordToJsonDoc(const ConsumedProductsRecord& consumed, JsonObject body = {});

// Answers

/// The value that a server code stands for, unless the code lies beyond the enumeration's `last` value.
template <class Enum>
std::optional<Enum> fromServerCode(const Json& code, Enum last)
{
    const int number = code.asInt();
    if (number < 1 || number > serverCode(last))
        return std::nullopt;
    return static_cast<Enum>(number - 1);
}

/// The catalogue's id of a server product number; empty for null, 0 or an unknown number.
std::string readProductId(const Json& number);
/// A nickname on one line.
std::string readNickname(const Json& nickname);
/// From "avatarBackgroundId" and its two siblings.
Avatar readAvatar(const Json& player);
/// Whether a list of ids, which may be null, holds this one.
bool listsId(const Json& list, int id);
/// Decodes a JSON text that may have been wrapped once more, as a JSON string.
Json parseUnwrapped(const std::string& text);

/// A handler for an answer that is a list: it hands what `read` makes of the elements to `onLoaded`.
template <class Record, class Read>
RequestQueue::AnswerHandler listOf(Read read, ServerBridge::ListCallback<Record> onLoaded)
{
    return [read, onLoaded](const Json& data) { onLoaded(data.map(read)); };
}

// Failures

/// The "msg" text of a failure; empty when it has none.
std::string messageOf(const Failure& failure);
/// Whether the server refused with status 400 or 500 and this message.
bool isRefusal(const Failure& failure, const std::string& message);
/// A failure handler for a caller that does not care why.
RestHelpers::FailureCallback onAnyFailure(ServerBridge::Action onFailure);
/// A failure handler that does nothing.
void ignoreFailure(const Failure& failure);

} // namespace verdalune::net
