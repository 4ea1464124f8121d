#pragma once

#include "core/events/EventListener.h"
#include "scenarios/soak/Dice.h"
#include "support/DevServer.h"

#include <map>

namespace soak {

/// The development server on a bad day: now and then it fails a request, holds its answers back or drops the socket.
/// All of that goes by the game's frames and not by real time, so that a run can be replayed.
class MoodyServer : private verdalune::core::events::EventListener
{
public:
    /// What has gone wrong with requests.
    struct Setbacks
    {
        bool wereArranged = false;
        /// The requests that the server turned down of its own accord.
        std::string refusals;
    };

    MoodyServer(support::DevServer& server, Dice& dice);

    void misbehaveNowAndThen();
    /// Ends a stall and calls off a failure that has not happened yet.
    void calmDown();
    /// Call it before each frame. Returns when all that is to arrive by then has arrived.
    void catchUp(float frameTime);

    /// Since the last call.
    Setbacks takeSetbacks();
    /// How often each operation was carried out, up to the last `takeSetbacks`.
    const std::map<std::string, int>& operations() const { return operations_; }

private:
    void stall();
    void endStall();
    void awaitRequests();
    void letSocketConnect();

    support::DevServer& server_;
    Dice& dice_;
    std::map<std::string, int> operations_;
    float stallLeft_ = 0;
    int sentInStall_ = 0;
    int heldInStall_ = 0;
    bool isSocketDown_ = false;
};

} // namespace soak
