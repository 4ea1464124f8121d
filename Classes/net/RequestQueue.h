#pragma once

#include "gameplay/FarmRecords.h"
#include "net/RestHelpers.h"
#include "utils/Json.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace verdalune::net {

using Failure = RestHelpers::RestFailureDetails;

/// The way out for every request of a logged-in player: through the first-in, first-out queue, or at once beside it.
///
/// A queued request keeps a snapshot of the core resources, taken after its action was applied locally. When its
/// answer comes, the local resources are corrected by what the server's differ from that snapshot. Whatever an answer
/// credits, spends or corrects is added to the snapshots of the requests that the server reckons after it, so that no
/// later answer applies it again. The server reckons requests in the order they were sent: a queued request that was
/// already on its way when a request beside the queue left is answered without what that one changed, and one still
/// waiting is answered with it. The action of a request beside the queue is what the local resources did since the
/// queue last looked; when it is refused, what its failure handler gives back is taken out again.
///
/// An answer handler reads before it acts: when reading throws `JsonError`, the request counts as failed.
class RequestQueue
{
public:
    using Resources = gameplay::CommonDataTypes::PlayerCoreResourcesRecord;
    /// Takes the "data" member of the answer.
    using AnswerHandler = std::function<void(const utils::Json& data)>;

    struct Request
    {
        std::string operation;
        /// Called at the front of the queue, when every earlier answer has brought its ids.
        std::function<utils::JsonValue()> buildBody;
        AnswerHandler onAnswer = {};
        /// Called once the request has left the queue.
        std::function<void()> afterwards = {};
        /// Returns true for a failure that it has dealt with; the queue then goes on.
        std::function<bool(const Failure&)> forgive = {};
        /// Off when the local resources already hold a later action, whose own answer then settles both.
        bool reconciles = true;
    };

    /// The function is called before each request joins the queue, and may queue what has to go first.
    explicit RequestQueue(std::function<void()> beforeQueuing) : beforeQueuing_(std::move(beforeQueuing)) {}

    void setAccessToken(std::string token) { accessToken_ = std::move(token); }

    /// Forgets the token and every queued request.
    void clear();

    void queue(Request request);

    /// The body is a JSON value, `nullptr` for none, or a function that builds one when its turn has come.
    template <class Body>
    void queue(std::string operation, Body body, AnswerHandler onAnswer = {})
    {
        if constexpr (std::is_invocable_v<Body>)
            queue({std::move(operation), std::move(body), std::move(onAnswer)});
        else
            queue({std::move(operation), [body] { return body; }, std::move(onAnswer)});
    }

    /// Sends at once and reads the answer.
    void ask(const std::string& operation, const utils::JsonValue& body, AnswerHandler onAnswer,
             RestHelpers::FailureCallback onFailure = requestFailed);

    /// Sends at once and leaves the answer unread. Either callback may be empty.
    void tell(const std::string& operation, const utils::JsonValue& body, std::function<void()> onSuccess = {},
              RestHelpers::FailureCallback onFailure = requestFailed);

    /// Like `ask`, for a handler that takes the answer's whole text.
    void askForText(const std::string& operation, const utils::JsonValue& body, RestHelpers::TextCallback onAnswer,
                    RestHelpers::FailureCallback onFailure = requestFailed);

    /// A failure that the session cannot survive: the game restarts or, when it is being debugged, asserts.
    static void requestFailed(const Failure& failure);

    /// The number that the next request to leave will carry; requests leave in the order of their numbers.
    std::uint64_t nextDeparture() const { return departures_ + 1; }
    /// Says, from the answer to the request of that number, that the server has credited what the client grants only
    /// later, as a package that is proved before the store has consumed it. Until `granted` is called with the same
    /// amount, the requests that the server reckons after that one are expected to carry it.
    void creditedAhead(std::uint64_t departure, const Resources& credit);
    void granted(const Resources& credit);

private:
    struct Entry
    {
        Request request;
        Resources snapshot;
        /// Its number once it has left.
        std::uint64_t departure = 0;
    };

    void sendFront();
    void requestSucceed(const std::shared_ptr<Entry>& entry, const std::string& answerText);
    void removeFront();
    void send(const std::string& operation, const utils::JsonValue& body, RestHelpers::TextCallback onAnswer,
              RestHelpers::FailureCallback onFailure) const;
    /// Moves the snapshots of the requests that the server reckons after the given one by what the change did locally.
    void shiftSnapshotsBy(const std::function<void()>& changeResources, std::uint64_t reckonedAfter);
    bool isFront(const std::shared_ptr<Entry>& entry) const;
    void announceLength() const;

    std::function<void()> beforeQueuing_;
    std::string accessToken_;
    std::uint64_t departures_ = 0;
    /// What the server has credited and the client not yet.
    Resources creditedAhead_{};
    /// The local resources when the queue last accounted for a change; what differs when a request leaves beside the
    /// queue is what its action did.
    Resources reckoned_{};
    // Shared with the request under way, which thus survives a restart raised from its own handler.
    std::deque<std::shared_ptr<Entry>> entries_;
};

} // namespace verdalune::net
