/*
 * Disturbs a long run of random play with failed requests, dropped sockets and stalls in which the
 * server holds its answers. `misbehaveNowAndThen` throws the dice for a mishap, and `catchUp`
 * keeps real network traffic in step with simulated frames. `takeSetbacks` then separates the
 * refusals that were arranged from those that were not.
 */
#include "scenarios/soak/MoodyServer.h"

#include "Game.h"
#include "core/events/DebugEvents.h"
#include "core/events/LifecycleEvents.h"
#include "engine/base/MainThread.h"
#include "engine/net/HttpClient.h"
#include "support/Polling.h"

#include <cstdio>
#include <stdexcept>

namespace soak {
namespace {

using namespace verdalune::core::events;
using support::JsonObject;

constexpr int kGesturesPerFailure = 700;
constexpr int kGesturesPerStall = 30;
constexpr int kGesturesPerDrop = 400;
/// The server lets the client's clock lead its own by five seconds.
constexpr float kLongestStall = 4;
constexpr int kHandshakeRounds = 8;
constexpr int kFailureStatuses[] = {0, 400, 500, 503};
// Sent along with each arranged failure and searched for in the refusal later, which is how
// `takeSetbacks` knows it.
constexpr const char* kArranged = "arranged_failure";

} // namespace

MoodyServer::MoodyServer(support::DevServer& server, Dice& dice) : server_(server), dice_(dice)
{
    // Counts requests as the client logs them. `stall` sets the count back to zero, so during a
    // stall it covers that stall's requests.
    addListener<debug_events::NetLogRecivedEvent>([this](const auto& event) {
        if (event.line.starts_with("[url]"))
            ++sentInStall_;
    });
    addListener<gameplay_events::GAME_INITIALIZED>([this] { isSocketDown_ = true; });
}

void MoodyServer::misbehaveNowAndThen()
{
    if (dice_.oneIn(kGesturesPerFailure)) {
        const int status = dice_.pick(kFailureStatuses);
        std::printf("[the next request fails with %d] ", status);
        // The second of a pair usually befalls the login after the first.
        for (int failures = dice_.oneIn(4) ? 2 : 1; failures > 0; --failures)
            server_.control("fail", JsonObject().add("status", status).add("msg", kArranged));
    } else if (dice_.oneIn(kGesturesPerDrop)) {
        std::printf("[socket dropped] ");
        server_.control("drop-sockets");
        // Makes `catchUp` give the game a chance to connect again.
        isSocketDown_ = true;
    } else if (dice_.oneIn(kGesturesPerStall) && stallLeft_ <= 0) {
        stall();
    }
}

void MoodyServer::calmDown()
{
    // Held requests must be released first, or the wait for an idle client in `catchUp` could not
    // succeed.
    if (stallLeft_ > 0)
        endStall();
    server_.control("forget-mishaps");
    catchUp(0);
}

void MoodyServer::catchUp(float frameTime)
{
    // With 1 second left and frames of 0.25, three frames pass in the stall and the fourth ends
    // it. Until then requests need only arrive, not be answered.
    if (stallLeft_ > frameTime) {
        stallLeft_ -= frameTime;
        awaitRequests();
    } else {
        if (stallLeft_ > 0)
            endStall();
        if (!support::pollUntil([] { return engine::HttpClient::instance().isIdle(); }))
            throw std::runtime_error("a request was never answered");
    }
    if (isSocketDown_)
        letSocketConnect();
}

MoodyServer::Setbacks MoodyServer::takeSetbacks()
{
    Setbacks setbacks;
    // Clearing the list as it is read keeps a request from being counted twice.
    for (const support::Json& request :
         server_.control("requests", JsonObject().add("clear", true))["requests"].elements()) {
        const std::string operation = request["operation"].asString();
        if (request["status"].asInt() == 200)
            ++operations_[operation];
        else if (const std::string refusal = request["refusal"].asString();
                 refusal.find(kArranged) == std::string::npos)
            setbacks.refusals += operation + ' ' + request["text"].asString() + " gave " + refusal + '\n';
        else
            setbacks.wereArranged = true;
    }
    return setbacks;
}

void MoodyServer::stall()
{
    // Lets earlier requests finish before the hold, so that both counters can start from zero.
    catchUp(0);
    std::printf("[stall] ");
    server_.control("hold");
    stallLeft_ = dice_.real(1, kLongestStall);
    sentInStall_ = heldInStall_ = 0;
}

void MoodyServer::endStall()
{
    // Requests still on their way must be held before the release, or the counts would not meet.
    awaitRequests();
    std::printf(" [stall ends] ");
    server_.control("release");
    stallLeft_ = 0;
}

void MoodyServer::awaitRequests()
{
    const auto allHaveArrived = [this] {
        // Repeating `hold` also returns how many requests are held, so it serves as the query.
        if (heldInStall_ < sentInStall_)
            heldInStall_ = server_.control("hold")["held"].asInt();
        return heldInStall_ >= sentInStall_;
    };
    if (!support::pollUntil(allHaveArrived))
        throw std::runtime_error("a request never reached the server");
}

/// If the game has begun to connect, it gets through the whole handshake before the next frame.
void MoodyServer::letSocketConnect()
{
    // Running out of rounds is no error: the flag stays set and the next `catchUp` tries again.
    for (int round = 0; round < kHandshakeRounds && isSocketDown_; ++round) {
        engine::pollMainThread();
        isSocketDown_ = !server_.hasSocketOf(verdalune::Game::getInstance().playerId);
    }
}

} // namespace soak
