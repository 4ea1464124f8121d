/*
 * Tests how the text of a login answer becomes the state of the world, and how an answer of the
 * same shape is read as a visited farm. Each test overwrites members of a sample answer, loads it
 * and compares the result, with times set around second 1000. Single bad entries are skipped,
 * while an unusable member makes the whole load fail and leaves the world as it was.
 */
#include "gameplay/state/StateFixture.h"

#include "core/events/DebugEvents.h"
#include "core/events/LifecycleEvents.h"
#include "gameplay/OtherPlayerFarmState.h"
#include "net/ServerBridge.h"
#include "support/SampleLogin.h"
#include "utils/Json.h"

namespace verdalune::gameplay::state_test {
namespace {

using core::events::core_events::LOGIN_FAILED;

// Holds a sample answer that a test edits before load turns it into text. The alias below gives
// the tests of visited farms a suite name of their own on the same fixture.
class LoginAnswer : public StateFixture
{
protected:
    // The bridge reads the answer before the world does, so that its id tables already belong to
    // this answer when the farm is built from it.
    bool load()
    {
        net::ServerBridge::getInstance().populateClientServerInstanceIdDics(login.text());
        return world.loadServerLoginJson(login.text());
    }

    support::SampleLogin login;
};

using VisitedFarm = LoginAnswer;

TEST_F(LoginAnswer, PlacesTheItemsWithWhatTheyProduce)
{
    login.inventory["farms"] = "[[7,7043,0,null,null],[8,16900,12,null,5]]";
    login.inventory["factories"] = R"([
        {'item':[1,2,null,500,4],'slots':[[1,14,1050,true,3],[2,14,950,true,2],[3,14,850,true,1],[4,null,null,true,null]]},
        {'item':[2,3,null,600,2],'slots':[[11,16,900,true,7],[12,0,null,true,null]]},
        {'item':[3,4,null,700,1],'slots':[[21,13,990,true,9]]},
        {'item':[4,2,980,800,2],'slots':[]}])";
    login.inventory["decorations"] = "[[1,5,900]]";
    ASSERT_TRUE(load());

    EXPECT_THAT(world.getAllBuildingIds(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14));
    EXPECT_EQ(world.getBuildingData(1).posX, 1);
    EXPECT_EQ(world.getBuildingData(1).posY, 187);
    EXPECT_TRUE(world.getBuildingData(2).flip);
    EXPECT_EQ(world.getGardenState(1, 1000), GardenState::EMPTY);
    // The second garden has a product but no start time, which marks it as revived: it is ripe at
    // once instead of growing.
    EXPECT_EQ(world.getGardenState(2, 1000), GardenState::RIPE) << "revived";

    std::vector<std::pair<OrderState, int>> orders;
    for (const FactoryProduct& order : world.getAllFactroyProducts())
        orders.emplace_back(order.state, order.startTime);
    // The answer lists the slots from the latest to the earliest, yet the orders come back
    // earliest first. Bread takes 100 seconds, so at 1000 the one started at 850 is ready, the one
    // from 950 is in work and the one due at 1050 waits.
    EXPECT_THAT(orders, ElementsAre(std::pair{OrderState::READY, 950}, std::pair{OrderState::PROCESSING, 950},
                                    std::pair{OrderState::QUEUED, 1050}));
    // The factory has four slots. The order in work and the queued one take two; the ready one no
    // longer holds its slot.
    EXPECT_EQ(world.getFactoryFreeSlotCount(3), 2);
    EXPECT_EQ(world.getAnimalStartTime(4, 1), 980);
    EXPECT_EQ(world.getAnimalOutcomeXp(4, 1), 7);
    EXPECT_EQ(world.getAnimalSate(4, 2, 1000), ANIMAL_STATE::STARVING);
    EXPECT_EQ(world.getTreeState(5, 1000), TreeState::GROWING);
    EXPECT_EQ(world.getBuildingState(6), BUILDING_STATE::UNDER_CONSTRUCTION);
    EXPECT_EQ(world.getBuildingData(14).typeId, kMarketItem);
}

TEST_F(LoginAnswer, GivesTheProgressOfThePlayer)
{
    login.data["xp"] = "50";
    login.data["level"] = "3";
    login.data["productLevelXp"] = "{'12':[1,150]}";
    // This is 2^53 + 1, so bits 0 and 53 are set, which stand for extensions 1 and 54. A double
    // cannot hold the number and would lose the lowest bit, so it has to be read as an integer.
    login.data["fieldExtention"] = "9007199254740993";
    login.data["secondMineInput"] = "1500";
    login.data["currentQuests"] =
        "[{'startTime':1200,'coin':8,'xp':9,'playerCurrentQuestDetailsView':[{'count':2,'productId':14}]}]";
    login.data["packages"] = "[60,5]";
    login.data["clanInfo"] = "{'clanId':9,'name':'Sarv','role':2,'questState':2,'donationTime':900}";
    login.data["dailyMission"] = "{'deadline':5000,'progress':{'1':[7,1]}}";
    login.data["segmentationId"] = "4";
    login.inventory["receivedProducts"] = "[[16,2,3],[14,0,1]]";
    ASSERT_TRUE(load());

    // The answer counts XP from the start of the level, the world in total: level 3 starts at 250,
    // and 50 more make 300.
    EXPECT_EQ(world.getXp(), 300U);
    EXPECT_EQ(world.getProductLevel(kCorn), 2);
    EXPECT_TRUE(world.isExtentionUnlocked(1) && world.isExtentionUnlocked(54));
    EXPECT_EQ(world.getNumberOfUnlockedExtentions(), 2);
    EXPECT_EQ(world.getMinePlanEndTime(2), 1500);
    // The answer gives 1200 for the quest, and the world keeps a moment 601 seconds earlier, the
    // start of the cool-down instead of its end.
    EXPECT_EQ(world.getCurrentQuestSlot(0).cooldownStartTime, 599);
    // The entry for product 14 has level 0 and is not taken over.
    EXPECT_THAT(world.getReceivedProducts(), ElementsAre(ReceivedProduct{kEgg, 2, 3}));
    EXPECT_EQ(world.getRoleInClan(), CLAN_MEMBER_ROLE::CO_LEADER);
    EXPECT_TRUE(world.isPartOfClanQuest());
    EXPECT_EQ(world.findDailyMissionLevel(1).index, 1);
    EXPECT_THAT(platform.callsOf("setAnalyticsDimension"), ElementsAre("4"));
    platform.setTime(1060);
    // The offer had 60 seconds left at login, and its last second still counts: it is there at
    // 1060 and gone at 1061.
    EXPECT_NE(world.getCurrentSpecialOfferPackage(), nullptr);
    platform.setTime(1061);
    EXPECT_EQ(world.getCurrentSpecialOfferPackage(), nullptr);
}

TEST_F(LoginAnswer, AnApplicantHasNoClanYet)
{
    login.data["clanInfo"] = "{'clanId':9,'name':null,'role':5,'questState':1,'donationTime':0}";
    ASSERT_TRUE(load());
    EXPECT_FALSE(world.hasClan());
    // The clan applied to is kept apart from the player's own, so the application is not lost
    // although hasClan is false.
    EXPECT_EQ(world.getRequestedClanData().id, 9);
}

TEST_F(LoginAnswer, MarketSlotStatesDependOnTheClock)
{
    // The clock stands at 1000, and a time equal to it counts as over: state 1 is then empty
    // instead of cooling down, and state 2 finished instead of on sale. State 3 is finished even
    // with its time ahead, and the unknown state 9 falls back to empty.
    const std::tuple<int, int, MarketSlotState> cases[]{
        {1, 1001, MarketSlotState::COOLING_DOWN}, {1, 1000, MarketSlotState::EMPTY},
        {2, 1001, MarketSlotState::ON_SALE},      {2, 1000, MarketSlotState::FINISHED},
        {3, 1001, MarketSlotState::FINISHED},     {9, 1001, MarketSlotState::EMPTY}};
    for (const auto& [serverState, time, state] : cases) {
        // The slot id does not fit into 32 bits, so a narrower type on the way would lose the
        // slot. The same time goes into both fields, whichever of them the state depends on.
        login.data["marketSlots"] = "[{'slotId':5000000000,'productId':11,'level':1,'price':5,'count':1,'state':" +
                                    std::to_string(serverState) + ",'expireTime':" + std::to_string(time) +
                                    ",'readyForPutTime':" + std::to_string(time) + "}]";
        ASSERT_TRUE(load());
        EXPECT_EQ(world.getMarketSlot(5'000'000'000).state, state) << serverState << " at " << time;
    }
}

TEST_F(LoginAnswer, BadEntriesAreSkipped)
{
    // Without the last mine plan the third mine input has nothing to refer to, so it yields no
    // ready output although its time, 500, is past.
    changeCatalogue([](data::Catalogue& catalogue) { catalogue.minePlans.pop_back(); });
    login.data["thirdMineInput"] = "500";
    // The garden itself is good and stays; just its unknown product 99 is dropped.
    login.inventory["farms"] = "[[7,7043,99,900,5]]";
    login.inventory["decorations"] = "[[1,99,900],[2],[3,99,901]]";
    login.inventory["products"] = "[[99,1],[11],'wheat',[12,4]]";
    const std::string feed = "{'playerId':3,'nickName':'Ali','dateTime':5,'socialFeedType':";
    // Of the four feeds only the last is kept; the others have no metadata, metadata that cannot
    // be read, or a type that is not known. The metadata is an object written as text inside
    // another text, hence the layers of escapes: it has to be unpacked twice.
    login.data["socialFeeds"] =
        "[" + feed + "6,'metaData':null}," + feed + "6,'metaData':'\\''}," + feed + "11,'metaData':'x'}," + feed +
        R"(7,'metaData':'\'{\\\'Name\\\':\\\'Sarv\\\',\\\'ClanId\\\':9,\\\'FirstFlagPart\\\':1,)"
        R"(\\\'SecondFlagPart\\\':2,\\\'ThirdFlagPart\\\':3}\''}])";
    ASSERT_TRUE(load());

    EXPECT_EQ(world.getNumberOfGardens(), 1);
    EXPECT_THAT(world.getProcessingResources(), IsEmpty());
    // The three bad decorations place nothing, yet ids 2 to 4 are not given to other buildings.
    EXPECT_THAT(world.getAllBuildingIds(), ElementsAre(1, 6, 7, 8, 9, 10, 11)) << "2 to 4 stay the server's";
    EXPECT_THAT(world.getResources(), ElementsAre(Resource{kCorn, 4}));
    EXPECT_FALSE(world.doesMineHaveReadyOutput());
    ASSERT_EQ(world.getSocialFeed().size(), 1U);
    EXPECT_EQ(world.getSocialFeed()[0].clanName, "Sarv");
    EXPECT_EQ(world.getSocialFeed()[0].flag, (FlagParts{1, 2, 3}));
}

TEST_F(LoginAnswer, AnUnusableOneFailsTheLoginByPathAndChangesNothing)
{
    const EventRecorder<core::events::debug_events::NetLogRecivedEvent> log;
    const std::string before = world.getJson(false);
    const std::pair<std::string, std::string> cases[]{{"coin", ""},         {"level", "5"},
                                                      {"inventory", "[]"},  {"specialBuildingsPosition", "[1,2,3]"},
                                                      {"socialFeeds", "7"}, {"segmentationId", "'4'"},
                                                      {"clanInfo", "{}"}};
    for (const auto& [member, value] : cases) {
        EventRecorder<LOGIN_FAILED> failures;
        // Starts from a fresh sample, so that one member alone is broken and the logged path must
        // name it.
        login = {};
        login.data[member] = value;
        EXPECT_FALSE(load());
        EXPECT_EQ(failures.count(), 1) << member;
        ASSERT_FALSE(log.events.empty());
        EXPECT_THAT(log.events.back().line, HasSubstr("data." + member));
        // Comparing the whole state shows that nothing read before the bad member was kept.
        EXPECT_EQ(world.getJson(false), before);
    }
    EXPECT_FALSE(world.loadServerLoginJson(support::SampleLogin{}.text().substr(0, 200)));
    // One line for each of the seven cases and one for the text cut off after 200 characters,
    // eight together.
    EXPECT_EQ(log.count(), std::ssize(cases) + 1);
}

TEST_F(VisitedFarm, ShowsWhatStandsAndGrowsThere)
{
    using Slot = OtherPlayerFarmState::FACTORY_SLOT_STATE;
    using Construction = OtherPlayerFarmState::Construction;
    login.data["nickName"] = "'Mi\\nna'";
    login.data["clanId"] = "0";
    login.data["isLiked"] = "true";
    login.inventory["farms"] = "[[7,7043,null,null],[8,7045,12,null],[9]]";
    // Both bread and construction take 100 seconds here. At 1000 a start at 899 is over, which
    // gives a ready slot and an unclaimed building, while a start at 900 still counts as running.
    login.inventory["factories"] = R"([{'item':[1,2,null,500],'slots':[[1,0,null],[2,14,899],[3,14,900]]},
                                       {'item':[2,2,899,600],'slots':[]}, {'item':[3,2,900,700],'slots':[]}])";
    login.inventory["decorations"] = "null";
    const OtherPlayerFarmState farm(login.text(), 77);

    // The entry [9] is too short. It is reported by its index and left out, and the two farms
    // before it remain.
    EXPECT_THAT(assertions.take(), ElementsAre(HasSubstr("farms[2]")));
    ASSERT_EQ(farm.farms.size(), 2U);
    EXPECT_EQ(farm.farms[0].productId, "");
    EXPECT_TRUE(farm.farms[1].revived);
    EXPECT_THAT(farm.factories.at(0).slots, ElementsAre(Slot::EMPTY, Slot::READY, Slot::WORKING));
    EXPECT_EQ(farm.factories.at(1).construction, Construction::UNCLAIMED);
    EXPECT_EQ(farm.factories.at(2).construction, Construction::RUNNING);
    EXPECT_EQ(farm.normalBuildings.size(), 6U);
    // The line break inside the name is removed, not replaced by a space.
    EXPECT_EQ(farm.nickname, "Mina");
    EXPECT_TRUE(farm.liked);
    // The answer says 0 for no clan, which becomes -1 here.
    EXPECT_EQ(farm.clanId, -1);

    // An answer without its members throws instead of giving an empty farm.
    EXPECT_THROW(OtherPlayerFarmState("{\"data\":{}}", 77), utils::JsonError);
}

} // namespace
} // namespace verdalune::gameplay::state_test
