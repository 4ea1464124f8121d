/*
 * Sends requests and keeps the local resources in step with the server's answers. A queued request
 * goes from `queue` to `sendFront` and `send`; its answer reaches `requestSucceed`, and
 * `removeFront` then sends the next. `ask` and `tell` pass through `askForText` straight to
 * `send`. Both ways draw from one counter of departures, which decides whose snapshots a change
 * must move. Handlers and events can call back into the queue or clear it, so its state is checked
 * again after them.
 */
#include "net/RequestQueue.h"

#include "NolvAssert.h"
#include "core/Config.h"
#include "core/events/DebugEvents.h"
#include "core/events/EventChannel.h"
#include "core/events/LifecycleEvents.h"
#include "core/events/ServerEvents.h"
#include "data/GameData.h"
#include "gameplay/WorldState.h"
#include "utils/StringUtils.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace verdalune::net {

namespace {

using namespace core::events;
using gameplay::WorldState;
using Resources = gameplay::CommonDataTypes::PlayerCoreResourcesRecord;

constexpr int kStatusOk = 200;

// The table starts at level 2. With thresholds 100, 250 and 500, level 4 and 30 points give 530; a
// level past the end uses the last threshold. The sum is made in 64 bits and capped, so it cannot
// overflow an int.
int totalXp(int xpInLevel, int level)
{
    const std::vector<int>& thresholds = data::GameData::getInstance().getLevelXps();
    if (level < 2 || thresholds.empty())
        return xpInLevel;
    const std::int64_t threshold = thresholds[std::min<std::size_t>(level - 2, thresholds.size() - 1)];
    return static_cast<int>(std::min<std::int64_t>(threshold + xpInLevel, std::numeric_limits<int>::max()));
}

// An answer without resources gives an empty result, and no comparison follows. The array's order
// differs from the record's: stone is at 2 and iron at 3. Golden eggs are not in it.
std::optional<Resources> readServerResources(const utils::Json& values)
{
    if (!values.hasValue())
        return std::nullopt;
    const auto value = [&values](std::size_t index) { return std::max(0, values.at(index).asInt()); };
    return Resources{.xp = totalXp(value(0), value(7)),
                     .coin = value(5),
                     .rainbow = value(4),
                     .gold = value(1),
                     .iron = value(3),
                     .stone = value(2),
                     .reputation = value(6)};
}

std::string describeMismatch(const Resources& client, const Resources& server)
{
    const auto list = [](const Resources& held) {
        return utils::StringUtils::stringFormat("xp=%d, coin=%d, rainbow=%d, gold=%d, stone=%d, iron=%d, rep=%d",
                                                held.xp, held.coin, held.rainbow, held.gold, held.stone, held.iron,
                                                held.reputation);
    };
    return "Client Server core resouces mismatch.\n Client { " + list(client) + " }\nServer {" + list(server) + " }";
}

// Turns the record's subtraction into an addition: a - negated(b) is a + b.
Resources negated(const Resources& resources)
{
    return Resources{} - resources;
}

Resources localResources()
{
    return WorldState::getInstance().getCurrentCoreResourcesState();
}

} // namespace

// `departures_` runs on, so a number given out before the clearing is not used again.
void RequestQueue::clear()
{
    accessToken_.clear();
    entries_.clear();
    creditedAhead_ = {};
    reckoned_ = localResources();
}

void RequestQueue::queue(Request request)
{
    beforeQueuing_();
    // Read after `beforeQueuing_`, which may itself have queued a request; this one then has to
    // wait behind it.
    const bool wasIdle = entries_.empty();
    // Credit that the client has yet to grant is added: with 100 gold held and 20 credited ahead,
    // the server is expected to answer 120.
    const Resources snapshot = localResources() - negated(creditedAhead_);
    const auto entry = std::make_shared<Entry>(Entry{std::move(request), snapshot});
    entries_.push_back(entry);
    reckoned_ = localResources();
    announceLength();
    if (wasIdle && isFront(entry))
        sendFront();
}

void RequestQueue::ask(const std::string& operation, const utils::JsonValue& body, AnswerHandler onAnswer,
                       RestHelpers::FailureCallback onFailure)
{
    // Parsing happens inside the callback, so a `JsonError` from it or from the handler ends in
    // the catch of `send`.
    const auto readData = [operation, onAnswer = std::move(onAnswer)](const std::string& text) {
        onAnswer(utils::Json::parse(text, operation)["data"]);
    };
    askForText(operation, body, readData, std::move(onFailure));
}

void RequestQueue::tell(const std::string& operation, const utils::JsonValue& body, std::function<void()> onSuccess,
                        RestHelpers::FailureCallback onFailure)
{
    const auto ignoreText = [onSuccess = std::move(onSuccess)](const std::string&) {
        if (onSuccess)
            onSuccess();
    };
    askForText(operation, body, ignoreText, std::move(onFailure));
}

void RequestQueue::askForText(const std::string& operation, const utils::JsonValue& body,
                              RestHelpers::TextCallback onAnswer, RestHelpers::FailureCallback onFailure)
{
    // What the action did locally just before this request leaves, the server reckons ahead of every request that
    // still waits.
    const Resources spent = reckoned_ - localResources();
    // With 100 gold reckoned and 70 held now, 30 were spent, and a waiting snapshot of 100 becomes
    // 70.
    for (const auto& entry : entries_) {
        if (entry->departure == 0)
            entry->snapshot = entry->snapshot - spent;
    }
    reckoned_ = localResources();

    const std::uint64_t departure = ++departures_;
    const auto reckon = [this, departure, onAnswer](const std::string& text) {
        shiftSnapshotsBy([&] { onAnswer(text); }, departure);
    };
    // A refusal undoes the action, which the requests reckoned later then go without.
    RestHelpers::FailureCallback undo;
    // An empty handler must stay empty, because `send` tests for that; a wrapper around it would
    // pass the test and then call nothing.
    if (onFailure) {
        undo = [this, departure, onFailure = std::move(onFailure)](const Failure& failure) {
            shiftSnapshotsBy([&] { onFailure(failure); }, departure);
        };
    }
    send(operation, body, reckon, std::move(undo));
}

void RequestQueue::send(const std::string& operation, const utils::JsonValue& body, RestHelpers::TextCallback onAnswer,
                        RestHelpers::FailureCallback onFailure) const
{
    // `onFailure` is copied here since it serves twice: for an answer that cannot be used,
    // reported with status 200, and for a failed call.
    const auto readChecked = [operation, onAnswer = std::move(onAnswer), onFailure](const std::string& text) {
        try {
            onAnswer(text);
        } catch (const utils::JsonError& error) {
            dispatchEvent(debug_events::NetLogRecivedEvent{std::string("[unusable answer] ") + error.what()});
            if (onFailure)
                onFailure({kStatusOk, text, operation});
        }
    };
    RestHelpers::call(operation, body, readChecked, std::move(onFailure), {"access-token: " + accessToken_});
}

void RequestQueue::requestFailed(const Failure& failure)
{
    if (core::Config::getInstance().UploadFullLogToDropBox || data::GameData::getInstance().isInDebugMode())
        nolv_assert("[" + std::to_string(failure.code) + "] request " + failure.operation + " falied (" +
                    RestHelpers::maskCredentials(failure.body) + ")");
    else
        dispatchEvent(gameplay_messages::RESTART_GAME{});
}

// Any assertion or event on the way may restart the game and so empty the queue; hence the checks of `isFront`.
void RequestQueue::sendFront()
{
    const std::shared_ptr<Entry> entry = entries_.front();
    const utils::JsonValue body = entry->request.buildBody();
    if (!isFront(entry))
        return;
    // Numbered only after the body is built, so a request sent beside the queue during `buildBody`
    // has the lower number and still treats this one as waiting.
    entry->departure = ++departures_;

    // A failure that is not forgiven leaves the entry at the front, so nothing behind it is sent.
    const auto onFailure = [this, entry](const Failure& failure) {
        if (!entry->request.forgive || !entry->request.forgive(failure))
            requestFailed(failure);
        else if (isFront(entry))
            removeFront();
    };
    send(
        entry->request.operation, body, [this, entry](const std::string& text) { requestSucceed(entry, text); },
        onFailure);
}

void RequestQueue::requestSucceed(const std::shared_ptr<Entry>& entry, const std::string& answerText)
{
    if (!isFront(entry))
        return nolv_assert("bug in impl");

    const Request& request = entry->request;
    const utils::Json data = utils::Json::parse(answerText, request.operation)["data"];
    // Read before the handler runs, so malformed resources throw before anything has been applied.
    std::optional<Resources> server = readServerResources(data["playerResources"]);
    // The entry's own number is passed, so its own snapshot moves too. If the snapshot holds 100
    // gold and the handler grants 20, it becomes 120 and matches a server that says 120.
    if (request.onAnswer)
        shiftSnapshotsBy([&] { request.onAnswer(data); }, entry->departure);

    // Copied after the handler has moved the snapshot, so that golden eggs never count as a
    // difference.
    if (server)
        server->goldenEgg = entry->snapshot.goldenEgg;
    if (isFront(entry) && request.reconciles && server && *server != entry->snapshot) {
        // A snapshot of 120 against 110 from the server gives an excess of 10. The correction also
        // moves the waiting snapshots, or the next answer would apply it again.
        const Resources excess = entry->snapshot - *server;
        if (core::Config::getInstance().overruleCoreResourcesByServerValues)
            shiftSnapshotsBy([&] { WorldState::getInstance().applyClientServerCoreResourceDiff(excess); },
                             entry->departure);
        else
            nolv_assert(describeMismatch(entry->snapshot, *server));
    }

    if (!isFront(entry))
        return;
    // The next request may already be on its way when `afterwards` runs. The caller's shared
    // pointer keeps `request` valid after the removal.
    removeFront();
    if (request.afterwards)
        request.afterwards();
}

void RequestQueue::removeFront()
{
    entries_.pop_front();
    // Taken before the event. If a listener queues into the emptied queue, `queue` sends that
    // request itself, and the null `next` prevents a second sending.
    const std::shared_ptr<Entry> next = entries_.empty() ? nullptr : entries_.front();
    announceLength();
    if (entries_.empty())
        dispatchEvent(core_events::SERVER_REQUESTS_SUCCEED{});
    else if (isFront(next))
        sendFront();
}

void RequestQueue::shiftSnapshotsBy(const std::function<void()>& changeResources, std::uint64_t reckonedAfter)
{
    // A request queued during the change takes its snapshot then, and is left alone.
    const auto queuedBefore = entries_;
    const Resources before = localResources();
    // If this throws, no snapshot moves, which is right only because handlers read before they
    // change anything.
    changeResources();
    const Resources spent = before - localResources();
    for (const auto& entry : queuedBefore) {
        // For a change by request 5, the entry that left as 4 keeps its snapshot, while 6 and
        // those still waiting are moved.
        if (entry->departure == 0 || entry->departure >= reckonedAfter)
            entry->snapshot = entry->snapshot - spent;
    }
    reckoned_ = localResources();
}

void RequestQueue::creditedAhead(std::uint64_t departure, const Resources& credit)
{
    for (const auto& entry : entries_) {
        if (entry->departure == 0 || entry->departure >= departure)
            entry->snapshot = entry->snapshot - negated(credit);
    }
    // Remembered for requests queued later, whose snapshots `queue` raises by it. `reckoned_`
    // stays, as the local resources have not changed yet.
    creditedAhead_ = creditedAhead_ - negated(credit);
}

void RequestQueue::granted(const Resources& credit)
{
    // After a restart the login has brought the credit, and nothing is ahead any more.
    const Resources left = creditedAhead_ - credit;
    // With nothing ahead, a grant of 50 would leave -50 and lower every later snapshot; it is held
    // at 0.
    const auto atLeastNothing = [](int amount) { return std::max(amount, 0); };
    creditedAhead_ = {atLeastNothing(left.xp),         atLeastNothing(left.coin),     atLeastNothing(left.rainbow),
                      atLeastNothing(left.gold),       atLeastNothing(left.iron),     atLeastNothing(left.stone),
                      atLeastNothing(left.reputation), atLeastNothing(left.goldenEgg)};
    // The requests that wait already expect the package.
    reckoned_ = localResources();
}

bool RequestQueue::isFront(const std::shared_ptr<Entry>& entry) const
{
    return !entries_.empty() && entries_.front() == entry;
}

void RequestQueue::announceLength() const
{
    dispatchEvent(core_events::ServerRequestQueueLengthChangedEvent{static_cast<int>(entries_.size())});
}

} // namespace verdalune::net
