/*
 * Plays the order board the way a player does, tab by tab, and compares the screen with the
 * world's data and with the requests the test server received. A scenario starts a farm from JSON,
 * opens the board, taps nodes by name and lets game time pass between taps. Where double taps
 * matter, the server's answer is held back first, so that the later taps fall into the gap before
 * it. Event recorders are set up just ahead of the step whose events they count. The last scenario
 * shows a story dialogue at two screen widths.
 */
#include "core/events/EffectMessages.h"
#include "core/events/MenuMessages.h"
#include "core/events/QuestStateEvents.h"
#include "data/GameData.h"
#include "display/events/PopupMessages.h"
#include "display/ui/quests/LevelUpPopup.h"
#include "engine/widgets/ScrollView.h"
#include "gameplay/Gameplay.h"
#include "scenarios/quests/QuestBoardFixture.h"

namespace {

using namespace verdalune::display;
using namespace verdalune::display::ui;
using engine::Vec2;
using records::ClanQuestState;
using support::EventRecorder;

// A tap here closes the open menu or popup, or moves a story dialogue on. Because it would also
// close the board behind a popup, it shows whether a popup lets taps through.
constexpr Vec2 kBesideTheMenu{120, 330};

class QuestScenario : public support::QuestBoardFixture
{
protected:
    static int held(const std::string& product)
    {
        return world().getResourceCount(product, records::PRODUCT_COUNTING_METHOD::WITH_RECEIVED);
    }

    // The pause lets the tapped node's reaction play out before the next look at the screen. Steps
    // that must act at once call player.tap directly instead.
    void tapAndWait(const support::Player::Target& target, double seconds = 0.5)
    {
        player.tap(target);
        wait(seconds);
    }

    // Plays the platform's part: the code goes straight to the listener, as no real advert runs
    // here.
    void advertReports(int code)
    {
        platform::listener().adEvent(code);
        wait(1.2);
    }

    // Needs a farm that belongs to a clan; without one the tab is refused and the orders stay on
    // show.
    void openClanTab()
    {
        openBoard();
        tapAndWait("quest_clan_title");
    }
};

// With the answer to the first submission held back, the second tap and the tap on discard both
// arrive while it is still pending, and neither may have an effect.
TEST_F(QuestScenario, AnOrderIsPaidOnceHoweverOftenItIsTapped)
{
    startStocked(R"("level":8)");
    openBoard();
    stage.snap("quests/orders-ready");
    // Slot 0 belongs to row 1, since the story takes row 0. The order is copied because the slot
    // holds its successor by the time the reward is checked.
    const records::CurrentQuest order = world().getCurrentQuestSlot(0).quest;
    const auto coins = world().getCoin();
    const int stock = held(order.items[0].productId);

    holdAnswerTo("current_quest_submit");
    player.tapTwice(row(1).findByName("quest_submit_button"));
    player.tap(row(1).findByName("quest_discard_button"));
    // The stock covers whatever order comes next, so a new order shows itself by being ready to
    // submit.
    ASSERT_TRUE(waitFor([&] { return row(1).isReadyToSubmit(); })) << "the next order is open at once";
    // Lets the held answer arrive before the coins are compared, so that a reward paid a second
    // time by the answer would be noticed as well.
    settle();

    EXPECT_EQ(world().getCoin(), coins + order.coinReward);
    EXPECT_EQ(held(order.items[0].productId), stock - order.items[0].count);
    EXPECT_EQ(server.requests("current_quest_submit").size(), 1u);
    EXPECT_TRUE(server.requests("current_quest_discard").empty());
}

// With no server to wait for, coins and the next order have to come within the tap itself.
TEST_F(QuestScenario, WithoutAServerAnOrderIsReplacedAtOnce)
{
    startLocally();
    // Raises the new farm's level, and the popups this brings lie over the town hall until they
    // are closed.
    world().AddXp(200);
    wait(1.5);
    // Several levels may be gained at once. The limit of five taps ends the loop even if a popup
    // refuses to close, and the scenario then fails further on.
    for (int taps = 0; taps < 5 && sees("level_up_popup"); ++taps)
        tapAndWait(kBesideTheMenu, 1.2);
    openBoard();

    // There is no wait in the loop: the second round reads slot 0 right after the first
    // submission, so the replacement must already be in place.
    for (int order = 0; order < 2; ++order) {
        const records::CurrentQuest quest = world().getCurrentQuestSlot(0).quest;
        // Gives just what the order asks for, so the scenario works with whatever products the
        // order names.
        for (const records::QuestItem& item : quest.items)
            world().addResource(item.productId, item.count);
        const auto coins = world().getCoin();
        player.tap(row(1).findByName("quest_submit_button"));
        EXPECT_EQ(world().getCoin(), coins + quest.coinReward);
    }
}

// The row has to count received products along with the stock, and to update itself when the stock
// changes.
TEST_F(QuestScenario, ARowFollowsTheStockAndExplainsItsProducts)
{
    // 3 pieces of corn in stock and 2 received make 5, one short of the 6 the story quest wants.
    start("young", R"({"level":8, "storyQuest":4, "stock":{"crop_corn":3},
                       "received":[{"product":"crop_corn", "count":2}]})");
    openBoard();
    EXPECT_TRUE(reads("5/6"));
    EXPECT_FALSE(row(0).isReadyToSubmit());

    EventRecorder<messages::ShowProductInfoBoxMessage> shown;
    EventRecorder<messages::HIDE_PRODUCT_INFO_BOX> hidden;
    stage.snap("quests/orders-lacking");
    // Held down rather than tapped, because the info box stays up only as long as the finger does:
    // one message shows it, and the release hides it.
    player.press(row(0).findByName("crop_corn"));
    wait(0.4);
    stage.snap("quests/product-info");
    player.release();
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.events[0].productKey, "crop_corn");
    EXPECT_EQ(hidden.count(), 1);

    // The sixth piece turns 5/6 into 6/6. No wait follows, so the label and the button must change
    // along with the stock.
    world().addResource("crop_corn", 1);
    EXPECT_TRUE(reads("6/6"));
    EXPECT_TRUE(row(0).isReadyToSubmit());

    tapAndWait(stage.find("quest_menu")->findByName("help_button"));
    stage.snap("quests/help");
}

// Goes through the three ways out of the wait in turn: paying rainbow, watching an advert and
// sitting it out. Each begins with a fresh discard of the same row.
TEST_F(QuestScenario, ADiscardedOrderIsFollowedByAWaitThatCanBeSkipped)
{
    // Without a story quest, row 0 shows the message for the end of the story instead of an order.
    startStocked(R"("level":8, "storyQuest":null, "resources":{"rainbow":5})");
    openBoard();
    tapAndWait(row(1).findByName("quest_discard_button"));
    EXPECT_FALSE(row(1).isReadyToSubmit());
    EXPECT_TRUE(reads(kit::text("current_quest_cooldonw_message_min", 9)));
    EXPECT_TRUE(reads(kit::text("last_story_quest_meessage")));
    stage.snap("quests/cool-down");

    tapAndWait("quest_skip_button");
    stage.snap("quests/skip");
    // One skip costs 2, so 5 rainbow become 3. Had the second tap paid too, only 1 would be left.
    player.tapTwice("skip_rainbow_button");
    wait(1);
    EXPECT_EQ(world().getRainbow(), 3u);
    ASSERT_TRUE(row(1).isReadyToSubmit());

    tapAndWait(row(1).findByName("quest_discard_button"));
    tapAndWait("quest_skip_button");
    // The advert must be reported ready before the video button is tapped, and the wait ends only
    // with the later report that it was watched. The rainbow stays at 3 throughout.
    advertReports(platform::kAdvertReady);
    player.tap("skip_video_button");
    advertReports(platform::kAdvertWatched);
    EXPECT_EQ(world().getRainbow(), 3u);
    ASSERT_TRUE(row(1).isReadyToSubmit());

    tapAndWait(row(1).findByName("quest_discard_button"));
    // After ten minutes the order may still need a moment to appear, so up to one more minute is
    // allowed.
    wait(10 * kMinute);
    EXPECT_TRUE(stage.waitUntil([&] { return row(1).isReadyToSubmit(); }, kMinute));
}

// Rows scrolled out of the list still have a position on the screen. A tap there must not reach
// their buttons, and the hint has to lead the player to them.
TEST_F(QuestScenario, OrdersBelowTheListTakeNoTapsButAreHintedAt)
{
    startStocked(R"("level":10)");
    openBoard();
    wait(1);
    // The story's row comes first, so the last order's index equals the number of slots, not one
    // less.
    CurrentQuestSlot& last = row(world().getCurrentQuestSlotCount());
    ASSERT_TRUE(sees("ready_row_hint"));
    stage.snap("quests/ready-hint");

    const Node* button = row(3).findByName("quest_submit_button");
    // Guards the next step: if the button were visible, the tap would rightly submit the order and
    // prove nothing about clipping.
    ASSERT_FALSE(button->isUnclippedAt(kit::centreOf(*button)));
    tapAndWait(button);
    EXPECT_TRUE(server.requests("current_quest_submit").empty());

    // The tap on the hidden button lands outside the list and may have closed the board.
    if (!sees("quest_menu"))
        openBoard();
    // Each tap on the hint scrolls the list further, and 2.1 seconds let the scrolling come to
    // rest. Three taps must be enough to reach the end.
    for (int taps = 0; taps < 3 && sees("ready_row_hint"); ++taps)
        tapAndWait("ready_row_hint", 2.1);
    EXPECT_FALSE(sees("ready_row_hint"));
    EXPECT_TRUE(last.isUnclippedAt(last.worldPosition()));
}

// A refused tab answers with a floating text and leaves the orders where they are. The farm is the
// plain starting one, with no clan and too low a level for the daily quest.
TEST_F(QuestScenario, ClosedTabsSayWhy)
{
    start();
    openBoard();
    EventRecorder<messages::ShowOnScreenTextMessage> flashes;
    const engine::Rect board = stage.find("quest_menu")->cascadeBox();
    for (const char* tab : {"quest_global_title", "quest_clan_title", "quest_daily_title"}) {
        player.tap(tab);
        // The answer rises as it fades, over the board and never beyond it.
        for (int step = 0; step < 4; ++step) {
            // Measured anew at 0, 0.3, 0.6 and 0.9 seconds, because the text moves. Y grows
            // upwards, so maxY is the edge that a rising text would push over the top of the
            // board.
            const engine::Rect text = stage.find("on_screen_text")->cascadeBox();
            EXPECT_GE(text.x, board.x) << tab << " at step " << step;
            EXPECT_LE(text.maxX(), board.maxX()) << tab << " at step " << step;
            EXPECT_LE(text.maxY(), board.maxY()) << tab << " at step " << step;
            // The std::string makes this a comparison of characters; two plain char pointers would
            // be compared by address.
            if (step == 1 && tab == std::string("quest_clan_title"))
                stage.snap("quests/clan-tab-refused");
            wait(0.3);
        }
    }
    stage.snap("quests/tab-refused");

    // One text for each tab, in the order of the taps; a repeated or missing answer would shift
    // the indices below.
    ASSERT_EQ(flashes.count(), 3);
    EXPECT_EQ(flashes.events[0].text, kit::rawText("available_in_next_updata"));
    EXPECT_EQ(flashes.events[1].text, kit::rawText("clan_quest_unavailable"));
    EXPECT_EQ(flashes.events[2].text, kit::rawText("daily_quest_is_not_unlocked", 6));
    EXPECT_FALSE(stage.shown<CurrentQuestSlot>().empty());

    tapAndWait(kBesideTheMenu);
    EXPECT_FALSE(sees("quest_menu"));
}

// Submitting the story order sets off a chain: the level-up popup, then the dialogue of the next
// quest, then the new order in row 0. Each part waits for the one before it to end.
TEST_F(QuestScenario, AStoryQuestBringsALevelAndThenTheNextDialogue)
{
    // With 90 XP the farm is close enough to level 4 for this one quest to lift it there.
    startStocked(R"("level":3, "xp":90, "storyQuest":4)");
    EventRecorder<events::STORY_DIALOGS_FINISHED> dialogues;
    EventRecorder<events::LEVEL_UP_POPUP_CLOSED> popups;
    openBoard();
    tapAndWait("stroy_quest_submit_button", 2.2);
    ASSERT_EQ(world().getLevel(), 4);
    // The dialogue must not appear while the popup is still open.
    EXPECT_FALSE(sees("story_dialog"));
    stage.snap("quests/level-up");
    const std::vector<std::string> unlocked = stage.shown<LevelUpPopup>().at(0)->getItems();
    EXPECT_THAT(unlocked.front(), testing::HasSubstr("garden"));
    EXPECT_THAT(unlocked, testing::Contains(testing::HasSubstr("carrot")));
    // Corn must be missing from the list, which would not hold if the popup named products of
    // other levels too.
    EXPECT_THAT(unlocked, testing::Not(testing::Contains(testing::HasSubstr("corn"))));

    // The second tap may neither close the popup again nor skip the first line of the dialogue.
    // The first speaker, still on the left afterwards, shows that it did not.
    player.tapTwice(kBesideTheMenu);
    wait(1.5);
    EXPECT_EQ(popups.count(), 1);
    ASSERT_TRUE(sees("story_dialog"));
    EXPECT_LT(stage.find("speaker")->worldPosition().x, kit::screenCentre().x);
    stage.snap("quests/dialogue-first-speaker");

    tapAndWait(kBesideTheMenu);
    EXPECT_GT(stage.find("speaker")->worldPosition().x, kit::screenCentre().x);
    stage.snap("quests/dialogue-second-speaker");
    // Two lines make up this dialogue, and its end is announced only after the tap that follows
    // the second.
    EXPECT_EQ(dialogues.count(), 0);

    tapAndWait(kBesideTheMenu);
    EXPECT_EQ(dialogues.count(), 1);
    EXPECT_TRUE(sees("quest_menu")) << "no tap reached the menu behind";
    EXPECT_NE(row(0).findByName("factory_bakery_product_corn_bread"), nullptr);
}

// The end must be announced even when no line is shown, because the event is what tells the rest
// of the game that the dialogue is over. It comes a little later, not within the dispatch.
TEST_F(QuestScenario, ADialogueWithNothingToSayStillEnds)
{
    start();
    EventRecorder<events::STORY_DIALOGS_FINISHED> dialogues;
    dispatchEvent(events::StoryQuestStartedEvent{records::kNoStoryQuest});
    EXPECT_FALSE(sees("story_dialog"));
    wait(0.5);
    EXPECT_EQ(dialogues.count(), 1);
}

TEST_F(QuestScenario, ALineWithoutASpeakerHasNoPortrait)
{
    start();
    const auto& quest = verdalune::data::GameData::getInstance().getstoryQuests().at(0);
    // The catalogue hands out constant data, so the cast clears the name in place. This has to
    // happen before the event, which makes the dialogue read the quest.
    const_cast<std::string&>(quest.dialogues.at(0).character).clear();
    dispatchEvent(events::StoryQuestStartedEvent{quest.id});
    wait(0.5);
    // The portrait's node still exists but takes up no width. The second line then has its speaker
    // on the right as usual.
    EXPECT_EQ(stage.find("speaker")->size().width, 0);
    tapAndWait(kBesideTheMenu);
    EXPECT_GT(stage.find("speaker")->worldPosition().x, kit::screenCentre().x);
}

// The gift box and the text for a finished quest both follow a submission whose answer is held
// back, and a second tap in the meantime must not send another request.
TEST_F(QuestScenario, TheDailyQuestPaysOnceAndComesWithAGift)
{
    startStocked(R"("level":10)");
    openBoard();
    tapAndWait("quest_daily_title");
    stage.snap("quests/daily");

    holdAnswerTo("daily_quest_submit");
    player.tapTwice("daily_quest_submit_button");
    ASSERT_TRUE(waitFor([&] { return sees("gift_box") && reads(kit::text("daily_quest_done")); }));
    // Undoes what holdAnswerTo switched off, so the rest of the scenario runs with prompt answers
    // again.
    answersComeAtOnce = true;
    wait(2);
    stage.snap("quests/gift-box");
    EXPECT_EQ(server.requests("daily_quest_submit").size(), 1u);

    // The first tap opens the box. The second must not fall through to the board, which a tap at
    // this point would close.
    player.tapTwice(kBesideTheMenu);
    wait(0.7);
    EXPECT_FALSE(sees("gift_box"));
    EXPECT_TRUE(sees("quest_menu"));
    wait(4);
    stage.snap("quests/daily-done");
}

// The report comes with no menu open, so the box appears over the farm itself.
TEST_F(QuestScenario, AWatchedAdvertBringsAGiftBoxThatOpensOnce)
{
    start("grown");
    advertReports(platform::kAdvertWatched);
    ASSERT_TRUE(sees("gift_box"));

    EventRecorder<verdalune::core::events::effecte_messages::SpawnParicleSystemEvent> bursts;
    // The settings button lies under the box. Both taps have to be swallowed: one burst of
    // particles means it opened once, and the settings menu must stay shut.
    player.tapTwice("settings_button");
    wait(0.7);
    EXPECT_EQ(bursts.count(), 1);
    EXPECT_FALSE(sees("gift_box"));
    EXPECT_FALSE(sees("setting_menu"));
}

// Products run from right to left, four to a row: corn stands left of wheat, and the fifth, the
// apple, begins a lower row straight below wheat.
TEST_F(QuestScenario, ALongDailyQuestTakesTwoRowsFromTheRight)
{
    start("young", R"({"level":10, "dailyQuest":{"crop_wheat":5, "crop_corn":5, "crop_carrot":5, "crop_sugarcane":5,
                                                 "fruit_apple":5}})");
    openBoard();
    tapAndWait("quest_daily_title");
    stage.snap("quests/daily-two-rows");

    const auto placeOf = [&](const char* product) { return stage.find(product)->worldPosition(); };
    EXPECT_LT(placeOf("crop_corn").x, placeOf("crop_wheat").x);
    EXPECT_EQ(placeOf("fruit_apple").x, placeOf("crop_wheat").x);
    EXPECT_LT(placeOf("fruit_apple").y, placeOf("crop_sugarcane").y);
}

// Until the first quest has been fetched the state is NONE, and the tab then shows the same text
// as for a finished quest.
TEST_F(QuestScenario, TheDailyTabSaysTheQuestIsDoneUntilAnOpenOneArrives)
{
    startStocked(R"("level":10)");
    openBoard();
    holdAnswerTo("get_daily_quest");
    // Shorter than usual, so that the checks run before the held answer is in.
    tapAndWait("quest_daily_title", 0.2);
    ASSERT_EQ(world().getCurrentDailyQuest().state, records::DailyQuestState::NONE);
    EXPECT_TRUE(reads(kit::text("daily_quest_done")));
    EXPECT_FALSE(sees("daily_quest_submit_button"));

    EXPECT_TRUE(waitFor([&] { return world().getCurrentDailyQuest().state == records::DailyQuestState::OPEN; }));
    settle();
    EXPECT_FALSE(reads(kit::text("daily_quest_done")));
}

TEST_F(QuestScenario, AnExpiredDailyQuestIsNotSubmittedButReplaced)
{
    startStocked(R"("level":10)");
    openBoard();
    tapAndWait("quest_daily_title");
    const int firstExpiry = world().getCurrentDailyQuest().expireTime;

    holdAnswerTo("get_daily_quest");
    // A day takes the quest past its expiry while the tab stays open. The tap on submit must then
    // fetch a new quest, recognisable by its later expiry, and send no submission.
    wait(kDay);
    player.tap("daily_quest_submit_button");
    ASSERT_TRUE(waitFor([&] { return world().getCurrentDailyQuest().expireTime > firstExpiry; }));
    settle();
    EXPECT_TRUE(server.requests("daily_quest_submit").empty());
    EXPECT_TRUE(sees("daily_quest_submit_button"));
}

// Start and submit are two separate steps on the same tab, and the leader's own share goes out in
// a single request.
TEST_F(QuestScenario, ALeaderStartsTheClanQuestAndSendsTheirShare)
{
    startStocked(R"("level":10, "clan":{"role":"leader"})");
    openClanTab();
    stage.snap("quests/clan-start");
    tapAndWait("clan_quest_tab_start_button");
    stage.snap("quests/clan-share");
    tapAndWait("clan_quest_tab_submit_button", 3);
    EXPECT_TRUE(reads(kit::text("clan_quest_sent_title")));
    EXPECT_EQ(server.requests("submit_clan_quest").size(), 1u);
    stage.snap("quests/clan-sent");

    // The details button leaves the board for the clan's quest, so the menu has to close.
    EventRecorder<messages::GO_TO_CLAN_QUEST> journeys;
    tapAndWait("clan_quest_details_button");
    EXPECT_EQ(journeys.count(), 1);
    EXPECT_FALSE(sees("quest_menu"));
}

// Passing the end time does not finish a clan quest by itself; the cool-down begins only after the
// eggs are claimed.
TEST_F(QuestScenario, AnEndedClanQuestRunsOnUntilItsEggsAreClaimedAndThenCoolsDown)
{
    const auto& catalogue = verdalune::data::GameData::getInstance();
    startStocked(R"("level":10, "clan":{"role":"leader", "quest":true})");
    openClanTab();
    // The five neighbours do their part.
    wait(catalogue.getClanQuestTime() - 10 * kMinute);
    settle();
    wait(11 * kMinute);
    ASSERT_EQ(world().getClanData().questState, ClanQuestState::RUNNING);

    tapAndWait("clan_quest_details_button", 2);
    tapAndWait("clan_quest_claim_button", 2);
    tapAndWait({1000, 320});
    tapAndWait("clan_back_button", 2);
    // The board comes back on the clan tab it was left on, so the tab is not tapped again.
    openBoard();
    EventRecorder<messages::ShowOnScreenTextMessage> flashes;
    stage.snap("quests/clan-cool-down");
    player.tap("clan_quest_tab_grey_start_button");
    EXPECT_EQ(flashes.count(), 1);

    wait(catalogue.getClanQuestCooldownTime());
    // The start button has to return on the open board, without closing and opening it.
    EXPECT_TRUE(sees("clan_quest_tab_start_button"));
}

// The member may look at the tab but not start the quest. Once the clan is left, the board must
// fall back to the orders rather than reopen the clan tab.
TEST_F(QuestScenario, AMemberCannotStartTheClanQuestAndLosesItsTabWithTheClan)
{
    // The leader is added first, because the member's farm needs the id of a clan that already
    // exists.
    const auto leader = addPlayer("young", R"({"clan":{"name":"دشت لاله"}})");
    startStocked(R"("level":10, "clan":{"id":)" + std::to_string(leader.clanId) + "}");
    openClanTab();
    EXPECT_TRUE(reads(kit::text("clan_quest_menu_not_participated_bottom_title")));
    EXPECT_FALSE(sees("clan_quest_tab_start_button"));
    stage.snap("quests/clan-not-started");

    tapAndWait(kBesideTheMenu);
    verdalune::gameplay::Gameplay::getInstance().leaveClan();
    openBoard();
    EXPECT_FALSE(stage.shown<CurrentQuestSlot>().empty());
}

/// The parameter is the screen's width.
class DialogueShapeScenario : public testing::WithParamInterface<int>, public support::FarmScenario
{
protected:
    // The height stays at 640, so the parameter alone decides the shape of the screen.
    DialogueShapeScenario() : FarmScenario({GetParam(), 640}) {}

    // Checks the left and right edges only, as the width is what differs between the runs.
    void expectOnTheScreen(const char* name, int line) const
    {
        const engine::Rect box = stage.find(name)->cascadeBox();
        EXPECT_GE(box.x, 0) << name << " of line " << line;
        EXPECT_LE(box.maxX(), GetParam()) << name << " of line " << line;
    }
};

TEST_P(DialogueShapeScenario, BothSpeakersAndTheirWordsStayOnTheScreen)
{
    start();
    const auto& quest = verdalune::data::GameData::getInstance().getstoryQuests().at(0);
    dispatchEvent(events::StoryQuestStartedEvent{quest.id});
    // The first line has its speaker on the left and the second on the right, so two lines test
    // both edges. The tap at the end of each round moves the dialogue on.
    for (int line = 0; line < 2; ++line) {
        wait(0.5);
        expectOnTheScreen("dialog_box", line);
        expectOnTheScreen("speaker", line);
        stage.snap("shapes/dialogue-" + std::to_string(GetParam()) + "-" + std::to_string(line));
        player.tap("story_dialog");
    }
}

// At a height of 640 these widths give about 4:3 and 20:9, a squarish and a very long screen.
INSTANTIATE_TEST_SUITE_P(Displays, DialogueShapeScenario, testing::Values(853, 1422));

} // namespace
