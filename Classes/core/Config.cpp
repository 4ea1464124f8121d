/*
 * Reads a JSON file into the fields of the one shared Config. init parses the file once and hands
 * each value to the read overload that fits the type of its field. Those overloads leave a field
 * alone when its value is unsuitable, so an unreadable file leaves the defaults in force. A new
 * setting needs both a field and a line in init.
 */
#include "core/Config.h"

#include "NolvAssert.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "utils/Json.h"

namespace verdalune::core {

namespace {

using utils::Json;

// Unlike the other overloads, this one overwrites the default with any value present: "online":
// "yes" turns online off, although its default is true.
void read(const Json& value, bool& setting)
{
    if (value.exists())
        setting = value.isTrue();
}

// A number in quotes is no int, so "WindowWidth": "1280" leaves the width at 960.
void read(const Json& value, int& setting)
{
    if (value.isInt())
        setting = value.asInt();
}

void read(const Json& value, double& setting)
{
    if (value.isNumber())
        setting = value.asDouble();
}

void read(const Json& value, std::string& setting)
{
    if (value.isString())
        setting = value.asString();
}

// Members are merged into the map. It must stay below the string overload, which it calls for each
// member. A new key whose value is no string still gets an entry, with empty text.
void read(const Json& value, std::map<std::string, std::string>& settings)
{
    if (value.isObject())
        for (const Json::Member& member : value.members())
            read(member.value, settings[member.key]);
}

/// Absent when the file cannot be read. Nothing listens to assertions this early, so the reason is logged too.
Json parseSettings(const std::string& fileName)
{
    const auto text = engine::files::read(fileName);
    if (!text) {
        engine::logError(fileName + ": config file not found");
        nolv_assert("config file not found");
        return {};
    }
    try {
        return Json::parse(*text, fileName);
    } catch (const utils::JsonError& error) {
        // Malformed JSON is logged but not asserted, and the game goes on with the defaults.
        engine::logError(error.what());
        return {};
    }
}

} // namespace

// Created on the first call and holding only defaults until init has run, so init must come before
// any code that relies on the file's settings.
Config& Config::getInstance()
{
    static Config instance;
    return instance;
}

void Config::init(const std::string& fileName)
{
    const Json file = parseSettings(fileName);
    read(file["showFps"], showFps);
    read(file["WindowWidth"], WindowWidth);
    read(file["WindowHeight"], WindowHeight);
    read(file["tocuhHoldTime"], tocuhHoldTime);
    read(file["autoLoad"], autoLoad);
    read(file["showCollisionPolygon"], showCollisionPolygon);
    read(file["showCollisionPolygon"], showDebugMarker);
    read(file["serverBaseUrl"], serverBaseUrl);
    read(file["socketServerUrl"], socketServerUrl);
    read(file["proxy"], proxy);
    read(file["appSettingsUrl"], appSettingsUrl);
    read(file["useDynamicServerUrl"], useDynamicServerUrl);
    read(file["online"], online);
    read(file["useFixedDeviceId"], useFixedDeviceId);
    read(file["deviceId"], deviceId);
    read(file["breakOnAssertionFailure"], breakOnAssertionFailure);
    read(file["overruleCoreResourcesByServerValues"], overruleCoreResourcesByServerValues);
    read(file["minimumSkippableTime"], minimumSkippableTime);
    read(file["screenLogEnabled"], screenLogEnabled);
    read(file["ShowErrorScreen"], ShowErrorScreen);
    read(file["UploadFullLogToDropBox"], UploadFullLogToDropBox);
    read(file["marketType"], marketType);
    read(file["forceUpdateUrl"], forceUpdateUrl);
    read(file["androidVersion"], androidVersion);
    read(file["logServerUrl"], logServerUrl);
    read(file["reportUploadUrl"], reportUploadUrl);
    read(file["networkLogUploadToken"], networkLogUploadToken);
    read(file["assertionUploadToken"], assertionUploadToken);
    read(file["consoleAddress"], consoleAddress);
    read(file["supportAddress"], supportAddress);
    read(file["communityLinks"], communityLinks);
    read(file["cropSeedAdZone"], cropSeedAdZone);
    read(file["marketRefreshAdZone"], marketRefreshAdZone);
    read(file["questSkipAdZone"], questSkipAdZone);
    read(file["donationSkipAdZone"], donationSkipAdZone);
    read(file["billboardAdZone"], billboardAdZone);
    read(file["analyticsAppToken"], analyticsAppToken);
    read(file["analyticsEventTokens"], analyticsEventTokens);
}

} // namespace verdalune::core
