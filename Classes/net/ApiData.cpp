/*
 * Keeps the server's endpoints by name: load() fills the table from JSON text, and getApi() hands
 * out copies of its entries.
 */
#include "net/ApiData.h"

#include "NolvAssert.h"
#include "core/Config.h"
#include "utils/Json.h"

#include <map>

namespace verdalune::net {

ApiData& ApiData::getInstance()
{
    static ApiData instance;
    return instance;
}

// Replaces the whole table. Of two entries with the same name the later one wins.
void ApiData::load(const std::string& text)
{
    const std::map<std::string, Method> methods{
        {"GET", Method::GET}, {"POST", Method::POST}, {"PUT", Method::PUT}, {"DELETE", Method::DELETE}};

    apis_.clear();
    try {
        for (const utils::Json& entry : utils::Json::parse(text, "api_data.json")["api_data"].elements()) {
            // The base URL and the path are joined as they are, so the slash between them has to
            // come from one of the two.
            Api api{entry["api_name"].asString(), core::Config::getInstance().serverBaseUrl + entry["url"].asString()};
            if (const auto method = methods.find(entry["method"].asString()); method != methods.end())
                api.method = method->second;
            else
                nolv_assert("invalid api method type in json");
            apis_[api.name] = api;
        }
    } catch (const utils::JsonError& error) {
        nolv_assert(error.what());
    }
}

ApiData::Api ApiData::getApi(const std::string& name) const
{
    if (const auto api = apis_.find(name); api != apis_.end())
        return api->second;
    nolv_assert("invalid api name");
    // Reached only if the assertion returns; the caller then gets an empty entry.
    return {};
}

} // namespace verdalune::net
