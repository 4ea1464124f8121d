#pragma once

#include <map>
#include <string>

namespace verdalune::core {

/// The settings of the packaged "config.json", read once at launch. Each field bears the name of its key. An empty
/// address or token turns its service off.
class Config
{
public:
    static Config& getInstance();

    /// A key that is missing or mistyped keeps its default, except that a flag is true only for the literal true.
    void init(const std::string& fileName);

    bool showFps = false;
    int WindowWidth = 960;
    int WindowHeight = 640;
    /// How many seconds a finger must rest on a building before it can be moved.
    double tocuhHoldTime = 0.5;
    /// In local mode, start from "save.json" when there is one.
    bool autoLoad = true;
    bool showCollisionPolygon = false;
    /// The HUD's moving marker; it follows the key "showCollisionPolygon".
    bool showDebugMarker = false;

    std::string serverBaseUrl = "http://127.0.0.1:8080/";
    std::string socketServerUrl = "http://127.0.0.1:8080";
    std::string proxy;
    std::string appSettingsUrl = "http://127.0.0.1:8080/v1/app/getappsetting";
    /// Ask the application-settings service for the two server addresses at launch.
    bool useDynamicServerUrl = false;
    /// False runs the game locally on a farm file.
    bool online = true;
    bool useFixedDeviceId = false;
    std::string deviceId;

    bool breakOnAssertionFailure = true;
    /// False asserts on a difference instead of correcting it.
    bool overruleCoreResourcesByServerValues = true;
    /// A wait of at most this many seconds cannot be skipped for rainbow.
    int minimumSkippableTime = 5;
    bool screenLogEnabled = false;
    /// False restarts the game after an assertion.
    bool ShowErrorScreen = true;
    /// Upload the whole network log with each assertion, and assert when a queued request fails.
    bool UploadFullLogToDropBox = false;

    int marketType = 1;
    std::string forceUpdateUrl;
    int androidVersion = 35;

    std::string logServerUrl = "http://127.0.0.1:8080/api/main/setinfo";
    std::string reportUploadUrl = "http://127.0.0.1:8080/2/files/upload";
    std::string networkLogUploadToken;
    std::string assertionUploadToken;
    std::string consoleAddress = "localhost:8081";
    std::string supportAddress;
    /// The addresses behind the buttons of the settings' community page, by the name of each button.
    std::map<std::string, std::string> communityLinks;

    std::string cropSeedAdZone;
    std::string marketRefreshAdZone;
    std::string questSkipAdZone;
    std::string donationSkipAdZone;
    std::string billboardAdZone;

    std::string analyticsAppToken;
    /// The tracker token of each analytics event, by the event's name.
    std::map<std::string, std::string> analyticsEventTokens;
};

} // namespace verdalune::core
