/*
 * Fills the three pages of the settings menu. The helpers add headings, buttons and sliders to the
 * page node they are given, and the member functions at the end put them together for pageRoot_.
 * An empty action is the common sign for something that cannot be used, and addButton() turns it
 * into a grey, disabled button. Changes that alter the look of the account page, such as a
 * verified address or switched notifications, rebuild the page rather than patch it.
 */
#include "Game.h"
#include "core/Config.h"
#include "core/PlatformHelper.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/events/DebugEvents.h"
#include "core/events/LifecycleEvents.h"
#include "core/events/MenuMessages.h"
#include "core/events/ViewMessages.h"
#include "data/GameData.h"
#include "display/ui/account/CreditsScene.h"
#include "display/ui/account/EnterCodePopup.h"
#include "display/ui/account/SettingMenu.h"
#include "display/ui/kit/Gauges.h"
#include "display/ui/kit/Text.h"
#include "display/ui/quests/GiftBox.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/widgets/Slider.h"
#include "gameplay/Gameplay.h"
#include "gameplay/LocalNotificationManager.h"
#include "net/ServerBridge.h"

namespace verdalune::display::ui {
namespace {

using Action = std::function<void()>;
using engine::KeyValueStore;

constexpr const char* kClientVersion = "0.96";
constexpr const char* kNotificationsOff = "local_notification_off";
constexpr const char* kGreenBar = "ui/settings_menu_green_bar.png";
constexpr Color kInk{60, 53, 24};
constexpr float kColumns[] = {-214, -4, 206};
constexpr float kUpperRow = 13;
constexpr float kLowerRow = -93;
constexpr float kCaptionToButton = 33;
constexpr float kLogPauseSeconds = 5;
// The reward for a verified address waits behind the popup that earned it.
constexpr int kPopupZ = 1;
// Above the popups as well as the page, which have lower orders.
constexpr int kCreditsZ = 100;

/// A button without an action is switched off and grey.
Button* addButton(Node& page, const std::string& name, const std::string& picture, Vec2 position, const Action& action)
{
    Button* button = kit::button(page, picture, position, action);
    button->setName(name);
    button->setEnabled(action != nullptr);
    button->setBright(action != nullptr);
    return button;
}

// The account page

void addProfileLine(Node& page, const std::string& headingId, const std::string& value, float y)
{
    constexpr kit::TextStyle kStyle =
        kit::plain(30, {252, 248, 210}).withOutline(colors::kBlack, 1).withShadow(colors::kBlack);
    // Read from the right: the heading, then what it names.
    kit::label(page, kit::shaped(kit::rawText(headingId) + ":"), kStyle, {25, y}, kit::kLeft);
    // The value ends at x = 5 and the heading starts at x = 25, which leaves a gap of 20 between
    // them. A long farm name is fitted to 300, so it cannot run out to the left.
    Node* label = kit::playerLabel(page, value, kStyle, {5, y}, kit::kRight);
    label->setName(headingId);
    kit::fitWidth(*label, 300);
}

/// A heading with a button below it, which is named by its caption.
Button* addOption(Node& page, const std::string& headingId, const std::string& captionId, Vec2 position,
                  const Action& action, const char* picture = kGreenBar)
{
    kit::label(page, kit::text(headingId), kit::plain(18, kInk), position);
    Button* button = addButton(page, captionId, picture, position - Vec2(0, kCaptionToButton), action);
    kit::caption(*button, kit::text(captionId), kit::plain(18));
    return button;
}

void askToRemoveDevice()
{
    // Runs on a yes. The restart waits for the server bridge's callback, so the game does not
    // restart before the removal has been answered.
    const auto removeDevice = [] {
        net::ServerBridge::getInstance().removeDevice(PlatformHelper::getUDID(),
                                                      [] { dispatchEvent(messages::RESTART_GAME{}); });
    };
    dispatchEvent(messages::ShowYesNoDialogMessage{kit::rawText("log_off_confirm_message"), removeDevice, [] {}});
}

bool areNotificationsOn()
{
    // The store keeps the opposite of what is asked here: true under this key means that
    // notifications are off. switchNotifications() writes it the same way round.
    return !KeyValueStore::instance().getBool(kNotificationsOff);
}

void switchNotifications(bool on)
{
    KeyValueStore::instance().setBool(kNotificationsOff, !on);
    if (on)
        core::LocalNotificationManager::getInstance().enable();
    else
        core::LocalNotificationManager::getInstance().disable();
}

// The sound page

void addVolume(Node& page, const std::string& captionId, const char* storedAs, float y, float volume,
               void (core::SoundManager::*setVolume)(float))
{
    engine::Slider* slider = core::ResourceManager::getInstance().createSlider("ui/setting_menu_sound_slider_bar.png",
                                                                               "ui/setting_menu_sound_slider_knob.png");
    // Without its slider the whole row is left out, caption included.
    if (!slider)
        return;
    kit::place(page, slider, {50, y})->setName(captionId);
    // The groove fills up to the knob, which stands in front of the fill.
    constexpr float kGrooveInset = 5;
    constexpr float kFillHeight = 13;
    // The inset is taken off at both ends: a slider 300 wide gets a fill of 290, which starts 5
    // from its left edge.
    const Size fillSize{slider->size().width - 2 * kGrooveInset, kFillHeight};
    auto* fill =
        kit::place(*slider, create<kit::FillBar>("ui/setting_menu_sound_slider_fill.png", fillSize, kFillHeight),
                   {kGrooveInset, slider->size().height / 2}, kit::kLeft);
    fill->setName(captionId + "_fill");
    // Rounded, because a bare cast cuts off: 0.738 becomes 74 and not 73. The listener is added
    // further down, so setting the start value does not write to the store.
    slider->setPercent(static_cast<int>(std::lround(volume * 100)));
    // Read back from the slider, so that fill and knob agree on the rounded value.
    fill->setShare(static_cast<float>(slider->percent()) / 100);
    // The key is kept as a bare pointer for as long as the slider lives, so callers must pass a
    // string literal or something that lasts as long. The fill is the slider's own child.
    slider->onChange([storedAs, setVolume, fill](int percent) {
        const float changed = static_cast<float>(percent) / 100;
        fill->setShare(changed);
        (core::SoundManager::getInstance().*setVolume)(changed);
        KeyValueStore::instance().setFloat(storedAs, changed);
    });
    // The caption's right edge is counted from half the slider's width: with a slider 300 wide it
    // lies at 10 - 150 = -140.
    kit::label(page, kit::text(captionId), kit::title(25), {10 - slider->size().width / 2, y}, kit::kRight);
}

// The community page

void addBar(Node& page, const std::string& captionId, float x, const Action& action)
{
    Button* button = addButton(page, captionId, kGreenBar, {x, 30}, action);
    kit::caption(*button, kit::text(captionId), kit::plain(18, {11, 116, 31}));
}

/// Nothing while the page has no address.
Action linkTo(const std::string& page)
{
    const auto& links = core::Config::getInstance().communityLinks;
    const auto link = links.find(page);
    // A missing entry and an empty one are treated alike. The empty action makes addButton() grey
    // the button out.
    if (link == links.end() || link->second.empty())
        return {};
    // The address is copied into the action, which therefore does not depend on the map entry
    // later.
    return [url = link->second] { PlatformHelper::openUrl(url); };
}

void writeToSupport()
{
    // The line breaks leave the player room to write above the details that support needs.
    const std::string body =
        "\n\n\n\n\nPlayerId: " + std::to_string(Game::getInstance().playerId) + "\nClient Version: " + kClientVersion;
    PlatformHelper::openMailIntent(core::Config::getInstance().supportAddress, body);
}

/// All but invisible: support tells a player where to tap.
void addLogButton(Node& page)
{
    Button* button = kit::button(page, kGreenBar, {-4, -40}, {});
    button->setName("log_button");
    button->setOpacity(10);
    // Set after creation because the handler needs the button itself, to switch it off. For the
    // next five seconds further taps send nothing.
    button->onClick([button] {
        dispatchEvent(core::events::debug_messages::SEND_NET_LOG_TO_DROPBOX{});
        kit::flash(kit::rawText("debug_log_sent"), {480, 320});
        button->setEnabled(false);
        button->runAction(act::after(kLogPauseSeconds, [button] { button->setEnabled(true); }));
    });
}

void addVersionLine(Node& page)
{
    constexpr float kAboveBottom = 20;
    kit::TextStyle style = kit::outlined(18);
    style.font = "fonts/Consolas.ttf";
    const std::string line = utils::StringUtils::stringFormat(
        "CLIENT VERSION: %s  MIN SERVER VERSION: %s ", kClientVersion, data::GameData::getInstance().getApiVersion());
    // The page's origin is the middle of its panel, so the bottom lies half a height below it: for
    // a panel 347 high at -173.5, which puts the line at -153.5. The page must already hang in its
    // panel.
    const float bottom = -page.parent()->size().height / 2;
    kit::label(page, line, style, {0, bottom + kAboveBottom}, kit::kBottom);
}

} // namespace

void SettingMenu::buildAccountPage()
{
    Node& page = *pageRoot_;
    addProfileLine(page, "player_id", playerId_, 120);
    addProfileLine(page, "farm_name", playerName_, 60);

    // A verified player sees a dead "verified" button and may remove the device. Anyone else can
    // verify an address or enter a migration code in the same two places.
    if (isEmailVerified_) {
        addOption(page, "email", "verified", {kColumns[0], kUpperRow}, {});
        addOption(page, "user_account", "remove", {kColumns[1], kUpperRow}, askToRemoveDevice);
    } else {
        addOption(page, "email", "verify", {kColumns[0], kUpperRow}, [this] { openVerification(); });
        addOption(page, "user_account", "setting_migration", {kColumns[1], kUpperRow},
                  [] { dispatchEvent(messages::OPEN_ENTER_MIGRATION_CODE_POPUP{}); });
    }
    // This option and the next have no action, so they stand there grey and disabled.
    addOption(page, "language", "persian", {kColumns[2], kUpperRow}, {});
    addOption(page, "invite_friends", "invite_code", {kColumns[0], kLowerRow}, {});

    const auto openGiftCode = [] { dispatchEvent(messages::OPEN_GIFT_CODE_POPUP{}); };
    addOption(page, "award", "gift_code", {kColumns[1], kLowerRow}, openGiftCode, "ui/setting_menu_oranage_bar.png");

    const bool notifies = areNotificationsOn();
    // The state is captured when the page is built, so each tap must be followed by a rebuild,
    // which gives the new button the opposite state and caption.
    const auto toggle = [this, notifies] {
        switchNotifications(!notifies);
        updateBackground();
    };
    // addOption() has made the button bright, as it has an action. With notifications off it is
    // dimmed again here but stays enabled, so that they can be switched back on.
    addOption(page, "local_notification", notifies ? "local_notification_on" : "local_notification_off",
              {kColumns[2], kLowerRow}, toggle)
        ->setBright(notifies);
}

void SettingMenu::buildSoundPage()
{
    using core::SoundManager;
    const SoundManager& sound = SoundManager::getInstance();
    kit::label(*pageRoot_, kit::text("sound_setting_title"), kit::title(30), {0, 100});
    // The value is handled as a share from 0 to 1, despite the getter's name: addVolume()
    // multiplies it by 100 for the slider.
    addVolume(*pageRoot_, "music", "music_volume", 50, sound.getMusicVolumePercent(), &SoundManager::setMusicVolume);
    addVolume(*pageRoot_, "effects", "sound_volume", -50, sound.getEffectsVolumePercent(),
              &SoundManager::setEffectsVolume);
}

void SettingMenu::buildCommunityPage()
{
    Node& page = *pageRoot_;
    const bool hasSupport = !core::Config::getInstance().supportAddress.empty();
    addBar(page, "forum", kColumns[0], linkTo("forum"));
    // Without a support address there is nobody to write to, so the bar gets the empty action.
    addBar(page, "support", kColumns[1], hasSupport ? writeToSupport : Action());
    addBar(page, "producers", kColumns[2], [this] { addChild(create<CreditsScene>(), kCreditsZ); });
    addLogButton(page);

    // Four icons 100 apart stand at -151, -51, 49 and 149, about evenly around the middle.
    float x = -151;
    for (const std::string site : {"instagram", "telegram", "facebook", "twitter"}) {
        // One word serves as the button's name, as part of the picture's file name and as the key
        // of the link, so a new site needs all three to match.
        addButton(page, site, "ui/setting_" + site + ".png", {x, -100}, linkTo(site));
        x += 100;
    }
    addVersionLine(page);
}

void SettingMenu::openVerification()
{
    // Added to the menu and not to pageRoot_, so the rebuild in emailVerified() does not remove
    // the popup whose callback is running.
    addChild(create<EnterCodePopup>([this] { emailVerified(); }), kPopupZ)->openMenu();
}

void SettingMenu::emailVerified()
{
    // Set before the rebuild, which chooses the buttons by it. The reward is claimed from the gift
    // box's callback, not here.
    isEmailVerified_ = true;
    updateBackground();
    add<GiftBox>("ui/achievement_reward_rainbow.png",
                 [] { gameplay::Gameplay::getInstance().claimEmailVerificationReward(); });
}

} // namespace verdalune::display::ui
