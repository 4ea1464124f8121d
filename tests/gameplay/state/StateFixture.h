/*
 * Gives a state test a ready farm before its body runs. Clock, offline mode, catalogue and world
 * singleton are set while the members are initialised. Tests then place buildings, swap the
 * catalogue and log raised events by name in one list, which also keeps their order.
 */
#pragma once

#include "core/Config.h"
#include "core/events/EventListener.h"
#include "data/GameData.h"
#include "gameplay/WorldState.h"
#include "support/EventRecorder.h"
#include "support/FakePlatform.h"
#include "support/SmallCatalogue.h"

#include <gmock/gmock.h>

namespace verdalune::gameplay::state_test {

using namespace support::ids;
using support::EventRecorder;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// An empty farm without a server, on the small catalogue, at time 1000. An assertion that the test does not take
/// fails it.
class StateFixture : public testing::Test, protected core::events::EventListener
{
protected:
    ~StateFixture() override { EXPECT_THAT(assertions.messages, IsEmpty()); }

    unsigned place(const std::string& itemId, int x = 0, int y = 0)
    {
        const unsigned id = world.getNewBuildingInstanceID();
        world.addBuilding({id, itemId, 0, x, y, false, true});
        return id;
    }

    template <class Change>
    void changeCatalogue(Change change)
    {
        // Starts from the small catalogue each time, so a second call drops the first one's
        // changes. `change` must take its argument by reference.
        data::Catalogue catalogue = support::smallCatalogue();
        change(catalogue);
        data::GameData::getInstance().setCatalogue(catalogue);
    }

    /// Adds `name` to `heard` whenever the event is raised.
    template <class Event>
    void hear(const char* name)
    {
        addListener<Event>([this, name] { heard.emplace_back(name); });
    }

    support::FakePlatform platform;
    support::AssertionRecorder assertions;
    std::vector<std::string> heard;
    // Members are built in order of declaration. `emptyFarm` sets the clock, so `platform` must
    // come first.
    WorldState& world = emptyFarm();

private:
    WorldState& emptyFarm()
    {
        platform.setTime(1000);
        core::Config::getInstance().online = false;
        support::installSmallCatalogue();
        WorldState::getInstance().reset();
        return WorldState::getInstance();
    }
};

} // namespace verdalune::gameplay::state_test
