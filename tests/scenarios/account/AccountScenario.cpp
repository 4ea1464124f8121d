/*
 * Plays through what a player does with an account: naming the farm, redeeming codes, linking an
 * address, moving to a second device, changing settings and giving a rating. The tests tap
 * controls by name, then read the outcome from the shown texts, the world's values and the
 * requests that reached the server. Popups lie over one another and share control names, so
 * several helpers work on whichever control is in front, which makes the order of opening and
 * closing matter. Where something has to last, a test restarts the game and reads it again.
 */
#include "Game.h"
#include "core/SoundManager.h"
#include "core/events/DebugEvents.h"
#include "core/events/MenuMessages.h"
#include "core/events/QuestStateEvents.h"
#include "data/GameData.h"
#include "display/ui/account/EmailPopup.h"
#include "display/ui/kit/Text.h"
#include "engine/storage/Files.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Slider.h"
#include "support/HudReading.h"
#include "support/RelaunchScenario.h"

namespace {

using namespace verdalune;
using namespace verdalune::display;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kAddress = "golnar@example.org";

class AccountScenario : public support::RelaunchScenario
{
protected:
    bool isShown(const char* name) const { return support::sees(stage, name); }
    // Compares the whole text of every shown label with the text for that id, so a reason embedded
    // in a longer text does not count.
    bool saysWhy(const char* textId) const
    {
        const auto isIt = [&](const Label* label) { return label->text() == ui::kit::text(textId); };
        return std::ranges::any_of(stage.shown<Label>(), isIt);
    }

    /// The shown control of that name which lies in front.
    Node& topmost(const std::string& name) const
    {
        // The last of the shown nodes is taken as the front one. Without a match, size() - 1 wraps
        // to a huge index and at() throws, so a missing control ends the test instead of reading
        // beyond the list.
        std::vector<Node*> nodes = stage.shown<Node>();
        std::erase_if(nodes, [&](const Node* node) { return node->name() != name; });
        return *nodes.at(nodes.size() - 1);
    }

    // Replaces whatever the front entry holds and confirms it. With answersComeAtOnce off it
    // returns without settling, so that a test can act while the request is still under way.
    void enter(const std::string& text, const char* button = "ok_button_label")
    {
        auto& entry = dynamic_cast<engine::EditBox&>(topmost("entry"));
        player.tap(entry);
        // The length is taken once, before the first press. Text left by a refused attempt would
        // otherwise stand before the new text.
        for (std::size_t left = entry.text().size(); left > 0; --left)
            player.pressKey(engine::Key::BACKSPACE);
        player.type(text);
        player.tap(topmost(button));
        if (answersComeAtOnce)
            settle();
    }

    void closePopup() { player.tap(topmost("close_button")); }
    void openSettings() { player.tap("settings_button"); }
    void openGiftBox()
    {
        player.tap("gift_box");
        wait(5.5); // until the sparks have died
    }

    // Takes the newest letter, so the request that mails the code has to be answered before this
    // is called.
    std::string lastMailedCode() { return server.control("mail")["letters"].elements().back()["code"].asString(); }

    // Leaves the address verified with the settings open. The code is read after the address was
    // sent, since it does not exist earlier.
    void linkEmail()
    {
        openSettings();
        player.tap("verify");
        player.tap("get_migration_email");
        enter(kAddress);
        wait(1.1);
        enter(lastMailedCode());
    }

    // Changes both the device's id and the folder for files, so the next start finds neither the
    // identity nor the files of the first device. Call it between two runs, as a running game
    // would have its folder changed beneath it.
    void takeAnotherDevice()
    {
        device.device = "another-device";
        engine::files::setWritableFolder(otherDevicesFolder_.path());
    }

    int percentOf(const char* slider) const { return dynamic_cast<engine::Slider&>(topmost(slider)).percent(); }
    /// How much of the slider's groove is filled, as the player sees it.
    double filledOf(const std::string& slider) const
    {
        // Measures from the bar's left end to the fill's right edge. With the bar starting at 100,
        // a width of 200 and a fill that ends at 200, the share is 0.5.
        const engine::Node& bar = topmost(slider.c_str());
        const engine::Node& fill = *bar.findByName(slider + "_fill");
        return (fill.cascadeBox().maxX() - bar.toWorld({0, 0}).x) / bar.size().width;
    }

    // The id changes before the new scene stands, hence the two waits in this order. A failed
    // ASSERT leaves this helper but not the test that called it.
    void waitForAnotherFarmThan(std::int64_t formerPlayer)
    {
        ASSERT_TRUE(waitFor([&] { return Game::getInstance().playerId != formerPlayer; }));
        waitForGameScene();
        EXPECT_EQ(takeRestarts(), 1);
    }

    void readDialogue()
    {
        // Ten taps are the limit, so a dialogue that does not close cannot hang the test.
        for (int taps = 0; taps < 10 && isShown("story_dialog"); ++taps)
            player.tap("story_dialog");
    }

private:
    // A member and not a local of takeAnotherDevice(), because the game goes on using the path
    // after that call returns.
    support::TemporaryFolder otherDevicesFolder_;
};

// The rule looks at the order of the two signs and not at what surrounds them: "@." passes, while
// "a.b@c" fails because its full stop comes too early.
TEST(EmailAddress, NeedsAFullStopAfterItsAtSign)
{
    for (const char* address : {"a@b.c", "@."})
        EXPECT_TRUE(ui::EmailPopup::isEmailValid(address)) << address;
    for (const char* address : {"a.b@c", "a.b", "a@b"})
        EXPECT_FALSE(ui::EmailPopup::isEmailValid(address)) << address;
}

TEST_F(AccountScenario, ARefusedNameCostsNothingAndAnotherCanBeGiven)
{
    // This other player holds the name first, which is what makes the server refuse it below.
    addPlayer("young", R"({"name":"باغ انار"})");
    start("young", R"({"name":"سرو","resources":{"rainbow":100}})");
    player.tap("profile_button");
    player.tap("rename_button");
    stage.snap("account/rename");

    enter("باغ انار");
    EXPECT_TRUE(saysWhy("nickname_is_invalid"));
    EXPECT_EQ(world().getPlayerName(), "سرو");
    EXPECT_EQ(world().getRainbow(), 100u);
    stage.snap("account/rename-refused");

    // The refused dialog is still open, so the second name goes into the same entry.
    enter("باغ پسته");
    EXPECT_FALSE(isShown("name_dialog"));
    // The starting 100 must cover the price, since an unsigned difference below zero would wrap to
    // a huge number.
    const unsigned left = 100 - data::GameData::getInstance().getChangeNameRainbowPrice();
    EXPECT_EQ(world().getRainbow(), left);
    restart();
    EXPECT_EQ(world().getPlayerName(), "باغ پسته");
    EXPECT_EQ(world().getRainbow(), left);
}

// An empty name makes the game ask for one at the start. The dialog has no close button, even
// after the server has failed, and the name given in the end leaves the rainbow as it was.
TEST_F(AccountScenario, TheFirstNameIsFreeAndCannotBeSkipped)
{
    start("young", R"({"name":""})");
    const unsigned rainbow = world().getRainbow();
    stage.snap("account/first-name");
    // So short a name is turned down within the game, which the empty list of requests proves.
    enter("x");
    EXPECT_TRUE(server.requests("set_nickname").empty());

    // The failure applies to the next request alone, so the same name succeeds at the second
    // attempt.
    server.failNext("set_nickname");
    enter("Sarv");
    EXPECT_TRUE(isShown("name_dialog"));
    EXPECT_FALSE(isShown("close_button"));

    enter("Sarv");
    EXPECT_EQ(world().getPlayerName(), "Sarv");
    EXPECT_EQ(world().getRainbow(), rainbow);
}

TEST_F(AccountScenario, TheSettingsShowTheFarmNameAsSoonAsItIsGivenOrChanged)
{
    start("young", R"({"name":"","resources":{"rainbow":100}})");
    // Opens the settings anew for every reading and closes them again, so the text is the one they
    // show on opening and the farm's buttons can be reached afterwards.
    const auto shownName = [this] {
        openSettings();
        const std::string name = dynamic_cast<engine::TextNode&>(topmost("farm_name")).text();
        closePopup();
        return name;
    };
    enter("مزرعه مهتاب");
    EXPECT_EQ(shownName(), "مزرعه مهتاب");

    player.tap("profile_button");
    player.tap("rename_button");
    enter("باغ پسته");
    // The name dialog has closed itself by now. This closes the popup it was opened from.
    closePopup();
    EXPECT_EQ(shownName(), "باغ پسته");
}

TEST_F(AccountScenario, AGiftCodePaysOnceAndEachRefusalSaysWhy)
{
    start("young", R"({"resources":{"rainbow":0}})");
    openSettings();
    player.tap("gift_code");
    enter("NOWRUZ", "get_gift");
    wait(0.6);
    stage.snap("account/gift-code-granted");
    openGiftBox();

    // The popup stays open between codes. NOWRUZ was granted above, so its second use is refused,
    // and each refusal has to replace the reason before it.
    for (const auto& [code, reason] :
         {std::pair("NOWRUZ", "code_is_used"), {"YALDA", "code_is_expired"}, {"HAFTSIN", "code_is_wrong"}}) {
        enter(code, "get_gift");
        EXPECT_TRUE(saysWhy(reason)) << code;
    }
    stage.snap("account/gift-code-wrong");

    // Too short to be sent, yet it clears the last reason. The count stays at four: one grant and
    // three refusals.
    enter("N", "get_gift");
    EXPECT_FALSE(saysWhy("code_is_wrong"));
    EXPECT_EQ(server.requests("use_gift_code").size(), 4u);
    // The rainbow began at 0, so 25 is a single payment in spite of the second NOWRUZ.
    EXPECT_EQ(world().getRainbow(), 25u);
}

TEST_F(AccountScenario, VerifyingAnAddressEarnsRainbow)
{
    start("young", R"({"resources":{"rainbow":0}})");
    openSettings();
    stage.snap("account/settings");
    player.tap("verify");
    player.tap("get_migration_email");
    // The full stop stands before the at sign, so the address is refused before a request is made.
    enter("golnar.example@org");
    EXPECT_TRUE(saysWhy("invalid_email"));
    EXPECT_TRUE(server.requests("set_email").empty());
    stage.snap("account/email-invalid");
    // A server failure at this step is shown to the player as an address already in use. The same
    // address is accepted on the next attempt.
    server.failNext("set_email");
    enter(kAddress);
    EXPECT_TRUE(saysWhy("repetitive_email"));
    stage.snap("account/email-refused");
    enter(kAddress);
    stage.snap("account/email-sent");
    wait(1.1);

    enter("00");
    EXPECT_TRUE(saysWhy("invalid_code"));
    stage.snap("account/code-wrong");
    enter(lastMailedCode());
    EXPECT_FALSE(saysWhy("invalid_code"));
    wait(0.6);
    stage.snap("account/code-accepted");
    // The reward arrives in a gift box, so the code popup has to be closed and the box tapped
    // before the rainbow is counted.
    closePopup();
    stage.snap("account/email-reward");
    openGiftBox();
    stage.snap("account/settings-verified");

    const unsigned reward = data::GameData::getInstance().getEmailVerificationReward();
    EXPECT_EQ(world().getRainbow(), reward);
    restart();
    EXPECT_EQ(world().getRainbow(), reward);
    openSettings();
    // A verified address leaves nothing to ask for, so tapping its button opens no code popup.
    player.tap("verified");
    EXPECT_FALSE(isShown("code_popup"));
}

// Holds the answer back for a second and taps two buttons meanwhile. Neither may have an effect:
// no second request goes out and the address popup does not open.
TEST_F(AccountScenario, ACodePopupRestsWhileItsAnswerIsOutstanding)
{
    start();
    openSettings();
    player.tap("verify");
    server.delayNext("email_verification", 1000);
    answersComeAtOnce = false;
    enter("12345");
    player.tap(topmost("ok_button_label"));
    player.tap("get_migration_email");

    // The reason appears when the answer has come, so the checks below cover the whole time the
    // popup was waiting.
    ASSERT_TRUE(waitFor([this] { return saysWhy("invalid_code"); }));
    EXPECT_FALSE(isShown("email_popup"));
    EXPECT_EQ(server.requests("email_verification").size(), 1u);
}

// The first run links an address and is killed. A second device then starts as a newcomer, takes
// the farm over with a mailed code, and gives it up again, after which it holds a different farm.
TEST_F(AccountScenario, AFarmMovesToASecondDeviceAndCanLeaveItAgain)
{
    playUntilKilled([this] {
        start("young", R"({"name":"سرو"})");
        linkEmail();
    });

    takeAnotherDevice();
    startAsNewPlayer();
    wait(2);
    stage.snap("account/first-start");
    player.tap("have_account_button");
    closePopup();
    player.tap("have_account_button");
    player.tap(topmost("get_migration_email"));
    enter("nobody@example.org");
    EXPECT_TRUE(saysWhy("email_not_verified"));
    stage.snap("account/migration-email-unknown");
    enter(kAddress);
    wait(1.1);
    stage.snap("account/migration-code");
    // Read before the code is entered, because the id is replaced as soon as the move succeeds.
    const std::int64_t newcomer = Game::getInstance().playerId;
    enter(lastMailedCode());
    waitForAnotherFarmThan(newcomer);
    EXPECT_EQ(Game::getInstance().playerId, account.playerId);
    EXPECT_EQ(world().getPlayerName(), "سرو");
    EXPECT_FALSE(isShown("first_login_overlay"));

    openSettings();
    player.tap("remove");
    stage.snap("account/remove-device");
    player.tap("yes_button");
    waitForAnotherFarmThan(account.playerId);
    EXPECT_TRUE(isShown("first_login_overlay"));

    // The first tap goes to the overlay and merely dismisses it. The settings button beneath does
    // not receive it.
    player.tap("settings_button");
    EXPECT_FALSE(isShown("first_login_overlay"));
    EXPECT_FALSE(isShown("setting_menu"));
}

TEST_F(AccountScenario, VolumesAndTheReminderSwitchAreKeptForTheNextRun)
{
    playUntilKilled([this] {
        // The growing corn gives the game something to remind of, so switching reminders off has a
        // notification to remove.
        start("young", R"({"buildings":[{"id":"item_special_garden","x":-9,"y":182,"product":"crop_corn",
                                         "stages":["started"]}]})");
        openSettings();
        // Counts are compared before and after the switch, so the test does not depend on how many
        // reminders the farm has.
        const std::size_t reminders = device.notifications.size();
        player.tap("local_notification_on");
        EXPECT_LT(device.notifications.size(), reminders);

        player.tap("next_page");
        const Rect music = stage.find("music")->cascadeBox();
        // Ends 50 to the left of the slider, which must hold the value at 0. The tap on the other
        // slider lands at its middle and gives about half.
        player.drag("music", {Vec2(music.x - 50, music.centre().y)});
        player.tap("effects");
        EXPECT_EQ(core::SoundManager::getInstance().getMusicVolumePercent(), 0);
        // Each groove fills up to its knob.
        EXPECT_LT(filledOf("music"), 0.08) << "no more than the knob covers";
        EXPECT_NEAR(filledOf("effects"), 0.5, 0.05);
        stage.snap("account/settings-sound");

        closePopup();
        openSettings();
        EXPECT_TRUE(isShown("local_notification_off")) << "it opens on its first page";
        stage.snap("account/settings-reminders-off");
    });

    openGame();
    EXPECT_EQ(core::SoundManager::getInstance().getMusicVolumePercent(), 0);
    // The sound manager gives the effects as a share, about 0.5, where the slider's percent()
    // gives about 50.
    EXPECT_NEAR(core::SoundManager::getInstance().getEffectsVolumePercent(), 0.5, 0.05);

    openSettings();
    const std::size_t reminders = device.notifications.size();
    player.tap("local_notification_off");
    EXPECT_GT(device.notifications.size(), reminders);
    player.tap("next_page");
    EXPECT_EQ(percentOf("music"), 0);
    EXPECT_NEAR(percentOf("effects"), 50, 5);
    EXPECT_NEAR(filledOf("effects"), 0.5, 0.05);
}

TEST_F(AccountScenario, TheCommunityPageLeadsOnlyWhereAnAddressIsSet)
{
    // Just telegram and support are given an address, so the taps on forum and twitter must open
    // nothing.
    configure = [](core::Config& config) {
        config.supportAddress = "help@example.org";
        config.communityLinks["telegram"] = "https://example.org/news";
    };
    start();
    int logsSent = 0;
    EventListener listener;
    listener.addListener<core::events::debug_messages::SEND_NET_LOG_TO_DROPBOX>([&] { ++logsSent; });
    openSettings();
    player.tap("previous_page");
    stage.snap("account/settings-community");

    // The second tap on the log button follows at once and is ignored. After the five seconds
    // below, a tap counts again.
    for (const char* button : {"forum", "telegram", "twitter", "support", "log_button", "log_button"})
        player.tap(button);
    EXPECT_THAT(device.callsOf("openUrl"), ElementsAre("https://example.org/news"));
    EXPECT_THAT(device.callsOf("openMail"), ElementsAre(HasSubstr("PlayerId: " + std::to_string(account.playerId))));
    EXPECT_EQ(logsSent, 1);
    wait(5);
    player.tap("log_button");
    EXPECT_EQ(logsSent, 2);
}

TEST_F(AccountScenario, TheCreditsEndAtATapOrAfterAMinute)
{
    start();
    openSettings();
    player.tap("previous_page");
    player.tap("producers");
    wait(9.5);
    stage.snap("account/credits");
    player.tap(topmost("close_button"));
    wait(0.2);
    EXPECT_FALSE(isShown("credits"));

    player.tap("producers");
    // 200 frames of 0.3 seconds make 60 seconds, at which the credits still show. They are gone
    // 1.1 seconds later.
    for (int frame = 0; frame < 200; ++frame)
        stage.step(0.3f);
    EXPECT_TRUE(isShown("credits"));
    wait(1.1);
    EXPECT_FALSE(isShown("credits"));
}

TEST_F(AccountScenario, TheStoryAsksForARatingUntilOneIsGiven)
{
    // The stock holds what the story quest asks for, so it can be handed in at the town hall right
    // away.
    start("young", R"({"level":30, "storyQuest":24, "resources":{"rainbow":0},
                       "stock":{"factory_cakery_product_cream_cake":1, "factory_conserve_product_cherry_jam":1}})");
    player.tap(on(building("item_special_town_hall")));
    player.tap("stroy_quest_submit_button");
    wait(5);
    // The question waits until the dialogue has been read, hence the check on both sides of
    // readDialogue().
    EXPECT_FALSE(isShown("rate_us_dialog"));
    readDialogue();
    stage.snap("account/rate-us");
    // While the question is open, the settings button beneath it must not react.
    player.tap("settings_button");
    EXPECT_FALSE(isShown("setting_menu"));
    player.tap("rete_us_no");
    EXPECT_FALSE(isShown("rate_us_dialog"));

    // Announces the current quest as started once more, which is the occasion for asking. After a
    // no the question returns. After a yes it does not.
    const auto hearTheQuestAgain = [this] {
        dispatchEvent(events::StoryQuestStartedEvent{world().getCurrentStoryQuest()->id});
        readDialogue();
    };
    hearTheQuestAgain();
    player.tap("rete_us_ok");
    settle();
    EXPECT_EQ(device.callsOf("showRateUs").size(), 1u);
    openGiftBox();
    EXPECT_EQ(world().getRainbow(), 10u);

    hearTheQuestAgain();
    EXPECT_FALSE(isShown("rate_us_dialog"));
}

/// The parameter is the screen's width.
class SettingsShapeScenario : public testing::WithParamInterface<int>, public support::FarmScenario
{
protected:
    // The screen's size has to be passed on construction, and gtest has the parameter ready by
    // then.
    SettingsShapeScenario() : FarmScenario({GetParam(), 640}) {}
};

TEST_P(SettingsShapeScenario, BothArrowsLieOnTheScreenClearOfTheChat)
{
    start();
    player.tap("settings_button");
    const Rect chat = stage.find("chat_open_button")->cascadeBox();
    for (const char* arrow : {"previous_page", "next_page"}) {
        const Rect box = stage.find(arrow)->cascadeBox();
        EXPECT_GE(box.x, 0) << arrow;
        EXPECT_LE(box.maxX(), GetParam()) << arrow;
        EXPECT_FALSE(box.intersects(chat)) << arrow;
    }
    stage.snap("shapes/settings-" + std::to_string(GetParam()));

    // The pages form a ring: one step on leads to the sound page, one step back to the first, and
    // another step back to the community page.
    player.tap("next_page");
    EXPECT_TRUE(support::sees(stage, "music"));
    player.tap("previous_page");
    player.tap("previous_page");
    EXPECT_TRUE(support::sees(stage, "forum"));
}

// At a height of 640 these widths give the ratios 4:3, 3:2 and about 20:9.
INSTANTIATE_TEST_SUITE_P(Displays, SettingsShapeScenario, testing::Values(853, 960, 1422));

} // namespace
