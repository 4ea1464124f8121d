#pragma once

#include "core/Config.h"
#include "core/events/LifecycleEvents.h"
#include "data/GameData.h"
#include "gameplay/WorldState.h"
#include "net/RestHelpers.h"
#include "net/ServerBridge.h"
#include "support/EventRecorder.h"
#include "support/FakePlatform.h"
#include "support/Paths.h"
#include "support/ScriptedServer.h"

#include <gmock/gmock.h>

namespace verdalune::net::test {

using namespace core::events;
using namespace gameplay::CommonDataTypes;
using support::EventRecorder;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kPlayer = 42;
constexpr int kClan = 9;
/// The clocks at login. The server's is ahead of the device's.
constexpr int kDeviceTime = 4000;
constexpr int kServerTime = 5000;

/// The placed items by instance id. The server knows the gardens as 7 and 9, the bakery as 7 too, the tree as 21 with
/// slot 301, the coop as 22 with slots 11, 12 and 13, and the fountain as 31.
enum Instance : unsigned
{
    kGarden = 1,
    kOtherGarden,
    kBakery,
    kTree,
    kCoop,
    kFountain,
    kSilo = kFountain + 2,
    kMarket = kSilo + 5,
    kNewBuilding,
};

/// Tests write JSON with single quotes, to keep it legible. This turns them into double ones.
std::string json(std::string text);

/// Every text that results from removing one member or element of a JSON text, or from giving it another type.
std::vector<std::string> mutationsOf(const std::string& text);

/// A player logged in to a scripted server, with 100 coins and nothing else. The server numbers wheat 17, corn 23,
/// apples 30 (they grow in 60 s), bread 40, eggs 41 and the clan's saffron 50. Each chat text is a short English tag.
class BridgeFixture : public testing::Test
{
protected:
    BridgeFixture();
    ~BridgeFixture() override;

    static gameplay::WorldState& world() { return gameplay::WorldState::getInstance(); }
    static std::string loginAnswer();

    /// Answers the next request, which must be the given operation, with this "data". Returns the request's body.
    std::string serve(const std::string& operation, const std::string& data = "{}");
    /// Answers the next request with an error status and message.
    void refuse(int status, const std::string& message);

    /// What the shell does to the bridge on a restart, followed by the ids of a new login.
    void restart();
    /// Makes the player the leader of a clan with one more member, 43.
    void joinClan();

    /// A callback that takes anything and counts its calls.
    static auto counting(int& calls)
    {
        return [&calls](const auto&...) { ++calls; };
    }

    /// A callback that keeps what it is given.
    template <class Value>
    static auto into(Value& kept)
    {
        return [&kept](const auto& value) { kept = value; };
    }

    support::TemporaryFolder folder;
    support::FakePlatform platform;
    support::ScriptedServer server;
    support::AssertionRecorder assertions;
    EventRecorder<gameplay_messages::RESTART_GAME> restarts;
    core::Config& config = core::Config::getInstance();
    ServerBridge& bridge = ServerBridge::getInstance();

    int successes = 0;
    int failures = 0;
};

} // namespace verdalune::net::test
