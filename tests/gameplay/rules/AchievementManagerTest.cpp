/*
 * Drives the achievement counters through the events and game calls that move them and looks at
 * the unlocks they raise. A table pairs an action with the counters it should leave behind; the
 * same numbers become the targets, so one run checks both the count and the unlock. The other
 * tests follow one counter through two levels and their rewards, and another that must not sink.
 */
#include "gameplay/AchievementManager.h"
#include "gameplay/rules/RulesFixture.h"

namespace verdalune::gameplay::rules_test {
namespace {

using core::events::dispatchEvent;
using data::ACHIEVEMENT_TYPE;
using enum data::ACHIEVEMENT_TYPE;
using Counters = std::map<ACHIEVEMENT_TYPE, int>;

class Achievements : public RulesFixture
{
protected:
    Achievements()
    {
        // A second init must not subscribe again, or a single event would count 2 where the table
        // expects 1.
        manager.init();
        manager.init();
    }

    // Counters at 0 are left out, so comparing with an expected map also catches a counter that
    // moved without being named there.
    Counters counters() const
    {
        Counters moved;
        for (int number = 1; number <= data::kAchievementTypeCount; ++number) {
            if (const int value = world.getAchievementParamCurrentValue(ACHIEVEMENT_TYPE{number}))
                moved[ACHIEVEMENT_TYPE{number}] = value;
        }
        return moved;
    }

    /// Gives each counter one achievement whose target is that value and whose id is the counter's number.
    static void aimAt(const Counters& targets)
    {
        data::Catalogue catalogue = support::smallCatalogue();
        catalogue.achievements.clear();
        for (const auto& [type, target] : targets)
            catalogue.achievements.push_back({type, {{.id = static_cast<int>(type), .targetValue = target}}});
        data::GameData::getInstance().setCatalogue(catalogue);
    }

    AchievementManager& manager = AchievementManager::getInstance();
};

// Some rows need their arithmetic. An egg counts both as factory and as livestock product, saffron
// as neither. Coins add up as earned, 30 + 5 = 35, whatever was spent between. xp_gained holds the
// player's total, which starts at 250, so AddXp(750) gives 1000 and a tree worth 3 gives 253.
// Joining a clan twice still counts 1.
TEST_F(Achievements, EachOfTheCountersMovesWithItsEventAndUnlocksAtItsTarget)
{
    // Copies the event into a function, so that it is dispatched when the loop runs the row and
    // not while the table is built.
    const auto raise = [](auto event) { return [event] { dispatchEvent(event); }; };
    // clang-format off
    const std::pair<std::function<void()>, Counters> cases[] = {
        {raise(ProductGenerateEvent{kWheat, 1, 2}), {{crop_generated, 2}}},
        {raise(ProductGenerateEvent{kBread, 1, 1}), {{factory_product_generated, 1}}},
        {raise(ProductGenerateEvent{kApple, 1, 1}), {{fruit_generated, 1}}},
        {raise(ProductGenerateEvent{kEgg, 1, 1}), {{factory_product_generated, 1}, {livestock_product_generated, 1}}},
        {raise(ProductGenerateEvent{kSaffron, 1, 1}), {}},
        {raise(PLAYER_PRODUCT_SOLD_IN_MARKET_AND_COIN_COLLECTED_BY_PLAYER{}), {{market_sales, 1}, {market_sales_in_one_day, 1}}},
        {raise(DAILY_QUEST_SUBMITED{}), {{daily_quest_submited, 1}, {continuous_daily_quest_submited, 1}, {gift_boxes_opened, 1}}},
        {raise(CurrentQuestSubmitedEvent{}), {{current_quest_submited, 1}}},
        {raise(OTHER_PLAYER_FARM_REVIVED{}), {{revive_other_farms, 1}}},
        {[&] { game.donateProduct(kWheat, 1, false, 43); }, {{donation, 1}}},
        {[&] { dispatchEvent(JOINED_CLAN{}); dispatchEvent(JOINED_CLAN{}); }, {{clan_joined, 1}}},
        {[&] { world.addCoin(30); world.spendCoin(20); world.addCoin(5); }, {{coin_gained, 35}}},
        {[&] { world.AddXp(750); }, {{xp_gained, 1000}, {player_level, 4}, {reputation_gained, 20}}},
        {[&] { game.upgradeSilo(); }, {{silo_level, 2}}},
        {[&] { game.upgradeStorage(); }, {{stock_level, 2}}},
        {[&] { game.buyFieldExtention(5); }, {{field_extentions_unlocked, 1}}},
        {[&] { place(kBench); game.addbuilding(kBench, 0, 0, false); }, {{decoration_count, 2}, {xp_gained, 250}}},
        {[&] { game.addbuilding(kAppleTree, 0, 0, false); }, {{tree_bought, 1}, {xp_gained, 253}}},
        {[&] { place(kBakery); game.addbuilding(kBakery, 0, 0, false); game.addbuilding(kCoop, 9, 9, false); },
         {{factory_count, 2}, {xp_gained, 254}}},
        {[&] { game.addAnimalToCoop(place(kCoop)); }, {{animal_bought, 1}, {xp_gained, 251}}},
        {[&] { world.setProductXp(kBread, 300); world.setProductXp(kWheat, 100); }, {{product_expertise, 2}}},
        // Only the server moves these two.
        {[&] { manager.setParam(participation_global_quest, 1); manager.setParam(friend_count, 3); },
         {{participation_global_quest, 1}, {friend_count, 3}}},
    };
    // clang-format on
    std::set<int> everUnlocked;
    for (const auto& [action, expected] : cases) {
        aimAt(expected);
        startOver();
        // Created after startOver and gone before the next row, so it hears the unlocks of this
        // action alone.
        const EventRecorder<AchievementUnlockedEvent> unlocks;
        action();
        EXPECT_EQ(counters(), expected);
        EXPECT_EQ(unlocks.events.size(), expected.size());
        for (const AchievementUnlockedEvent& unlock : unlocks.events)
            everUnlocked.insert(unlock.achievementId);
    }
    // The ids are counter numbers, so a counter without a row in the table would leave this set
    // short.
    EXPECT_EQ(std::ssize(everUnlocked), data::kAchievementTypeCount);
}

TEST_F(Achievements, OnlyTheCurrentLevelIsAnnouncedAndEachIsClaimedOnce)
{
    using enum MECHANIC_CHECK_RESULT;
    const EventRecorder<AchievementUnlockedEvent> unlocks;
    // The value is captured by copy because the function runs after this lambda's parameter is
    // gone. The two helpers below do the same with id.
    const auto countTo = [&](int value) { return [=, this] { manager.setParam(crop_generated, value); }; };
    const auto claim = [&](int id) { return [=, this] { game.claimAchievementReward(id); }; };
    const auto canClaim = [&](int id) { return [=, this] { return checks.checkClaimAchievementReward(id); }; };
    // A count of 3 leaves achievement 11 locked, while 12 opens both 11 and 12 at once. A claimed
    // reward stays claimed when the counter falls to 0 and climbs to 50 again. Claiming 12 also
    // makes avatar part 202 available.
    play({
        {"one short", countTo(3), {}, canClaim(11), ACHIEVEMENT_IS_NOT_UNLOCKED},
        {"past both targets", countTo(12), {}, canClaim(11), VALID},
        {"the same again", countTo(12), {}, canClaim(12), VALID},
        {"the first reward", claim(11), {.rainbow = 1}, canClaim(11), ACHIEVEMENT_REWARD_ALREADY_CLAIMED},
        {"the second has a sticker", claim(12), {.rainbow = 2}, [&] { return checks.checkSetAvatarPart(202); }, VALID},
        {"back to nothing", countTo(0), {}, canClaim(12), ACHIEVEMENT_REWARD_ALREADY_CLAIMED},
        {"and up again", countTo(50), {}, canClaim(12), ACHIEVEMENT_REWARD_ALREADY_CLAIMED},
    });
    // 12 became claimable in the same step as 11 but was not announced, and the later climb to 50
    // announces nothing either.
    EXPECT_THAT(unlocks.events, ElementsAre(FieldsAre(11)));
}

// The counter is set to 3 directly, above what the farm holds, as it would stand after sales.
// Buying a building must not pull it down to the present number.
TEST_F(Achievements, SellingNeverLowersTheFactoryCount)
{
    manager.setParam(factory_count, 3);
    game.addbuilding(kCoop, 0, 0, false);
    EXPECT_EQ(world.getAchievementParamCurrentValue(factory_count), 3);
}

} // namespace
} // namespace verdalune::gameplay::rules_test
