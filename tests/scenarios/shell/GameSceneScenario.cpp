/*
 * Checks what the running game scene does around the farm: switching between grounds, the back
 * key, the clock, reminders and sounds. Most scenarios act through dispatched messages or direct
 * calls to the gameplay object and then look at the recorded device calls, pending notifications
 * or played sounds. Stored settings are written before the start, as the game reads them while
 * starting. Expected times come from the game's catalogue, so they follow its data.
 */
#include "Game.h"
#include "core/SoundManager.h"
#include "core/events/FarmStateEvents.h"
#include "core/events/ViewMessages.h"
#include "data/GameData.h"
#include "data/StringsData.h"
#include "display/events/BuildingEvents.h"
#include "engine/storage/KeyValueStore.h"
#include "gameplay/Gameplay.h"
#include "gameplay/LocalNotificationManager.h"
#include "gameplay/OtherPlayerFarmState.h"
#include "support/GameScenario.h"

using namespace verdalune;
using namespace verdalune::core::events;
using namespace verdalune::core::events::gameplay_messages;
using testing::ElementsAre;

namespace {

struct GameSceneScenario : support::GameScenario
{
    // Throws when the farm has no such building, so a scenario fails with the item's name instead
    // of going on with a wrong id.
    static unsigned firstOf(const std::string& itemId)
    {
        for (const unsigned id : world().getAllBuildingIds())
            if (world().getBuildingData(id).typeId == itemId)
                return id;
        throw std::runtime_error("the farm has no " + itemId);
    }

    /// The delays of the pending reminders of one kind.
    std::vector<std::int64_t> reminders(const std::string& kind) const
    {
        // A pending notification is told apart by its title alone, so the kind is matched through
        // the localised text.
        std::vector<std::int64_t> delays;
        for (const auto& [id, notification] : device.notifications)
            if (notification.title == data::StringsData::getInstance().getString("notification_" + kind))
                delays.push_back(notification.delaySeconds);
        return delays;
    }
};

// The farm, the visited farm and the clan village each have their own node. Visibility is checked
// after every switch, and the view's position is handed over on the way out and on the way home.
TEST_F(GameSceneScenario, EachWayHomeTakesTheVisitedFarmsViewAndTheVillageHidesOnlyTheOwnFarm)
{
    startLocally();
    engine::Node& farm = *stage.find("farm_camera");
    engine::Node& visit = *stage.find("visit_camera");
    engine::Node& clan = *stage.find("clan_ground");
    const auto shown = [&] { return std::vector{farm.isVisible(), visit.isVisible(), clan.isVisible()}; };
    const engine::Vec2 home = farm.position();
    const engine::Vec2 lookedAround = home + engine::Vec2{-30, -10};

    const gameplay::OtherPlayerFarmState neighbour;
    dispatchEvent(SwitchGroundToOtherPlayer{&neighbour});
    EXPECT_THAT(shown(), ElementsAre(false, true, false));
    EXPECT_EQ(visit.position(), home);
    // Looks around while visiting. The own farm must take over this offset when the player
    // returns.
    visit.moveBy({-30, -10});
    // Another clan's village is laid over the visited farm, which stays visible; the own clan's
    // village, further down, hides the own farm.
    dispatchEvent(switchClanGroundToOtherClan{3});
    EXPECT_THAT(shown(), ElementsAre(false, true, true));
    dispatchEvent(SWITCH_GROUND_TO_SELF{});
    EXPECT_THAT(shown(), ElementsAre(true, false, false));
    EXPECT_EQ(farm.position(), lookedAround);

    // Moves the farm away from the visited farm's view, as the two would otherwise be equal
    // without any handover.
    farm.moveBy({-20, -20});
    dispatchEvent(SWITCH_CLAN_GROUND_TO_OWN_CLAN{});
    EXPECT_THAT(shown(), ElementsAre(false, false, true));
    dispatchEvent(SWITCH_GROUND_TO_SELF{});
    EXPECT_THAT(shown(), ElementsAre(true, false, false));
    EXPECT_EQ(farm.position(), visit.position()) << "back from the village, the farm takes the visited farm's view";
    EXPECT_EQ(farm.position(), lookedAround);
}

TEST_F(GameSceneScenario, TheBackKeyAsksBeforeItQuits)
{
    startLocally();
    support::EventRecorder<ShowYesNoDialogMessage> questions;
    // Both keys are pressed in a row, but only one question may result.
    player.pressKey(engine::Key::BACKSPACE);
    player.pressKey(engine::Key::BACK);
    ASSERT_EQ(questions.count(), 1);
    // The answers are called directly on the recorded message: no must leave the game running, and
    // yes must end it.
    questions.events[0].onNo();
    EXPECT_FALSE(engine::Director::instance().hasEnded());
    questions.events[0].onYes();
    EXPECT_TRUE(engine::Director::instance().hasEnded());
}

TEST_F(GameSceneScenario, FramesDriveTheClockAndDeferNotificationsEveryFiveMinutes)
{
    startLocally();
    const int clock = Game::getInstance().clock;
    stage.step(0.0167f);
    // The clock counts whole milliseconds: 0.0167 seconds are 16.7, and the fraction is dropped.
    EXPECT_EQ(Game::getInstance().clock, clock + 16);

    // After 300 seconds there is still one call; the second falls within the next second.
    wait(300);
    EXPECT_EQ(device.callsOf("deferNotifications").size(), 1u);
    wait(1);
    EXPECT_EQ(device.callsOf("deferNotifications").size(), 2u);
}

// The factory is under construction and nobody taps it. Its completion has to be announced by
// itself, and not again on later frames.
TEST_F(GameSceneScenario, AFactoryThatFinishesUntouchedIsNoticedOnce)
{
    start("grown", R"({"emptyLand":true, "buildings":[{"id":"item_factory_dairy", "x":-3, "y":179, "builtAgo":0}]})");
    wait(2);
    // Created after the first two seconds, so changes caused by loading the farm are not counted.
    const support::EventRecorder<gameplay_events::BuildingStateChangedEvent> changes;
    wait(data::GameData::getInstance().getItem("item_factory_dairy")->buildTime);
    wait(2);
    EXPECT_EQ(changes.count(), 1);
}

// There is one reminder for each kind at most, set for the earliest event of that kind and set
// anew whenever work begins or ends.
TEST_F(GameSceneScenario, RemindersFollowTheEarliestWaitOfTheirKind)
{
    start("grown", R"({"emptyLand":true, "buildings":[
        {"id":"item_special_garden", "x":-4, "y":186},
        {"id":"item_factory_bakery", "x":-10, "y":186, "stages":["started"], "product":"factory_bakery_product_bread"},
        {"id":"item_factory_dairy", "x":-3, "y":179, "builtAgo":0}]})");
    const data::GameData& catalogue = data::GameData::getInstance();
    // Expects exactly one reminder, up to two seconds shorter than the full time, since the start
    // itself takes a little of it.
    const auto near = [](int seconds) {
        return ElementsAre(testing::AllOf(testing::Le(seconds), testing::Ge(seconds - 2)));
    };
    EXPECT_THAT(reminders("return_to_game"), ElementsAre(3 * kDay));
    const int breadTime = catalogue.getFactoryProduct("factory_bakery_product_bread")->processTime;
    EXPECT_THAT(reminders("product_ready"), near(breadTime));
    EXPECT_THAT(reminders("factory_ready"), near(catalogue.getItem("item_factory_dairy")->buildTime));
    EXPECT_THAT(reminders("crop_is_about_to_expire"), ElementsAre());

    gameplay::Gameplay& game = gameplay::Gameplay::getInstance();
    const data::GdCrop& wheat = *catalogue.getCrop("crop_wheat");
    game.plantCrop(wheat.id, firstOf("item_special_garden"));
    // Wheat ripens before the bread is done, so it replaces the bread's reminder instead of adding
    // a second one.
    EXPECT_THAT(reminders("product_ready"), ElementsAre(wheat.growTime));
    // The warning comes half an hour before the ripe crop decays, counted from planting.
    EXPECT_THAT(reminders("crop_is_about_to_expire"), ElementsAre(wheat.growTime + wheat.decayTime - 30 * kMinute));

    game.startMinePlan(catalogue.getMinePlans()[0].id);
    EXPECT_THAT(reminders("mining_finished"), ElementsAre(catalogue.getMinePlans()[0].duration));

    wait(wheat.growTime);
    game.harvestCrop(firstOf("item_special_garden"));
    // With the wheat harvested the bread is next again, and its remaining time is shorter by the
    // time the wheat took to grow.
    EXPECT_THAT(reminders("product_ready"), near(breadTime - wheat.growTime));
}

TEST_F(GameSceneScenario, AQuestCoolDownOfFourSecondsIsNotWorthAReminder)
{
    start();
    gameplay::Gameplay::getInstance().discardCurrentQuest(world().getCurrentQuests().at(0).slot);
    settle();
    const int coolDown = data::GameData::getInstance().getCurrentQuestSlotCoolDownTime();
    // Waits until exactly five seconds of the cool-down remain: its start plus its length, less 5,
    // less the present time.
    wait(static_cast<double>(world().getCurrentQuests().at(0).cooldownStartTime + coolDown - 5 - device.now()));
    core::LocalNotificationManager& manager = core::LocalNotificationManager::getInstance();
    manager.setQeustCoolDownNotification();
    EXPECT_THAT(reminders("current_quest_cooldown_finished"), ElementsAre(5));
    // One second later four are left, which is below the limit, so the pending reminder is
    // withdrawn as well.
    wait(1);
    manager.setQeustCoolDownNotification();
    EXPECT_THAT(reminders("current_quest_cooldown_finished"), ElementsAre());
}

// The call to return is set even with reminders turned off. Turning them on adds the one for the
// growing crop, and turning them off again removes just that.
TEST_F(GameSceneScenario, TurnedOffRemindersSpareOnlyTheCallToReturn)
{
    engine::KeyValueStore::instance().setBool("local_notification_off", true);
    start("young", R"({"buildings":[{"id":"item_special_garden", "x":4, "y":186, "stages":["started"]}]})");
    EXPECT_EQ(device.notifications.size(), 1u);
    core::LocalNotificationManager::getInstance().enable();
    EXPECT_EQ(reminders("product_ready").size(), 1u);
    core::LocalNotificationManager::getInstance().disable();
    EXPECT_EQ(device.notifications.size(), 1u);
    EXPECT_THAT(reminders("return_to_game"), ElementsAre(3 * kDay));
}

// Only the music volume was stored, so the effects must start at full volume.
TEST_F(GameSceneScenario, VolumesAreRestoredAndEachKindOfBuildingHasItsSound)
{
    engine::KeyValueStore::instance().setFloat("music_volume", 0.3f);
    start("grown");
    EXPECT_FLOAT_EQ(core::SoundManager::getInstance().getMusicVolumePercent(), 0.3f);
    EXPECT_FLOAT_EQ(core::SoundManager::getInstance().getEffectsVolumePercent(), 1);

    // Later buildings overwrite earlier ones, which leaves one id for each type; any building of
    // the type will do.
    std::map<data::GD_ITEM_TYPE, unsigned> ofKind;
    for (const unsigned id : world().getAllBuildingIds())
        ofKind[data::GameData::getInstance().getItem(world().getBuildingData(id).typeId)->type] = id;
    const auto soundOf = [this](unsigned id) {
        // Cleared before the click, so the first entry is the sound of this building.
        sounds.clear();
        dispatchEvent(gameplay_events::BuildingClickedEvent{id, {}, {}, &stage.scene()});
        return sounds.at(0);
    };
    EXPECT_EQ(soundOf(firstOf("item_animal_shelter_cowshed")), "sfx/25 Select CowShed.ogg");
    EXPECT_EQ(soundOf(ofKind.at(data::GD_ITEM_TYPE::TREE)), "sfx/27 Select Tree.ogg");
    EXPECT_EQ(soundOf(ofKind.at(data::GD_ITEM_TYPE::PROP)), "sfx/1 Select Hud Button.ogg");
}

// Handlers left over from before the restart would play each sound twice, so every step must yield
// exactly one.
TEST_F(GameSceneScenario, FarmWorkAndMenusAreHeardOnceEvenAfterARestart)
{
    start("young", R"({"emptyLand":true, "stock":{"crop_wheat":1},
                       "buildings":[{"id":"item_special_garden", "x":-4, "y":186}]})");
    // Hands out the sounds so far and empties the list, so each check sees only what was played
    // since the last.
    const auto heard = [this] { return std::exchange(sounds, {}); };
    restart();
    // The music starts once with the game and once more with the restart.
    EXPECT_THAT(heard(), ElementsAre("sfx/bgm.mp3", "sfx/bgm.mp3"));

    player.tap("specialty_menu_button");
    EXPECT_THAT(heard(), ElementsAre("sfx/28 select menu items.ogg"));
    wait(1);
    player.tap("close_button");
    EXPECT_THAT(heard(), ElementsAre("sfx/32 Close_Back Hud.ogg"));

    gameplay::Gameplay& game = gameplay::Gameplay::getInstance();
    game.plantCrop("crop_wheat", firstOf("item_special_garden"));
    EXPECT_THAT(heard(), ElementsAre("sfx/31 Plant seed.ogg"));
    // An hour is long enough for the wheat to ripen.
    wait(kHour);
    game.harvestCrop(firstOf("item_special_garden"));
    EXPECT_THAT(heard(), ElementsAre("sfx/30 harvest.ogg"));
    // Adds just the XP missing for the next level: the table's entry for the present level, at
    // index level minus one, less what the player already has.
    world().AddXp(data::GameData::getInstance().getLevelXps().at(world().getLevel() - 1) -
                  static_cast<int>(world().getXp()));
    EXPECT_THAT(heard(), ElementsAre("sfx/35 Level up.ogg"));
}

} // namespace
