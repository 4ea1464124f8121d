/*
 * Gives the request code its short paths to the world, the catalogue, the clock and the text
 * table, and converts the pieces of JSON that recur. On the way out, catalogue ids become server
 * numbers; on the way in, the readers turn numbers back into ids and fill in defaults for null
 * values. The failure helpers compare a refusal with an expected message or reduce it to a plain
 * callback. Nothing is stored here, so the helpers need no order of calls.
 */
#include "net/requests/Common.h"

#include "data/StringsData.h"
#include "utils/commonutils.h"

#include <algorithm>

namespace verdalune::net {

gameplay::WorldState& world()
{
    return gameplay::WorldState::getInstance();
}

data::GameData& catalogue()
{
    return data::GameData::getInstance();
}

std::int64_t now()
{
    return utils::commonutils::getTimeStamp();
}

std::string textOf(const std::string& id)
{
    return data::StringsData::getInstance().getString(id);
}

JsonObject addProductConsumeRecordToJsonDoc(const ConsumedProductsRecord& consumed, JsonObject body)
{
    // Each line is an array read by position: product number and count here, with the level as a
    // third element for the secondary stock.
    JsonArray primary;
    for (const Resource& line : consumed.primaryStock)
        primary.add(JsonArray().add(catalogue().getProductServerId(line.typeId)).add(line.count));
    JsonArray secondary;
    for (const ReceivedProduct& line : consumed.secondaryStock)
        secondary.add(JsonArray().add(catalogue().getProductServerId(line.typeId)).add(line.count).add(line.level));
    return body.add("PrimaryStockProducts", primary).add("secondaryStockProducts", secondary);
}

std::string readProductId(const Json& number)
{
    // Null and 0 both give the empty id before the catalogue is asked.
    return number.intOr(0) == 0 ? "" : catalogue().getProductClientId(number.asInt());
}

std::string readNickname(const Json& nickname)
{
    std::string text = nickname.stringOr("");
    // Line breaks are dropped, not replaced by a space, so "Ann\nLee" becomes "AnnLee".
    std::erase(text, '\n');
    return text;
}

Avatar readAvatar(const Json& player)
{
    // Each part falls back on its own, so one null id leaves the other two as sent.
    const Avatar standard;
    return {.backgroundId = player["avatarBackgroundId"].intOr(standard.backgroundId),
            .colorId = player["avatarColorId"].intOr(standard.colorId),
            .foregroundId = player["avatarForegroundId"].intOr(standard.foregroundId)};
}

bool listsId(const Json& list, int id)
{
    return std::ranges::any_of(list.elementsOrEmpty(), [id](const Json& listed) { return listed.asInt() == id; });
}

Json parseUnwrapped(const std::string& text)
{
    const Json value = Json::parse(text);
    // Only one extra layer comes off; a text wrapped twice more would still come back as a string.
    return value.isString() ? Json::parse(value.asString()) : value;
}

std::string messageOf(const Failure& failure)
{
    // A body that is not JSON counts as an empty value here and so ends as an empty message, not
    // as a parse error.
    const Json message = Json::tryParse(failure.body).value_or(Json())["msg"];
    return message.isString() ? message.asString() : "";
}

bool isRefusal(const Failure& failure, const std::string& message)
{
    return (failure.code == kStatusBadRequest || failure.code == kStatusServerError) && messageOf(failure) == message;
}

RestHelpers::FailureCallback onAnyFailure(ServerBridge::Action onFailure)
{
    // The callback may be empty, so callers can pass one on without testing it.
    return [onFailure = std::move(onFailure)](const Failure&) {
        if (onFailure)
            onFailure();
    };
}

void ignoreFailure(const Failure&) {}

} // namespace verdalune::net
