/*
 * Collects network log lines as they arrive and, on an assertion, sends a report and decides what
 * the player sees next. `uploadsReports_` picks the channel: file uploads over HTTP or single
 * lines through the socket connection. An assertion text left in the key-value store takes the
 * same choice of channel when a game scene has been built. Reports that are sent carry a digest of
 * the device id, while the on-screen report carries the id itself.
 */
#include "ErrorListener.h"

#include "ErrorScene.h"
#include "core/BuildDateTime.h"
#include "core/Config.h"
#include "core/PlatformHelper.h"
#include "core/events/LifecycleEvents.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/storage/KeyValueStore.h"
#include "net/ServerBridge.h"
#include "net/SocketConnectionManager.h"
#include "utils/Digest.h"
#include "utils/JsonWriter.h"
#include "utils/StringUtils.h"
#include "utils/commonutils.h"

namespace verdalune {

using namespace core::events;
using utils::StringUtils::stringFormat;

namespace {

constexpr const char* kStoredAssertionKey = "last_assertion";
// 8 << 20 is 8388608 bytes, or 8 MiB.
constexpr std::size_t kNetworkLogLimit = 8 << 20;

const core::Config& config()
{
    return core::Config::getInstance();
}

std::int64_t deviceSeconds()
{
    return utils::getTimeMillis() / 1000;
}

/// Asking for the server's clock before the login is itself an assertion.
std::int64_t reportTime()
{
    // Such an assertion would come back into `report` and from there to this line again, so the
    // device's clock stands in until the login.
    return net::ServerBridge::getInstance().isLoggedIn() ? utils::commonutils::getTimeStamp() : deviceSeconds();
}

void postToLogServer(const std::string& text)
{
    SocketConnectionManager::getInstance().logErrorToServer(text);
}

/// The device id is all that a login asks for, so what leaves the device names it by its digest alone. The error scene
/// shows the id itself, to the one who holds the device.
std::string reportedDevice()
{
    return utils::shortDigest(PlatformHelper::getUDID());
}

std::vector<std::string> identityLines(const std::string& device)
{
    return {"Built at " + core::getBuildDateTime(), "device id is " + device};
}

/// Gives the path that the file goes to; nothing when uploads are off.
std::string upload(std::string text, const std::string& folder, const std::string& token)
{
    if (config().reportUploadUrl.empty() || token.empty())
        return {};
    // The digest and the second make up the name, as in "/logs/<digest>-1700000000.txt". Two
    // reports in one second would share it, which is why `autorename` is set.
    std::string path = folder + reportedDevice() + '-' + std::to_string(deviceSeconds()) + ".txt";
    const auto arguments =
        utils::JsonObject().add("path", path).add("mode", "add").add("autorename", true).add("mute", false);
    // No callback is given, so the path is returned without waiting for the outcome of the upload.
    engine::HttpClient::instance().send({engine::HttpMethod::POST,
                                         config().reportUploadUrl,
                                         {"Authorization: Bearer " + token, "Dropbox-API-Arg: " + arguments.toString(),
                                          "Content-Type: application/octet-stream"},
                                         std::move(text)});
    return path;
}

} // namespace

// The setting is read once, so the configuration must be loaded before this object is made.
// Sending the log on request is offered only when assertions do not already upload it.
error_listener::error_listener() : uploadsReports_(config().UploadFullLogToDropBox)
{
    addListener<gameplay_events::GAME_INITIALIZED>([this] { reportStoredAssertion(); });
    addListener<Assertion>([this](const Assertion& assertion) { report(assertion); });
    addListener<debug_events::NetLogRecivedEvent>([this](const auto& event) { collect(event.line); });
    if (!uploadsReports_)
        addListener<debug_messages::SEND_NET_LOG_TO_DROPBOX>(
            [this] { uploadNetworkLog(identityLines(reportedDevice())); });
}

void error_listener::collect(const std::string& line)
{
    networkLog_.push_back(line);
    networkLogBytes_ += line.size();
    // Drops the oldest lines until the total fits; the size is subtracted before the line is
    // popped. Three lines of 4 MiB make 12, so the first goes and 8 remain. A single line above
    // the limit empties the log, itself included, and the total is then 0.
    for (; networkLogBytes_ > kNetworkLogLimit; networkLog_.pop_front())
        networkLogBytes_ -= networkLog_.front().size();
}

void error_listener::report(const Assertion& assertion)
{
    const std::vector<std::string> what{"Assertion failed:", assertion.message, assertion.file,
                                        stringFormat("[line %d] %s", assertion.line, assertion.function)};
    // The description is built twice because `lines` is for the screen and `sent` is for the
    // upload; only the latter may leave the device.
    std::vector<std::string> lines = identityLines(PlatformHelper::getUDID());
    lines.insert(lines.end(), what.begin(), what.end());
    std::vector<std::string> sent = identityLines(reportedDevice());
    sent.insert(sent.end(), what.begin(), what.end());

    if (!uploadsReports_)
        postToLogServer(stringFormat("[%s,%s]assertion failed! [%s] [%s in function %s line %d]",
                                     std::to_string(reportTime()), reportedDevice(), assertion.message, assertion.file,
                                     assertion.function, assertion.line));
    else if (const std::string path = uploadNetworkLog(sent); !path.empty())
        lines.push_back("log file uploaded to " + path);

    // The scene is run directly, not through the shell, and from then on the shell neither
    // replaces it nor restarts.
    if (config().ShowErrorScreen)
        engine::Director::instance().runScene(ErrorScene::create(lines, {networkLog_.begin(), networkLog_.end()}));
    else
        dispatchEvent(gameplay_messages::RESTART_GAME{});
}

// Runs each time a game scene reports itself built, so after every login as well as after the
// launch.
void error_listener::reportStoredAssertion() const
{
    engine::KeyValueStore& store = engine::KeyValueStore::instance();
    const std::string text = store.getString(kStoredAssertionKey);
    if (text.empty())
        return;
    if (uploadsReports_)
        upload(text, "/logs/assertions/", config().assertionUploadToken);
    else
        postToLogServer(text);
    // Removed without waiting for the outcome of the sending, so that the next game scene does not
    // report the same text again.
    store.remove(kStoredAssertionKey);
}

// Lines go out oldest first with the closing lines at the end; an empty log still sends the
// closing lines.
std::string error_listener::uploadNetworkLog(const std::vector<std::string>& closingLines) const
{
    std::string text;
    for (const std::string& line : networkLog_)
        text += line + '\n';
    for (const std::string& line : closingLines)
        text += line + '\n';
    return upload(std::move(text), "/logs/", config().networkLogUploadToken);
}

} // namespace verdalune
