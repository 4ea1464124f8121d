/*
 * Keeps the texts of "strings.json" in one shared table that load fills and getString reads.
 */
#include "data/StringsData.h"

#include "NolvAssert.h"
#include "engine/base/Log.h"
#include "utils/Json.h"

namespace verdalune::data {

StringsData& StringsData::getInstance()
{
    static StringsData instance;
    return instance;
}

void StringsData::load(const std::string& text)
{
    // A repeated id asserts, and its later text replaces the earlier one.
    for (const utils::Json& entry : utils::Json::parse(text, "strings.json")["strings"].elements())
        if (!strings_.insert_or_assign(entry["id"].asString(), entry["string"].asString()).second)
            nolv_assert("duplicated string");
}

std::string StringsData::getString(const std::string& id) const
{
    // Inserting the missing id silences later requests for it, hence the mutable map.
    if (strings_.try_emplace(id).second) {
        engine::logError("strings.json: no text \"" + id + "\"");
        nolv_assert("invalid string requested");
    }
    return strings_.at(id);
}

} // namespace verdalune::data
