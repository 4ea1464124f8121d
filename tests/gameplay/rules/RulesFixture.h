#pragma once

#include "core/events/ActionEvents.h"
#include "data/GameData.h"
#include "gameplay/Gameplay.h"
#include "gameplay/MechanicCheck.h"
#include "gameplay/WorldState.h"
#include "support/EventRecorder.h"
#include "support/FakePlatform.h"
#include "support/Paths.h"
#include "support/SmallCatalogue.h"

#include <gmock/gmock.h>

namespace verdalune::gameplay::rules_test {

using namespace support::ids;
using namespace core::events::gameplay_events;
using support::EventRecorder;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

/// A change of the core resources.
using Change = PlayerCoreResourcesRecord;

/// One step of a chain: what the player does, what that gains or costs, and what a check says afterwards.
struct Step
{
    const char* story;
    std::function<void()> act;
    Change change;
    std::function<MECHANIC_CHECK_RESULT()> check;
    MECHANIC_CHECK_RESULT expected;
};

/// An offline farm on the small catalogue with a clock that stands still. The player is at the start of level 3, far
/// from the next, with 1000 coins, 100 rainbow, 10 of every other core resource, 10 wheat and no building. A test
/// fails on any assertion that it has not taken.
class RulesFixture : public testing::Test
{
protected:
    RulesFixture();
    ~RulesFixture() override;

    /// Starts again from the farm described above.
    void startOver();

    void play(const std::vector<Step>& steps);
    Change changeBy(const std::function<void()>& act);

    /// Puts up a finished building for free.
    unsigned place(const std::string& itemId);
    void setCoin(unsigned coin);
    void setRainbow(unsigned rainbow);
    void dropToLevelOne() { world.AddXp(-static_cast<int>(world.getXp())); }
    /// Makes the player a member of a clan of level 2 whose province makes saffron.
    void joinClan(CLAN_MEMBER_ROLE role = CLAN_MEMBER_ROLE::MEMBER);
    int stock(const std::string& productId) const;
    int now() const { return static_cast<int>(platform.now()); }
    void wait(int seconds) { platform.advance(seconds); }

    support::TemporaryFolder folder;
    support::FakePlatform platform;
    support::AssertionRecorder assertions;
    WorldState& world;
    MechanicCheck& checks = MechanicCheck::getInstance();
    Gameplay& game = Gameplay::getInstance();
};

} // namespace verdalune::gameplay::rules_test
