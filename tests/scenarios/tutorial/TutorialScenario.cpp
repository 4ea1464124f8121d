/*
 * Plays the tutorial from its first dialogue to the name dialog, and checks which step follows
 * when the player obeys, blunders, waits, runs out of rainbow or leaves. The fixture adds the
 * analytics milestones, the store's replies and a way of playing with an empty purse to the
 * inherited player. Most tests play to a step, do something unusual, let the game settle with
 * stepAfterALook and compare the step number. playUntil throws when a step does not give way, so
 * tests that expect steps to fall back use loops of their own with a limit on the rounds.
 */
#include "core/events/MenuMessages.h"
#include "data/GameData.h"
#include "display/ui/kit/Nodes.h"
#include "display/ui/widgets/YesNoDialog.h"
#include "engine/widgets/EditBox.h"
#include "scenarios/tutorial/TutorialPlayer.h"

#include <random>
#include <set>

namespace {

using namespace verdalune::core::events;
using engine::Vec2;
using support::TutorialPlayer;
using verdalune::gameplay::CommonDataTypes::GardenState;
using verdalune::gameplay::CommonDataTypes::PRODUCT_COUNTING_METHOD;

constexpr const char* kSickle = "crop_harvest_menu_hand";
constexpr const char* kSkipButton = "crop_progress_menu_rainbow_button";
constexpr const char* kWheat = "crop_menu_wheat_icon";
/// A lesson's loop starts as its step is set up; its hand reaches the first target after about two seconds.
constexpr double kLessonGestureSeconds = 1.1;
// Comes on top of the first wait, so the second picture is taken 2.2 seconds after the hook began.
constexpr double kLessonButtonSeconds = 1.1;

// Compared letter for letter with the events that the game sends. Odd forms such as plant6Weats
// are part of those names, so changing them here alone would break the comparison.
const std::vector<std::string> kMilestones{"selectFarmToPlant",
                                           "dragWheatAndPlant",
                                           "openSkipGrowTimeMenu",
                                           "pressSkipGrowTimeRainbowButton",
                                           "confirmSkipGrowTime",
                                           "openHarvestMenu",
                                           "harvestOneCrop",
                                           "openQuestMenu",
                                           "submitFirstQuest",
                                           "openQuestMenu2",
                                           "howToSubmitQuest",
                                           "selectFarmToPlant6Wheats",
                                           "plant6Weats",
                                           "openShopMenuForBakery",
                                           "buyBakery",
                                           "openBakeryBuildSkipMenu",
                                           "SkipBakeryBuildTime",
                                           "claimBakery",
                                           "openBakeryFactoryMenu",
                                           "startBakeryProduction",
                                           "skipBakeryProductionTime",
                                           "claimFirstBakeryProduct",
                                           "selectFarmToHarvest6",
                                           "harvest6",
                                           "openQuestMenu3",
                                           "submitSecondQuest",
                                           "openShopMenuForChickenCoop",
                                           "selectAnimalTabInShopMenu",
                                           "buyChickenCoop",
                                           "openShopMenuForChicken",
                                           "buyChicken",
                                           "openShopMenuForFoodFactory",
                                           "buyFoodFactory",
                                           "openFoodFactoryBuildSkipMenu",
                                           "skipFoodFactoryBuildTime",
                                           "claimFoodFactory",
                                           "openFoodFactoryMenu",
                                           "startFoodFactoryProduction",
                                           "skipFoodFactoryProductionTime",
                                           "claimFirstFoodFactoryProduct",
                                           "selectChickenCoop",
                                           "dragAndFeedAnimal"};

// Gives the raw input, for what the player's gestures do not cover here: a second finger, the
// wheel, and a finger lifted without anything around it.
engine::Input& input()
{
    return engine::Director::instance().input();
}

class TutorialScenario : public TutorialPlayer
{
protected:
    explicit TutorialScenario(engine::Size frameSize = {1138, 640}) : TutorialPlayer(frameSize) {}

    // Keeps the events that begin with the prefix, in the order sent, and cuts the prefix off;
    // other events are passed over.
    std::vector<std::string> milestones() const
    {
        const std::string prefix = "tutorial_";
        std::vector<std::string> names;
        for (const std::string& event : device.analyticsEvents) {
            if (event.starts_with(prefix))
                names.push_back(event.substr(prefix.size()));
        }
        return names;
    }

    /// Each milestone once, in the order first reached: a step that was played again counts once.
    std::vector<std::string> milestonesOnce() const
    {
        std::vector<std::string> names = milestones();
        // Drops a name that equals its neighbour, so a, b, b, c becomes a, b, c. Equal names with
        // another between them both stay.
        names.erase(std::ranges::unique(names).begin(), names.end());
        return names;
    }

    /// The store sells the rainbow shop's first package and the game is granted it, as after a tap on its tile.
    const verdalune::data::RainbowPackage& buyTheFirstRainbowPackage()
    {
        const verdalune::data::RainbowPackage& package =
            verdalune::data::GameData::getInstance().getRainbowPackages().at(0);
        // The purchase has to be settled before its consumption is reported, in the order in which
        // a store does it. The package is returned so that the caller can compare the purse with
        // its rainbowCount.
        platform::listener().purchaseCompleted(package.sku, "order", "token");
        settle();
        platform::listener().consumptionCompleted(package.sku, "", "");
        settle();
        return package;
    }

    /// A new farm whose purse holds no rainbow, with its opening dialogue read.
    void startWithoutRainbow()
    {
        // Repeats what begin does after its start, because begin always starts a new player with
        // the usual purse.
        start("new", R"({"resources":{"rainbow":0}})");
        readDialogue();
        look();
    }

    int stepAfterALook()
    {
        look();
        return step();
    }

    bool cameraPans()
    {
        // Leaves the camera where the drag has brought it, so a test in which it pans cannot count
        // on the old position.
        const Vec2 before = camera().position();
        player.drag({700, 450}, {{600, 400}});
        return camera().position() != before;
    }

    bool backKeyAsksToQuit()
    {
        // Where the answer is yes the dialog stays open, so such a check belongs at the end of a
        // test.
        player.pressKey(engine::Key::BACK);
        return !stage.shown<verdalune::display::ui::YesNoDialog>().empty();
    }

    /// Plays on with an empty purse until that step is set up: presses Escape at each step, says no to every offer of
    /// rainbow and sits out what it cannot pay for. Gives the steps at which rainbow was offered.
    std::set<int> playWithoutRainbowUntil(int number)
    {
        std::set<int> offers;
        // Unlike playUntil this bears a step that stays or falls back, but for 150 rounds at most;
        // the check at the end reports when they did not suffice.
        for (int round = 0; round < 150 && step() != number; ++round) {
            const int before = step();
            EXPECT_FALSE(backKeyAsksToQuit()) << "at step " << before;
            obey();
            look();
            // The offer is noted under the step that was obeyed, since the step may have changed
            // by now. In a set, a step that offers twice counts once.
            if (shows("no_button")) {
                offers.insert(before);
                player.tap("no_button");
                look();
            }
            // Nothing has moved, so a timer must be running: two minutes of waiting stand in for
            // the skip that cannot be paid.
            if (step() == before) {
                wait(2 * kMinute);
                look();
            }
        }
        EXPECT_EQ(step(), number);
        return offers;
    }
};

struct Screen
{
    const char* name;
    float width;
};

// GoogleTest prints a parameter with this operator; without it a failure would show the bytes of
// the struct.
std::ostream& operator<<(std::ostream& stream, const Screen& screen)
{
    return stream << screen.name;
}

class WholeTutorialScenario : public TutorialScenario, public testing::WithParamInterface<Screen>
{
protected:
    WholeTutorialScenario() : TutorialScenario({GetParam().width, 640}) {}

    // Each screen has a folder of its own, or the three runs would overwrite each other's
    // pictures.
    void snap(const std::string& name) { stage.snap(std::string("tutorial/") + GetParam().name + "/" + name); }
};

TEST_P(WholeTutorialScenario, ANewcomerFollowsTheArrowToTheNameDialog)
{
    std::vector<int> steps;
    atEachStep = [&] {
        // The hook runs twice for a step whose arrow came late. The repeat is not counted as a
        // step, and its picture gets another name: 28 and then 28-again.
        const bool isRepeated = !steps.empty() && steps.back() == step();
        if (!isRepeated)
            steps.push_back(step());
        // Pads single digits, so step 7 becomes 07 and the pictures sort in the order of play.
        const std::string name = (step() < 10 ? "0" : "") + std::to_string(step()) + (isRepeated ? "-again" : "");
        if (shows("tutorial_lesson")) {
            // The hand is on its way to the first target, and later the button has woken.
            wait(kLessonGestureSeconds);
            snap(name);
            wait(kLessonButtonSeconds);
            return snap(name + "-ready");
        }
        snap(name);
    };
    begin();
    playUntil(kEnd);
    snap("name");

    // The steps are numbered from 1 to 50, so this says that none was skipped and none fell back.
    EXPECT_EQ(std::ssize(steps), kLastStep);
    EXPECT_EQ(milestones(), kMilestones);
    // Five are left when each skip is paid for. The patient player further down keeps ten.
    EXPECT_EQ(world().getRainbow(), 5);
    ASSERT_TRUE(shows("name_dialog"));

    // The server has kept up, and the tutorial does not come back.
    const unsigned xp = world().getXp();
    restart();
    // In an unfinished tutorial this event starts step 1, so sending it tries whether the finished
    // one really stays away.
    dispatchEvent(gameplay_events::STORY_DIALOGS_FINISHED{});
    EXPECT_EQ(world().getXp(), xp);
    EXPECT_EQ(step(), kEnd);
}

// With a height of 640 the widths give 1138 / 640 = 1.78, 960 / 640 = 1.5 and 1422 / 640 = 2.22.
INSTANTIATE_TEST_SUITE_P(Screens, WholeTutorialScenario,
                         testing::Values(Screen{"16x9", 1138}, Screen{"3x2", 960}, Screen{"20x9", 1422}));

TEST_F(TutorialScenario, OnlyTheTargetAnswersAndOnlyToTheFirstFinger)
{
    begin();
    // None of the touches up to the interruption may count: they hit another button or building,
    // turn the wheel, or come from a second finger.
    player.tap("shop_menu_button");
    player.tap(on(building("item_special_town_hall")));
    input().wheelTurned(aim(), 1.2f);
    // Finger 1 goes down first and stays down, which makes the tap on the target the second
    // finger's. The interruption then ends all touches, so that the following checks start without
    // one.
    input().touchBegan(1, {100, 300});
    player.tap(aim());
    player.interrupt();
    EXPECT_EQ(stepAfterALook(), 1);
    EXPECT_FALSE(shows("quest_menu") || shows("bakery_shop_item"));
    // The wheel turned over the target has not zoomed the map.
    EXPECT_EQ(camera().scaleX(), 1);
    EXPECT_FALSE(cameraPans());
    EXPECT_FALSE(backKeyAsksToQuit());

    // A long press moves nothing and counts as a tap.
    player.hold(aim(), 2);
    ASSERT_EQ(stepAfterALook(), 2);

    // A lesson is not over before it has been seen, and then only by its button.
    player.tap("tutorial_got_it_button");
    // By now the button is awake, so it is the place of the tap and not the time that leaves the
    // lesson standing.
    wait(3);
    player.tap({100, 300});
    EXPECT_EQ(stepAfterALook(), 2);
}

TEST_F(TutorialScenario, WhatGoesWrongIsTriedAgain)
{
    // The blunder stands outside playUntil, which would throw at a step back. The next call plays
    // on from wherever the blunder led, so the steps in the list below must not go down.
    const auto expectRetry = [this](int from, int to, const std::function<void()>& blunder) {
        playUntil(from);
        blunder();
        EXPECT_EQ(stepAfterALook(), to) << "from step " << from;
    };
    const auto dropOnTownHall = [this] { dragFromShop(on(building("item_special_town_hall"))); };
    // Moves the finger by a single unit and lifts it, which is no plain tap and reaches no garden
    // either. The touches go through input() after the press, to keep the move this small.
    const auto twitch = [this] {
        const Vec2 sickle = support::Player::Target(kSickle).on(stage);
        player.press(sickle);
        input().touchMoved(0, sickle + Vec2(1, 0));
        input().touchEnded(0, sickle + Vec2(1, 0));
    };

    begin();
    expectRetry(3, 3, [&] { player.drag(kWheat, {{900, 400}}); });
    // The first press is forgotten after 1.5 seconds without the second, and step 5 asks for it
    // again.
    expectRetry(6, 5, [&] { wait(1.5); });
    // A tap on the sickle leaves its menu open and the step as it is. Dragging it to an empty spot
    // costs the menu, so the next line expects 7, where the garden is tapped again.
    expectRetry(9, 9, [&] { player.tap(kSickle); });
    expectRetry(9, 7, [&] { player.drag(kSickle, {{200, 400}}); });
    expectRetry(9, 7, twitch);
    // Sows one garden where the step wants six, so the tutorial goes back to have the rest sown.
    expectRetry(17, 15, [&] { player.drag(kWheat, {gardens().front()}); });
    expectRetry(19, 19, [&] { player.fling(aim(), aim() + Vec2(0, 250)); });
    // The town hall's ground is taken, so nothing is bought and the player is sent back to an
    // earlier step of opening the shop.
    expectRetry(19, 18, dropOnTownHall);
    expectRetry(30, 28, [&] { player.drag(kSickle, {gardens().front()}); });
    expectRetry(36, 34, dropOnTownHall);
    expectRetry(38, 37, dropOnTownHall);
    expectRetry(40, 39, dropOnTownHall);
    playUntil(kEnd);

    // Once the farm has a name, the game is the player's.
    player.tap(stage.shown<engine::EditBox>().at(0));
    player.type("Golestan");
    player.pressKey(engine::Key::ENTER);
    player.tap("ok_button_label");
    look();
    EXPECT_EQ(world().getPlayerName(), "Golestan");
    EXPECT_TRUE(cameraPans());
    EXPECT_TRUE(backKeyAsksToQuit());
}

TEST_F(TutorialScenario, APatientPlayerSpendsNoRainbow)
{
    // Ten minutes outlast the timers of these steps. Where the wait itself does the job the
    // tutorial moves on by one, without any skip being paid.
    const auto expectWaitingLeads = [this](int from, int to) {
        playUntil(from);
        wait(10 * kMinute);
        EXPECT_EQ(stepAfterALook(), to) << "from step " << from;
    };
    begin();

    // The wheat ripens under the finger that sowed it.
    playUntil(3);
    player.press(kWheat);
    player.moveTo(gardens().front());
    // The finger has sown the garden and rests on it until the wheat is ripe. On release the
    // tutorial passes over the steps about skipping the growth and asks for the harvest at 7.
    wait(2 * kMinute);
    player.release();
    EXPECT_EQ(stepAfterALook(), 7);

    // The tap that was to show the builders' progress opens the bakery.
    expectWaitingLeads(20, 20);
    // The bakery is finished but step 20 still waits for its tap. That one tap then leads to 23,
    // past the skip at 21 and the claim at 22.
    obey();
    EXPECT_EQ(stepAfterALook(), 23);

    expectWaitingLeads(26, 27);
    expectWaitingLeads(42, 43);
    expectWaitingLeads(46, 47);
    playUntil(kEnd);
    // The milestones of the steps passed over are reported as well, so the list is the same as for
    // a player who skipped.
    EXPECT_EQ(milestones(), kMilestones);
    EXPECT_EQ(world().getRainbow(), 10);
}

TEST_F(TutorialScenario, TheArrowFindsAMenuThatOpensOnASlowFrame)
{
    begin();
    playUntil(44);
    const Vec2 mill = aim();
    player.press(mill);
    // The finger is lifted through input(), and the menu then gets one long frame of 0.15 seconds.
    // The arrow has to point at where the icon stands afterwards, not where it stood during the
    // opening.
    input().touchEnded(0, mill);
    stage.step(0.15f);
    ASSERT_EQ(stepAfterALook(), 45);
    EXPECT_TRUE(stage.find("factory_menu_chicken_feed_icon")->cascadeBox().contains(aim()));
}

TEST_F(TutorialScenario, WheatHiddenBehindTheBakeryCanStillBeReaped)
{
    // Must be set before step 19, at which the bakery is placed.
    bakerySite = {-7, 182};
    begin();
    playUntil(28);
    // Confirms the premise that the bakery takes a touch at this cell. A 4 by 4 building at
    // exactly (-7, 182) ends at x -4 and y 185, so the cell lies just beyond its ground and is
    // hidden by its picture.
    const engine::Ref<engine::Touch> finger = engine::create<engine::Touch>(0, on(Cell{-4, 186}));
    ASSERT_TRUE(building("item_factory_bakery").isTouched(*finger));
    playUntil(31);
    // No crop is left growing or standing, so the hidden garden was harvested with the others.
    EXPECT_TRUE(world().getProcessingResources().empty());
}

TEST_F(TutorialScenario, WheatThatWitheredWhileTheGameWasAwayIsRevivedForTheSecondQuest)
{
    constexpr const char* kWand = "crop_harvest_menu_wand";
    begin();
    playUntil(23);
    // By step 23 the six wheats are sown, and 26 hours are enough for them to ripen and wither.
    wait(kDay + 2 * kHour);
    playUntil(30);
    ASSERT_TRUE(shows(kWand));
    stage.snap("tutorial/30-withered");

    // The sickle leaves the withered wheat where it stands.
    player.drag(kSickle, gardens());
    ASSERT_EQ(stepAfterALook(), 28);
    EXPECT_EQ(std::ssize(world().getProcessingResources()), 6);

    // playUntil cannot be used, since the steps fall back to 28 between the revivals. Each drag of
    // the wand revives a single garden, the one nearest to the last tap; once the wand is gone,
    // obey reaps.
    for (int round = 0; round < 60 && step() != 31; ++round) {
        if (step() == 30 && shows(kWand))
            player.drag(kWand, {gardens().front()});
        else
            obey();
        look();
    }
    ASSERT_EQ(step(), 31);
    EXPECT_EQ(world().getResourceCount("crop_wheat", PRODUCT_COUNTING_METHOD::PRIMARY_ONLY), 13);

    // The revivals took the rainbow for the food factory's skips, so its waits are sat out.
    for (const int skip : {42, 46}) {
        playUntil(skip);
        wait(10 * kMinute);
    }
    playUntil(kEnd);
    EXPECT_TRUE(shows("name_dialog"));
}

TEST_F(TutorialScenario, APlayerWithoutRainbowAnswersEachOfferAndWaitsOutEverySkip)
{
    startWithoutRainbow();

    // A yes leads to the rainbow shop, which the player may leave again; the hint keeps out of the way meanwhile.
    playWithoutRainbowUntil(6);
    // With an empty purse the confirmed skip turns into an offer to buy rainbow.
    player.tapTwice("crop_progress_menu_rainbow_button");
    look();
    ASSERT_TRUE(shows("yes_button"));
    stage.snap("tutorial/no-rainbow-offer");
    EXPECT_FALSE(shows("tutorial_arrow") || shows("tutorial_panel"));
    player.tap("yes_button");
    look();
    ASSERT_TRUE(shows("rainbow_shop_menu"));
    // Looked up within the shop, because other windows have a button of the same name.
    player.tap(support::Player::Target(stage.find("rainbow_shop_menu")->findByName("close_button")));
    look();
    EXPECT_FALSE(shows("rainbow_shop_menu"));
    EXPECT_TRUE(shows("tutorial_arrow"));

    // The offer at step 6 was answered by hand above. Left are the bakery's building at 21 and its
    // bread at 26, and the food factory's building at 42 and its feed at 46.
    EXPECT_EQ(playWithoutRainbowUntil(kEnd), (std::set<int>{21, 26, 42, 46}));
    // The refused confirmation went back to the first press, once.
    EXPECT_EQ(std::ranges::count(milestones(), "pressSkipGrowTimeRainbowButton"), 2);
    EXPECT_EQ(milestonesOnce(), kMilestones);
    EXPECT_EQ(world().getRainbow(), 0);
    EXPECT_TRUE(shows("name_dialog"));
}

TEST_F(TutorialScenario, RainbowBoughtAtAnOfferPaysForNoSkip)
{
    startWithoutRainbow();

    // At the bakery's skip the player says yes, and the store's package arrives while the rainbow shop is open.
    playWithoutRainbowUntil(21);
    player.tapTwice("crop_progress_menu_rainbow_button");
    look();
    player.tap("yes_button");
    look();
    ASSERT_TRUE(shows("rainbow_shop_menu"));
    const verdalune::data::RainbowPackage& package = buyTheFirstRainbowPackage();
    // The purse was empty, so it must now hold exactly the package, with nothing taken for the
    // skip that had been asked for.
    ASSERT_EQ(world().getRainbow(), static_cast<unsigned>(package.rainbowCount));
    player.tap(verdalune::display::ui::kit::screenCentre());
    player.tap(support::Player::Target(stage.find("rainbow_shop_menu")->findByName("close_button")));
    look();
    EXPECT_EQ(step(), 21) << "the bakery is still being built";

    // The bakery's menu is opened again where the arrow leads, and the skips are paid from the package.
    EXPECT_EQ(playWithoutRainbowUntil(kEnd), std::set<int>{});
    EXPECT_EQ(milestonesOnce(), kMilestones);
    // Something has been spent, so the skips were paid and not sat out.
    EXPECT_LT(world().getRainbow(), static_cast<unsigned>(package.rainbowCount));
    EXPECT_TRUE(shows("name_dialog"));
}

TEST_F(TutorialScenario, AMenuClosedByAnOfferOfRainbowIsOpenedAgainWhereTheArrowLeads)
{
    // A garden under the arrow must be the growing one.
    const auto isUnderArrow = [this](const char* itemKey) {
        // Asks the ground which building a touch at the arrow would reach, so where pictures
        // overlap the answer is the one that a real tap gets. It is null where there is none. All
        // gardens share one item key, hence the further check of the garden's state.
        const engine::Ref<engine::Touch> finger = engine::create<engine::Touch>(0, aim());
        const GroundBuilding* touched = ground().getTouchedBuilding(*finger);
        return touched && touched->isItem(itemKey) &&
               (!touched->isItem("item_special_garden") ||
                world().getGardenState(touched->instanceId, device.now()) == GardenState::GROWING);
    };
    const auto isArrowOn = [this](const char* name) {
        // The order matters: shows covers a name that is not found, so find is followed only when
        // there is a node.
        return shows(name) && stage.find(name)->cascadeBox().contains(aim());
    };
    // A failed ASSERT leaves only this lambda, and the test goes on with its next line.
    const auto answer = [this](const char* button) {
        look();
        ASSERT_TRUE(shows(button));
        player.tap(button);
        look();
    };
    startWithoutRainbow();

    // A no at the wheat's confirmation leads back to its first press, by way of the garden.
    playWithoutRainbowUntil(6);
    // Presses the button for the second time, which with an empty purse brings up the offer.
    obey();
    answer("no_button");
    ASSERT_FALSE(shows(kSkipButton));
    EXPECT_EQ(step(), 5);
    EXPECT_TRUE(isUnderArrow("item_special_garden"));
    player.tap(aim());
    // The tap on the garden has only opened the menu again. The step is still 5, and the arrow has
    // moved from the garden to the button.
    look();
    EXPECT_EQ(step(), 5);
    EXPECT_TRUE(isArrowOn(kSkipButton));
    // The wheat ripens during this minute, so the tutorial goes on to the harvest although nothing
    // was paid.
    wait(kMinute);
    EXPECT_EQ(stepAfterALook(), 7);

    // A no at the bakery's site.
    playWithoutRainbowUntil(21);
    obey();
    answer("no_button");
    EXPECT_EQ(step(), 21);
    EXPECT_TRUE(isUnderArrow("item_factory_bakery"));
    stage.snap("tutorial/offer-refused-site");
    player.tap(aim());
    look();
    EXPECT_TRUE(isArrowOn(kSkipButton));

    // A yes at the first loaf, and rainbow bought; the player pays for the skip by his own taps.
    playWithoutRainbowUntil(26);
    obey();
    answer("yes_button");
    ASSERT_TRUE(shows("rainbow_shop_menu"));
    const verdalune::data::RainbowPackage& package = buyTheFirstRainbowPackage();
    player.tap(verdalune::display::ui::kit::screenCentre());
    player.tap(support::Player::Target(stage.find("rainbow_shop_menu")->findByName("close_button")));
    look();
    // The purchase alone finishes nothing: the step stays at 26 until the player has opened the
    // menu and pressed the icon twice.
    EXPECT_EQ(step(), 26);
    EXPECT_TRUE(isUnderArrow("item_factory_bakery"));
    player.tap(aim());
    look();
    constexpr const char* kBread = "factory_menu_bread_icon_in_progress";
    EXPECT_TRUE(isArrowOn(kBread));
    player.tapTwice(kBread);
    EXPECT_EQ(stepAfterALook(), 27);
    EXPECT_LT(world().getRainbow(), static_cast<unsigned>(package.rainbowCount));
}

struct Withering
{
    const char* name;
    // The step at which the farm is left alone for 26 hours: at 7 one wheat has been sown, at 23
    // all six.
    int atStep;
    // What is in the purse at the start. Eight do not suffice to revive six wheats.
    int rainbow;
};

std::ostream& operator<<(std::ostream& stream, const Withering& withering)
{
    return stream << withering.name;
}

class WitheringTutorialScenario : public TutorialScenario, public testing::WithParamInterface<Withering>
{};

TEST_P(WitheringTutorialScenario, WheatThatWitheredBeyondTheRainbowHandsTheGameOver)
{
    start("new", R"({"resources":{"rainbow":)" + std::to_string(GetParam().rainbow) + "}}");
    readDialogue();
    look();
    playWithoutRainbowUntil(GetParam().atStep);
    // Long enough to wither the wheat, which this purse cannot revive. The tutorial then has to
    // end by itself, since it could never get its harvest.
    wait(kDay + 2 * kHour);

    // The wheat stands withered, and the farm is the player's.
    playWithoutRainbowUntil(kEnd);
    EXPECT_FALSE(world().getProcessingResources().empty());
    ASSERT_TRUE(shows("name_dialog"));
    player.tap(stage.shown<engine::EditBox>().at(0));
    player.type("Golestan");
    player.pressKey(engine::Key::ENTER);
    player.tap("ok_button_label");
    look();
    EXPECT_TRUE(cameraPans());
    EXPECT_TRUE(backKeyAsksToQuit());
}

INSTANTIATE_TEST_SUITE_P(Purses, WitheringTutorialScenario,
                         testing::Values(Withering{"FirstWheatWithoutRainbow", 7, 0},
                                         Withering{"SixWheatsWithoutRainbow", 23, 0},
                                         Withering{"SixWheatsWithTooLittleRainbow", 23, 8}));

TEST_F(TutorialScenario, TheEndOfADialogueStartsStepOneAgainUntilStepOneIsOver)
{
    begin();
    // Sent during step 1, the event takes the arrow away at once and sets the same step up anew,
    // so the arrow is back after a look. During step 2 it changes nothing.
    dispatchEvent(gameplay_events::STORY_DIALOGS_FINISHED{});
    EXPECT_FALSE(shows("tutorial_arrow"));
    EXPECT_EQ(stepAfterALook(), 1);
    EXPECT_TRUE(shows("tutorial_arrow"));

    player.tap(aim());
    ASSERT_EQ(stepAfterALook(), 2);
    dispatchEvent(gameplay_events::STORY_DIALOGS_FINISHED{});
    EXPECT_EQ(stepAfterALook(), 2);
    EXPECT_TRUE(shows("tutorial_lesson"));
}

TEST_F(TutorialScenario, OnlyTheSecondQuestIsAlsoHandedInByTheEndOfItsDialogue)
{
    begin();
    playUntil(11);
    // At step 11 the end of a dialogue is ignored. At 32 the same event counts as handing the
    // quest in and leads to 33.
    dispatchEvent(gameplay_events::STORY_DIALOGS_FINISHED{});
    EXPECT_EQ(stepAfterALook(), 11);
    playUntil(32);
    dispatchEvent(gameplay_events::STORY_DIALOGS_FINISHED{});
    EXPECT_EQ(stepAfterALook(), 33);
}

TEST_F(TutorialScenario, ASecondFingerThatLiftsEndsTheSowingOfTheFirst)
{
    begin();
    playUntil(3);
    player.press(kWheat);
    player.moveTo(gardens().front());
    ASSERT_EQ(world().getProcessingResources().size(), 1u);
    input().touchBegan(1, {100, 300});
    // The lifting of the second finger completes the step while the first still holds the wheat.
    // The first is released only after the check, so that it cannot be what ended the sowing.
    input().touchEnded(1, {100, 300});
    EXPECT_EQ(stepAfterALook(), 4);
    player.release();
}

struct Pointing
{
    int step;
    const char* itemKey;
    /// Where the camera brings the building's middle; none for a step that leaves the camera.
    std::optional<float> height;
    /// How far above the building's middle the arrow's tip stands.
    float arrowRise;
};

std::ostream& operator<<(std::ostream& stream, const Pointing& pointing)
{
    return stream << "step " << pointing.step;
}

class PointingTutorialScenario : public TutorialScenario, public testing::WithParamInterface<Pointing>
{};

// Where a player taps depends on these; the whole tutorial shows that a tap there reaches the building.
TEST_P(PointingTutorialScenario, TheArrowStandsWhereTheStepPutsIt)
{
    const Pointing& pointing = GetParam();
    begin();
    playUntil(pointing.step);
    // At this step the arrow appears only when the wheat is ripe, which a minute brings about.
    if (pointing.step == 28 && !shows("tutorial_arrow")) {
        wait(kMinute);
        look();
    }
    const GroundBuilding* target = nullptr;
    // Takes the first building of the wanted kind in the order of the ids. A garden must also be
    // ripe, that is neither empty nor growing. The key is compared as a std::string, since two
    // char pointers would be compared by address.
    for (const unsigned id : world().getAllBuildingIds()) {
        const GroundBuilding* candidate = ground().getBuildingGraphics(id);
        const bool isRipe = world().getGardenState(id, device.now()) != GardenState::EMPTY &&
                            world().getGardenState(id, device.now()) != GardenState::GROWING;
        if (!target && candidate->isItem(pointing.itemKey) &&
            (pointing.itemKey != std::string("item_special_garden") || isRipe))
            target = candidate;
    }
    ASSERT_TRUE(target);
    const Vec2 middle = target->worldCentre();
    // Step 7 has no height because the camera stays where it was; then only the arrow's place
    // above the building is checked.
    if (pointing.height) {
        EXPECT_NEAR(middle.x, verdalune::display::ui::kit::screenCentre().x, 1);
        EXPECT_NEAR(middle.y, *pointing.height, 1);
    }
    const Vec2 tip = stage.find("tutorial_arrow")->worldPosition();
    EXPECT_NEAR(tip.x, middle.x, 1);
    EXPECT_NEAR(tip.y, middle.y + pointing.arrowRise, 1);
}

// At step 22, for instance, the bakery's middle comes to a height of 150 and the arrow's tip to
// 150 + 65 = 215.
INSTANTIATE_TEST_SUITE_P(Steps, PointingTutorialScenario,
                         testing::Values(Pointing{7, "item_special_garden", std::nullopt, 50},
                                         Pointing{22, "item_factory_bakery", 150, 65},
                                         Pointing{28, "item_special_garden", 150, 25},
                                         Pointing{48, "item_animal_chicken_coop", 100, 85}));

TEST_F(TutorialScenario, WhileTheWheatGrowsTheCameraWatchesTheGardenSownLast)
{
    begin();
    playUntil(28);
    ASSERT_FALSE(shows("tutorial_arrow"));
    // Each growing garden replaces the one before, so what remains is the last in the order of the
    // ids.
    const GroundBuilding* last = nullptr;
    for (const unsigned id : world().getAllBuildingIds()) {
        if (world().getGardenState(id, device.now()) == GardenState::GROWING)
            last = ground().getBuildingGraphics(id);
    }
    ASSERT_TRUE(last);
    EXPECT_NEAR(last->worldCentre().x, verdalune::display::ui::kit::screenCentre().x, 1);
    EXPECT_NEAR(last->worldCentre().y, 150, 1);
}

TEST_F(TutorialScenario, AMissingBuildingIsReportedAndEndsIt)
{
    begin();
    playUntil(9);
    world().removeBuilding(building("item_special_town_hall").instanceId);
    // Taken before the step is obeyed, so that the tutorial asked afterwards is the one that lost
    // its building.
    const engine::Ref<GameScene> scene = dynamic_cast<GameScene*>(&stage.scene());
    obey();
    look();
    EXPECT_FALSE(scene->getTutorial().isRunning());
    // Exactly one report is expected; a second one would fail the match.
    EXPECT_THAT(takeAssertions(), testing::ElementsAre("game state is incompatible with tutorial step"));
}

TEST_F(TutorialScenario, ItComesBackOnlyUntilTheFirstWheatIsSown)
{
    begin();
    playUntil(3);
    restart();
    readDialogue();
    EXPECT_EQ(stepAfterALook(), 1);

    playUntil(4);
    restart();
    // No dialogue comes and the step stays at the end, so this gives up after its 20 taps. They
    // also show that tapping about does not bring the tutorial back.
    readDialogue();
    EXPECT_FALSE(shows("story_dialog"));
    EXPECT_EQ(step(), kEnd);
}

/// Fumbles at random, mostly near the arrow, before each thing that it does right.
class ClumsyTutorialScenario : public TutorialScenario, public testing::WithParamInterface<unsigned>
{
protected:
    void fumble()
    {
        const Vec2 point = somewhere();
        // Seven of the eight rolls are blunders. The eighth only waits, and once in three times it
        // does so for two minutes, long enough for timers to run out between the steps.
        switch (roll(8)) {
        case 0: player.tap(point); break;
        case 1: player.tapTwice(point); break;
        case 2: player.drag(point, {somewhere()}); break;
        case 3: player.fling(point, somewhere()); break;
        case 4: input().wheelTurned(point, 0.8f); break;
        case 5: player.pinch(point, 1.5f); break;
        case 6:
            player.press(point);
            player.moveTo(somewhere());
            player.interrupt();
            break;
        default: wait(roll(3) == 0 ? 2 * kMinute : 0.1);
        }
    }

    // Gives 0 to sides - 1. The standard fixes the sequence of std::mt19937 but not the results of
    // its distributions, so with a plain remainder a seed plays the same on every platform.
    unsigned roll(unsigned sides) { return static_cast<unsigned>(dice_() % sides); }

private:
    Vec2 somewhere()
    {
        const auto x = static_cast<float>(roll(1138));
        const auto y = static_cast<float>(roll(640));
        // One point in three may be anywhere on the screen of 1138 by 640. The others are at most
        // 57 to the side of their aim and 40 above or below it.
        if (roll(3) == 0)
            return {x, y};
        const Vec2 slip{x / 10 - 57, y / 8 - 40};
        // An open tool comes before the arrow, so the fumbling also picks up the wheat and the
        // sickle.
        for (const char* tool : {kWheat, kSickle}) {
            if (shows(tool))
                return support::Player::Target(tool).on(stage) + slip;
        }
        return shows("tutorial_arrow") ? aim() + slip : Vec2(x, y);
    }

    std::mt19937 dice_{GetParam()};
};

TEST_P(ClumsyTutorialScenario, AClumsyPlayerFinishesToo)
{
    begin();
    for (int round = 0; round < 150 && step() != kEnd; ++round) {
        // Up to four slips come before each right move, fewer if the tutorial ends meanwhile.
        for (unsigned slips = roll(5); slips > 0 && step() != kEnd; --slips)
            fumble();
        // A touch that the system took away is only dealt with at the next.
        player.tap({1000, 330});
        const int seen = stepAfterALook();
        wait(0.2);
        // Obeys only if the step has held still for another 0.2 seconds. A step that is just
        // changing is left to the next round, or the touch would answer a request that is already
        // gone.
        if (step() == seen && seen != kEnd)
            obey();
        wait(roll(2) * 0.5);
    }
    EXPECT_EQ(step(), kEnd);
    EXPECT_TRUE(shows("name_dialog"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, ClumsyTutorialScenario, testing::Values(8u, 10u, 22u));

} // namespace
