/*
 * Checks that a farm saved as JSON text comes back unchanged, that damaged text is refused, and
 * that a failed or interrupted write keeps the earlier file. A fixture fills the world with a
 * crop, factory orders and an animal; the tests turn it into text with getJson and feed text back
 * through loadJson. Two tests write through engine::files under a lowered file size limit, which
 * makes the write fail partway.
 */
#include "gameplay/state/StateFixture.h"

#include "core/events/FarmStateEvents.h"
#include "engine/storage/Files.h"
#include "support/Paths.h"

#include <csignal>
#include <sys/resource.h>

namespace verdalune::gameplay::state_test {
namespace {

using namespace core::events::gameplay_events;

class FarmFile : public StateFixture
{
protected:
    FarmFile()
    {
        world.setPlayerName("مینا \"M\"");
        world.addCoin(4'294'967'290U);
        world.addResource(kWheat, 5);
        world.setProductXp(kWheat, 1234567.0F);
        world.setProductXp(kCorn, 12.5F);
        // Garden, bakery and coop get the ids 1, 2 and 3 in this order. The expected ids and texts
        // below depend on it, so adding or moving a placement changes them.
        world.addProcessingResource({kWheat, place(kGarden, -3, 150), 990, true});
        const unsigned bakery = place(kBakery);
        world.setFactorySlotCount(bakery, 3);
        world.addFactoryProduct({kBread, bakery, 980, 0, OrderState::PROCESSING});
        world.addFactoryProduct({kCake, bakery, 985, 0, OrderState::QUEUED});
        coop = place(kCoop);
        world.addAnimal({kHen, coop, kEgg, 2, ANIMAL_STATE::WORKING, 970});
    }

    unsigned coop = 0;
};

TEST_F(FarmFile, SurvivesSaveLoadAndSaveUnchanged)
{
    // Loading gives a farm without a mine one, which would make the next text differ from the
    // saved one. Placing it beforehand keeps the comparison exact.
    place(kMineItem);
    EventRecorder<GAME_LOADED> loads;
    for (const bool pretty : {false, true}) {
        const std::string saved = world.getJson(pretty);
        world.reset();
        ASSERT_TRUE(world.loadJson(saved));
        EXPECT_EQ(world.getJson(pretty), saved);
    }
    EXPECT_EQ(loads.count(), 2);
    EXPECT_EQ(world.getCoin(), 4'294'967'290U);
    EXPECT_EQ(world.getAnimalTargetProduct(coop, 2), kEgg);
    EXPECT_EQ(world.getProcessingResources().at(0).outcomeXp, 10);
}

TEST_F(FarmFile, ASaveThatRunsOutOfSpaceLeavesTheEarlierFileWhole)
{
    const support::TemporaryFolder folder;
    const std::string path = (folder.path() / "save.json").string();
    const std::string earlier = world.getJson(false);
    ASSERT_TRUE(engine::files::write(path, earlier));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The soft limit drops to 100 bytes while the hard limit stays, since an unprivileged process
    // could not raise that again afterwards.
    const rlimit tight{100, usual.rlim_max};
    // Exceeding the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = engine::files::write(path, world.getJson(true));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_EQ(engine::files::read(path), earlier);
}

TEST_F(FarmFile, AGameKilledWhileSavingLeavesTheEarlierFileWhole)
{
    const support::TemporaryFolder folder;
    const std::string path = (folder.path() / "save.json").string();
    const std::string earlier = world.getJson(false);
    ASSERT_TRUE(engine::files::write(path, earlier));

    const auto dieAfterAFewBytes = [&] {
        const rlimit tight{100, 100};
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        setrlimit(RLIMIT_FSIZE, &tight);
        engine::files::write(path, world.getJson(true));
    };
    // EXPECT_EXIT runs the lambda in a child process, so the lowered limit, the signal handler and
    // the kill do not reach the test itself.
    EXPECT_EXIT(dieAfterAFewBytes(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(engine::files::read(path), earlier);

    ASSERT_TRUE(engine::files::write(path, world.getJson(true))) << "what was left behind is not in the way";
    EXPECT_EQ(engine::files::read(path), world.getJson(true));
}

TEST_F(FarmFile, GetsOneMineHoweverOftenItIsLoaded)
{
    world.loadJson(world.getJson(false));
    world.loadJson(world.getJson(false));
    // The fixture places no mine: the first load adds it and the second must find it. Another one
    // would show up as a fifth id.
    EXPECT_THAT(world.getAllBuildingIds(), ElementsAre(1, 2, 3, 5));
    EXPECT_EQ(world.getBuildingData(5).typeId, kMineItem);
}

TEST_F(FarmFile, HasItsOwnLayout)
{
    const std::string compact = world.getJson(false);
    EXPECT_THAT(compact, testing::StartsWith(R"({"core_resources":{"xp":0,"coin":4294967290,"rainbow":0,"credit":0,)"));
    EXPECT_THAT(compact,
                HasSubstr(R"([{"coop_id":3,"typ_id":"animal_hen","slot":2,"start_time":970,"state":"WORKING"}])"));
    // Numbers are written with six significant digits, so 1234567 becomes 1.23457e+06. Corn stands
    // before wheat although its xp was set later.
    EXPECT_THAT(compact, HasSubstr(R"("xp":12.5},{"type_id":"crop_wheat","xp":1.23457e+06})"));

    const std::string pretty = world.getJson(true);
    EXPECT_THAT(
        pretty,
        HasSubstr(
            "\n\t\"resources\":\n\t[\n\t\t{\n\t\t\t\"type_id\":\"crop_wheat\",\n\t\t\t\"count\":5\n\t\t}\n\t],\n"));
    EXPECT_THAT(pretty, testing::EndsWith("\n\t]\n}"));
}

TEST_F(FarmFile, ADamagedOneIsRefusedByPathAndChangesNothing)
{
    const std::string good = world.getJson(false);
    world.reset();
    const std::string before = world.getJson(false);
    EventRecorder<GAME_LOADED> loads;
    const auto replaced = [&](const std::string& from, const std::string& to) {
        // Replaces the first match. Where from does not occur, find returns npos and replace
        // throws std::out_of_range, so a pattern that no longer fits cannot pass unnoticed.
        return std::string(good).replace(good.find(from), from.size(), to);
    };
    // Some patterns are long in order to hit the right entry: crop_wheat followed by "building"
    // picks the growing crop, while the stock entry goes on with "count". The xp value 4294967296
    // is one more than 32 unsigned bits can hold.
    const std::pair<std::string, std::string> cases[]{
        {good.substr(0, good.size() / 2), "farm file"},
        {replaced("\"pos_x\":-3", "\"pos_x\":\"-3\""), "buildings[0].pos_x"},
        {replaced("\"count\":5", "\"count\":-5"), "resources[0].count"},
        {replaced("\"coin\":4294967290", "\"coin\":-5"), "core_resources.coin"},
        {replaced("\"xp\":0", "\"xp\":4294967296"), "core_resources.xp"},
        {replaced("item_special_garden", "item_special_pyramid"), "buildings[0].type_id"},
        {replaced("\"specialty\":\"crop_wheat\"", "\"specialty\":\"crop_yam\""), "specialty"},
        {replaced("\"storage_level\":1", "\"storage_level\":0"), "storage_level"},
        {replaced("\"type_id\":\"crop_wheat\",\"building", "\"type_id\":\"product_bread\",\"building"),
         "processing_resources[0].type_id"},
        {replaced("queued", "burnt"), "factory_products[1].state"},
        {replaced("animal_hen", "animal_yak"), "animals[0].typ_id"},
        {replaced("reward_coin", "coin"), "quest_slots[0].quest.reward_coin"},
    };
    for (const auto& [text, path] : cases) {
        EXPECT_FALSE(world.loadJson(text));
        EXPECT_THAT(assertions.take(), ElementsAre(HasSubstr(path)));
        EXPECT_EQ(world.getJson(false), before);
    }
    EXPECT_EQ(loads.count(), 0);
}

} // namespace
} // namespace verdalune::gameplay::state_test
