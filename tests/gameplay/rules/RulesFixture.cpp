/*
 * Sets up an offline farm and plays chains of steps on it. The constructor switches the shared
 * configuration to offline and installs the catalogue before it takes the world, then loads the
 * texts and fills the farm. The world is a singleton that outlives a test, so startOver resets it
 * instead of making a new one. For each step, play measures the change through changeBy and then
 * runs the check on the state this leaves.
 */
#include "gameplay/rules/RulesFixture.h"

#include "core/Config.h"
#include "core/events/EventChannel.h"
#include "data/StringsData.h"
#include "engine/storage/Files.h"

namespace verdalune::gameplay::rules_test {
namespace {

constexpr int kLevelThreeXp = 250;

WorldState& offlineWorld()
{
    core::Config::getInstance().online = false;
    support::installSmallCatalogue();
    return WorldState::getInstance();
}

std::string describe(const Change& change)
{
    const std::pair<const char*, int> amounts[] = {
        {"xp", change.xp},     {"coin", change.coin},   {"rainbow", change.rainbow},       {"gold", change.gold},
        {"iron", change.iron}, {"stone", change.stone}, {"reputation", change.reputation}, {"egg", change.goldenEgg}};
    std::string text;
    // Zero amounts are left out, so no change gives an empty text, and 60 XP with 150 coins gives
    // "60 xp 150 coin ".
    for (const auto& [name, amount] : amounts)
        text += amount == 0 ? "" : std::to_string(amount) + ' ' + name + ' ';
    return text;
}

} // namespace

RulesFixture::RulesFixture() : world(offlineWorld())
{
    // The reminders that the actions set need their texts.
    data::StringsData::getInstance().load(engine::files::read(support::assetsFolder() / "strings.json").value());
    engine::files::setWritableFolder(folder.path());
    platform.enableAnalytics();
    startOver();
}

RulesFixture::~RulesFixture()
{
    EXPECT_THAT(assertions.take(), IsEmpty());
}

void RulesFixture::startOver()
{
    const core::events::DispatchPause quietly;
    world.reset();
    world.AddXp(kLevelThreeXp);
    const Change wanted{kLevelThreeXp, 1000, 100, 10, 10, 10, 10};
    // The argument is what the farm holds beyond the target, so a shortage is negative: 0 coins
    // against 1000 gives -1000.
    world.applyClientServerCoreResourceDiff(world.getCurrentCoreResourcesState() - wanted);
    world.addResource(kWheat, 10);
    // Comes last, so that events recorded during the refill do not count in a test.
    platform.analyticsEvents.clear();
}

void RulesFixture::play(const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        SCOPED_TRACE(step.story);
        EXPECT_EQ(describe(changeBy(step.act)), describe(step.change));
        EXPECT_EQ(mechanicCheckResultToString(step.check()), mechanicCheckResultToString(step.expected));
        EXPECT_THAT(assertions.take(), IsEmpty());
    }
}

Change RulesFixture::changeBy(const std::function<void()>& act)
{
    const Change before = world.getCurrentCoreResourcesState();
    act();
    return world.getCurrentCoreResourcesState() - before;
}

unsigned RulesFixture::place(const std::string& itemId)
{
    const unsigned id = world.getNewBuildingInstanceID();
    world.addBuilding({.instanceId = id, .typeId = itemId, .posX = 100 + 10 * static_cast<int>(id), .claimed = true});
    world.setFactorySlotCount(id, data::GameData::getInstance().getFactoryInitalSlots());
    return id;
}

void RulesFixture::setCoin(unsigned coin)
{
    world.spendCoin(world.getCoin());
    world.addCoin(coin);
}

void RulesFixture::setRainbow(unsigned rainbow)
{
    // Within a step this shows as a change: going from 95 to 1 reads as -94 rainbow.
    world.spendRainbow(world.getRainbow());
    world.addRainbow(rainbow);
}

void RulesFixture::joinClan(CLAN_MEMBER_ROLE role)
{
    // The clan's 100 golden eggs count as a core resource, so joining within a step shows as
    // goldenEgg 100.
    world.setClanData({.id = 9, .goldenEggs = 100, .province = 1, .factoryStartTime = now()});
    world.setRoleInClan(role);
    world.addNewMemberToClan({.playerId = 0, .role = role});
}

int RulesFixture::stock(const std::string& productId) const
{
    return world.getResourceCount(productId, PRODUCT_COUNTING_METHOD::WITH_RECEIVED);
}

} // namespace verdalune::gameplay::rules_test
