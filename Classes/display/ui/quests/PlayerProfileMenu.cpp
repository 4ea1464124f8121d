/*
 * Builds the player's page in init(): a frame, the avatar header, a rename button and a scrolling
 * list of achievements. Afterwards this class refreshes only the header, through events that make
 * it read the picture and the name from WorldState again. Taps on the avatar and the rename button
 * change nothing here; they send messages that ask for other menus.
 */
#include "display/ui/quests/PlayerProfileMenu.h"

#include "core/events/MenuMessages.h"
#include "core/events/ResourceEvents.h"
#include "data/GameData.h"
#include "display/events/PopupMessages.h"
#include "display/ui/Align.h"
#include "display/ui/kit/Frame.h"
#include "display/ui/kit/Lists.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/quests/AchievementSlot.h"
#include "display/ui/quests/ReadyRowHint.h"
#include "display/ui/social/PlayerAvatar.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

using gameplay::WorldState;

constexpr Size kSize{786, 613};
constexpr Rect kListArea{43, 47, 700, 385};
constexpr kit::Grid kRows{.first = {368, 70}, .pitch = {0, 140}, .rowHeight = 150};
// In the corner below the list, clear of the claim buttons of the rows.
constexpr Vec2 kHintPosition{28, 30};
constexpr float kHintedRowHeight = 300;
// 10 in from the left and from the top, at 613 - 10 = 603, for a button held by its top-left
// corner.
constexpr Vec2 kRenameCorner{10, kSize.height - 10};

int renamePrice()
{
    return data::GameData::getInstance().getChangeNameRainbowPrice();
}

void askToRename()
{
    // Having exactly the price is enough. Nothing is charged here, and cmp_less keeps the
    // comparison right if one of the two numbers is unsigned.
    if (std::cmp_less(WorldState::getInstance().getRainbow(), renamePrice()))
        dispatchEvent(messages::ASK_PLAYER_TO_BUY_RAINBOW{});
    else
        dispatchEvent(messages::OPEN_ENTER_NAME_MENU{});
}

} // namespace

bool PlayerProfileMenu::init()
{
    setName("profile_menu");
    auto* frame = add<kit::Frame>(kSize, kit::kBottomLeft);
    // Comes before buildHeader(), which hangs the avatar on background().
    setBackground(frame);
    NineSlice* body = frame->addBody({753, 438}, 459);
    frame->addPanel({708, 393});
    frame->addHighlight({770, 340}, 51);
    buildHeader(*body);
    frame->addTitle("profile_menu_title", 590);
    frame->addCloseButton([this] { closeMenu(); });
    frame->addHelpButton("profile_menu_title", "profile_menu_help");
    buildRenameButton();
    buildAchievements();

    kit::centreOnScreen(*this);
    takeAllTouches(OutsideTouch::CLOSES_ON_PRESS);
    return true;
}

void PlayerProfileMenu::buildHeader(const Node& body)
{
    constexpr float kAboveBody = 10;
    avatar_ = kit::place(*background(), create<PlayerAvatar>(PlayerAvatar::PROFILE_HEADER), {});
    Align::centerToCenterHor(&body, avatar_);
    Align::afterVer(&body, avatar_, kAboveBody);
    avatar_->setName("profile_avatar");
    kit::onTap(*avatar_, [] { dispatchEvent(messages::OPEN_EDIT_AVATAR_MENU{}); }, {.scale = 0.98f, .greys = false});

    // A new picture and a new name share one handler, and the direct call below fills the header
    // for the first time.
    addListener<events::PLAYER_AVATAR_CHANGED>([this] { onPlayerAvatarChanged(); });
    addListener<events::PLAYER_NAME_CHANGED>([this] { onPlayerAvatarChanged(); });
    onPlayerAvatarChanged();
}

void PlayerProfileMenu::buildAchievements()
{
    ScrollView* list = kit::scrollArea(*this, kListArea);
    for (const int levelId : WorldState::getInstance().getCurrentAchievementsIds())
        list->content().add<AchievementSlot>(levelId);
    kit::layOut(*list, kRows);

    // The cast relies on the list holding nothing but AchievementSlot rows, as the loop above
    // fills it.
    const auto isReady = [](const Node& row) { return static_cast<const AchievementSlot&>(row).isReadyToClaim(); };
    add<ReadyRowHint>(*list, kHintedRowHeight, isReady)->setPosition(kHintPosition);
}

void PlayerProfileMenu::buildRenameButton()
{
    Button* button = kit::button(*this, "ui/secondary_storage_button.png", kRenameCorner, askToRename, kit::kTopLeft);
    button->setName("rename_button");
    // Our rainbow picture is wide: the word, the price and the picture stand side by side so that none covers another.
    constexpr kit::TextStyle kStyle = kit::plain(21, {19, 17, 5});
    // The widths are held to 68 and 24 about x 45 and 98, so the word ends near 79 and the price
    // near 110, short of the picture's middle at 126.
    kit::fitWidth(*kit::label(*button, kit::text("edit_name_button_labels"), kStyle, {45, 21}), 68);
    kit::fitWidth(*kit::label(*button, std::to_string(renamePrice()), kStyle.colored({132, 42, 0}), {98, 20}), 24);
    kit::sprite(*button, "ui/rainbow_upgrade.png", {126, 21})->setScale(0.75f);
}

void PlayerProfileMenu::onPlayerAvatarChanged()
{
    // Both values come from the world state, so it must hold the new ones before either event is
    // raised.
    avatar_->setAvatar(WorldState::getInstance().getPlayerAvatar());
    avatar_->setPlayerName(WorldState::getInstance().getPlayerName());
}

} // namespace verdalune::display::ui
