/*
 * Plays the mine and the land menu through a simulated player, then checks the world, the open
 * menus and the recorded events. Both fixtures build on ProductionScenario: a test starts a farm
 * from a named state with JSON changes, taps its way to a menu and compares what the farm holds
 * before and after. Time is moved by the test, so an hour of mining passes at once. Several tests
 * end by checking that the farm is the same after a login.
 */
#include "core/events/FarmStateEvents.h"
#include "core/events/ViewMessages.h"
#include "display/events/ResourceFlowMessage.h"
#include "display/ui/kit/Text.h"
#include "display/ui/production/BuyExtentionMenu.h"
#include "display/ui/production/MineMenu.h"
#include "gameplay/Gameplay.h"
#include "support/ProductionScenario.h"

namespace {

using namespace verdalune::display;
using records::MinePlanState;
using support::EventRecorder;

class MineScenario : public support::ProductionScenario
{
protected:
    // The same tap has two outcomes: it opens the menu, or, when a plan has finished, it collects
    // the output and opens nothing.
    void tapMine()
    {
        visitBuilding(idOf(records::kMineItem));
        settle();
    }

    bool isOpen() const { return !stage.shown<ui::MineMenu>().empty(); }
    // Summed because a plan yields one of the three materials and the tests do not fix which.
    static unsigned materials() { return world().getStone() + world().getIron() + world().getGold(); }

    EventRecorder<events::MinePlanReadyEvent> finishedPlans;
};

TEST_F(MineScenario, OnePlanRunsOutAndAnotherIsSkipped)
{
    start("young", R"({"level":8, "resources":{"coin":200, "rainbow":20}})");
    const unsigned before = materials();
    tapMine();
    stage.snap("mine/plans");
    for (const char* slot : {"mine_slot_1", "mine_slot_2", "mine_slot_3"})
        player.tap(slot);
    // The two unlocked plans cost 190 together, so 200 coins leave 10.
    EXPECT_EQ(world().getCoin(), 10u) << "the third is locked";
    wait(3);
    stage.snap("mine/running");

    player.tap("close_button");
    wait(kHour + kMinute);
    EXPECT_EQ(finishedPlans.count(), 1);
    tapMine();
    EXPECT_FALSE(isOpen()) << "that tap collects";
    EXPECT_GT(materials(), before);
    wait(4);

    tapMine();
    // Skipping takes two taps close together. After 0.5 + 1.6 seconds the first tap no longer
    // counts, so the next one merely arms the button again; the one after it skips for 6 rainbow,
    // 20 - 6 = 14.
    player.tap("mine_slot_2");
    wait(0.5);
    stage.snap("mine/skip-armed");
    wait(1.6);
    player.tap("mine_slot_2");
    EXPECT_EQ(world().getMinePlanState(2), MinePlanState::RUNNING) << "the first tap had lapsed";
    player.tap("mine_slot_2");
    EXPECT_EQ(world().getMinePlanState(2), MinePlanState::READY);
    EXPECT_EQ(world().getRainbow(), 14u);
    EXPECT_FALSE(isOpen());
    tapMine();
    expectSameFarmAfterLogin();
}

TEST_F(MineScenario, TheClanPerkIsShownAsAPartOfWhatWasFound)
{
    start("young", R"({"clan":{"goldenEggs":100000}})");
    tapMine();
    player.tap("mine_slot_1");
    player.tap("close_button");
    wait(kHour + kMinute);
    // Created after the wait, so it counts nothing but the flow caused by the collecting tap.
    const EventRecorder<messages::VisaulizeResourceFlowMessage> flows;
    tapMine();
    wait(0.5);
    stage.snap("mine/perk");

    ASSERT_EQ(flows.count(), 1);
    const auto& found = flows.events[0].coreChanges;
    const auto& bonus = flows.events[0].perkBonuses;
    // coreChanges holds the total and perkBonuses the share of it that came from the clan: a find
    // of 2 would read 5 and 3.
    EXPECT_EQ(bonus.stone + bonus.iron + bonus.gold, 3) << "only one material is found";
    EXPECT_GT(found.stone + found.iron + found.gold, 3) << "the perk comes on top of the find";
}

TEST_F(MineScenario, MissingCoinsAreOfferedForRainbow)
{
    start("young", R"({"resources":{"coin":10, "rainbow":5}})");
    const EventRecorder<messages::ShowYesNoDialogMessage> questions;
    tapMine();
    player.tap("mine_slot_1");
    stage.snap("mine/coin-offer");
    ASSERT_EQ(questions.count(), 1);
    // The plan costs 40. With 10 coins held, 30 are missing, and 2 rainbow buy 50. Accepting gives
    // 10 + 50 - 40 = 20 coins and 5 - 2 = 3 rainbow.
    EXPECT_EQ(questions.events[0].text, ui::kit::rawText("buy_coin_for_shop_item_message", 30, 2, 50));
    player.tap("no_button");
    EXPECT_EQ(world().getMinePlanState(1), MinePlanState::NOT_RUNNING);

    player.tap("mine_slot_1");
    player.tap("yes_button");
    EXPECT_EQ(world().getMinePlanState(1), MinePlanState::RUNNING);
    EXPECT_EQ(world().getCoin(), 20u);
    EXPECT_EQ(world().getRainbow(), 3u);
    expectSameFarmAfterLogin();
}

TEST_F(MineScenario, OutputCollectedBeforeTheSlotNoticesIsNotAnnounced)
{
    start();
    tapMine();
    player.tap("mine_slot_1");
    settle();
    // The clock jumps without wait(), and the output is claimed directly, before the open menu
    // gets its turn to see that the plan has ended.
    device.advance(kHour);
    server.setTime(device.now());
    verdalune::gameplay::Gameplay::getInstance().claimMineOutput([] {});
    wait(2);
    EXPECT_EQ(finishedPlans.count(), 0);
    player.tap("mine_slot_1");
    EXPECT_EQ(world().getMinePlanState(1), MinePlanState::RUNNING);
}

class LandScenario : public support::ProductionScenario
{
protected:
    void tapLand(Cell cell)
    {
        // The camera moves first, because the screen point of a cell depends on where it looks.
        lookAt(cell);
        player.tap(screenPointOf(cell) + Vec2(0, 16));
    }

    bool isOpen() const { return !stage.shown<ui::BuyExtentionMenu>().empty(); }
    std::string textOf(const char* name) const { return dynamic_cast<Label&>(*stage.find(name)).text(); }
};

TEST_F(LandScenario, ThePieceThatWasTappedLastIsBought)
{
    start("young", R"({"resources":{"coin":300, "rainbow":5, "iron":1, "stone":2, "reputation":2}})");
    const EventRecorder<messages::OpenBuyFieldExtentionMenuMessage> tapped;
    tapLand({-18, 184});
    ASSERT_TRUE(isOpen());
    stage.snap("land/missing-material");
    player.tap("buy_land_button");
    EXPECT_EQ(world().getNumberOfUnlockedExtentions(), 0);
    player.tapTwice("buy_reputation_button");
    // The label reads held/needed: 2 were held, 3 were missing and the purchase added 4.
    EXPECT_EQ(textOf("reputation_cost_count"), "6/5");
    wait(4);
    stage.snap("land/affordable");

    // A touch that closes the menu buys nothing, wherever it ends.
    const Vec2 button = stage.find("buy_land_button")->worldPosition();
    player.drag({200, button.y}, {button});
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(world().getNumberOfUnlockedExtentions(), 0);

    tapLand({-18, 194});
    player.tap("buy_land_button");
    EXPECT_FALSE(isOpen());
    ASSERT_EQ(tapped.count(), 2);
    EXPECT_FALSE(world().isExtentionUnlocked(tapped.events[0].extensionId));
    EXPECT_TRUE(world().isExtentionUnlocked(tapped.events[1].extensionId));

    tapLand({-18, 184});
    // The first purchase brought 300 coins down to 100, and the piece still locked now asks 510.
    EXPECT_EQ(textOf("coin_cost_count"), "100/510");
    expectSameFarmAfterLogin();
}

TEST_F(LandScenario, TheMenuStaysClosedWhenNoPriceIsLeft)
{
    start("full");
    dispatchEvent(messages::OpenBuyFieldExtentionMenuMessage{1});
    EXPECT_FALSE(isOpen());
}

} // namespace
