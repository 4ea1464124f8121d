#pragma once

#include "core/Config.h"
#include "core/events/ServerEvents.h"
#include "data/GameData.h"
#include "data/StringsData.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Files.h"
#include "gameplay/Gameplay.h"
#include "gameplay/MechanicCheck.h"
#include "gameplay/OtherPlayerFarmState.h"
#include "gameplay/WorldState.h"
#include "net/ApiData.h"
#include "net/RestHelpers.h"
#include "net/ServerBridge.h"
#include "support/EventRecorder.h"
#include "support/FakePlatform.h"
#include "support/FarmFacts.h"
#include "support/NodePeer.h"
#include "support/Paths.h"
#include "support/Polling.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace verdalune::net::played {

using namespace core::events;
using namespace gameplay::CommonDataTypes;
using data::GD_ITEM_TYPE;
using utils::JsonObject;

constexpr auto kValid = gameplay::MECHANIC_CHECK_RESULT::VALID;

inline gameplay::WorldState& world()
{
    return gameplay::WorldState::getInstance();
}

inline data::GameData& catalogue()
{
    return data::GameData::getInstance();
}

/// The real rules and requests, with a development server of their own and one clock for both. A failed request or a
/// difference in the resources fails the test.
class DevelopmentServer : public testing::Test
{
protected:
    DevelopmentServer()
    {
        engine::files::setAssetsFolder(support::assetsFolder().string());
        engine::files::setWritableFolder(folder.path().string());
        core::Config& config = core::Config::getInstance();
        config.serverBaseUrl = server.url("/");
        config.overruleCoreResourcesByServerValues = false;
        config.UploadFullLogToDropBox = true;
        ApiData::getInstance().load(engine::files::read("api_data.json").value());
        data::StringsData::getInstance().load(engine::files::read("strings.json").value());

        wait(0);
        EXPECT_TRUE(catalogue().load());
        RestHelpers::call("get_all", JsonObject().add("clientVersion", config.androidVersion).add("market", 1),
                          [](const std::string& answer) { EXPECT_TRUE(catalogue().loadFromServer(answer)); });
        settle();
    }

    /// Every test ends by logging in again.
    void TearDown() override
    {
        settle();
        const support::FarmFacts played(platform.now());
        logIn();
        const support::FarmFacts loaded(platform.now());
        EXPECT_THAT(played.beyond(loaded), testing::IsEmpty()) << "only the client knew this";
        EXPECT_THAT(loaded.beyond(played), testing::IsEmpty()) << "only the server knew this";
    }

    /// The members are those of the server's prepared players, written with single quotes.
    void startWith(std::string members)
    {
        std::ranges::replace(members, '\'', '"');
        control("player", R"({"udId":"test-device",)" + members + "}");
        logIn();
    }

    void logIn()
    {
        ++RestHelpers::sessionNumber;
        world().reset();
        bridge.reset();
        bool loaded = false;
        // The login names the clan; its perks follow from the record that a visit to its ground loads.
        world().loadFromServer([&loaded] { world().updateOwnClanDataFromServer([&loaded] { loaded = true; }); });
        settle();
        ASSERT_TRUE(loaded);
    }

    /// Lifts the finger and waits for every answer.
    void settle()
    {
        dispatchEvent(gameplay_events::CROP_PLANT_TOUCH_ENDED{});
        dispatchEvent(gameplay_events::CROP_HARVEST_TOUCH_ENDED{});
        ASSERT_TRUE(support::pollUntil([] { return engine::HttpClient::instance().isIdle(); }));
        EXPECT_THAT(assertions.take(), testing::IsEmpty());
    }

    void wait(int seconds)
    {
        settle();
        platform.advance(seconds);
        control("clock", JsonObject().add("time", platform.now() - clientLead).toString());
    }

    void control(const std::string& route, const std::string& body)
    {
        RestHelpers::callWithUrlPost(server.url("/test/" + route), body, {},
                                     [](const std::string& refusal) { ADD_FAILURE() << refusal; });
        settle();
    }

    static unsigned at(int x, int y)
    {
        for (const unsigned id : world().getAllBuildingIds()) {
            if (const Building building = world().getBuildingData(id); building.posX == x && building.posY == y)
                return id;
        }
        throw std::runtime_error("nothing stands there");
    }

    /// Buys the first item of a kind that the player may have.
    unsigned buy(GD_ITEM_TYPE type, int x, int y)
    {
        unsigned id = kNoBuilding;
        for (const data::GdItem& item : catalogue().getItemsData()) {
            const bool wanted = type == GD_ITEM_TYPE::SPECIAL ? item.id == kGardenItem : item.type == type;
            if (wanted && check.checkAddbuilding(item.id, x, y, false) == kValid) {
                play.addbuilding(item.id, x, y, false, &id);
                return id;
            }
        }
        throw std::runtime_error("no such item can be bought");
    }

    static const data::GdFactoryProduct& productOf(unsigned building)
    {
        return *catalogue().getFactoryProducts(world().getBuildingData(building).typeId).at(0);
    }

    /// A farm on which nothing is lacking.
    std::string withEverything() const
    {
        std::string stock;
        for (const std::string& product : catalogue().getAllProductIds()) {
            if (catalogue().getProductType(product) <= data::GdProductType::FRUIT)
                stock += (stock.empty() ? "'" : ",'") + product + "':60";
        }
        return "'preset':'grown','stock':{" + stock + "},'received':[{'product':'crop_wheat','level':5,'count':1}]";
    }

    /// The seconds by which the client's clock is ahead of the server's, from the next wait on.
    int clientLead = 0;
    support::TemporaryFolder folder;
    support::NodePeer server{"devserver/main.js", {"--test", "--port", "0", "--data", folder.path().string()}};
    support::FakePlatform platform;
    support::AssertionRecorder assertions;
    ServerBridge& bridge = ServerBridge::getInstance();
    gameplay::Gameplay& play = gameplay::Gameplay::getInstance();
    gameplay::MechanicCheck& check = gameplay::MechanicCheck::getInstance();
};

} // namespace verdalune::net::played
