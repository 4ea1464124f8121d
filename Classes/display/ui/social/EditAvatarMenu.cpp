/*
 * Lets the player try avatar parts on a preview and submit the result. Tapping an unlocked tile
 * changes the preview alone; the world state is touched by submit, which sends the parts that
 * differ, and by buy, which unlocks a part. A locked tile leads to a hint or to a purchase with a
 * second tap as confirmation. Opening the menu resets the preview and the barriers on the tiles,
 * so choices left without submitting are gone.
 */
#include "display/ui/social/EditAvatarMenu.h"

#include "data/GameData.h"
#include "display/ui/kit/FloatingText.h"
#include "display/ui/kit/Frame.h"
#include "display/ui/kit/Lists.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/TabStrip.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/social/AvatarPartButton.h"
#include "display/ui/social/PlayerAvatar.h"
#include "gameplay/Gameplay.h"
#include "gameplay/MechanicCheck.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

using data::AVATAR_PART_TYPE;
using data::GameData;
using gameplay::Gameplay;
using gameplay::WorldState;

constexpr Size kFrameSize{784, 610};
constexpr kit::TabStrip::Layout kTabs{.top = -147, .bodyTop = -186, .otherColor = {106, 106, 77}};
constexpr Rect kPageArea{48, -571, 690, 358};
constexpr kit::Grid kTiles{.first = {59, 70}, .pitch = {95, 95}, .columns = 7};
constexpr float kRoomForSubmitButton = 45;
constexpr float kTapSlop = 35;
constexpr float kConfirmSeconds = 2;

// Looks through the achievement levels for the one that awards this part and flashes its
// description. The first match ends the search, and a part that no level awards shows nothing.
void tellHowToEarn(const AvatarPartButton& tile)
{
    const GameData& catalogue = GameData::getInstance();
    for (const data::GdAchievement& achievement : catalogue.getAchievements()) {
        for (const data::GdAchievementLevel& level : achievement.levels) {
            if (level.avatarPartId == tile.getAvatarPartId())
                return kit::flash(catalogue.getAchievementDescription(level.id), kit::centreOf(tile));
        }
    }
}

} // namespace

bool EditAvatarMenu::init()
{
    setName("edit_avatar_menu");
    auto* frame = add<kit::Frame>(kFrameSize);
    frame->addHighlight({768, 336}, 30);
    frame->addBody({754, 410}, kTabs.bodyTop);
    frame->addPanel({704, 360});
    preview_ = kit::place(*frame, create<PlayerAvatar>(PlayerAvatar::EDITOR_PREVIEW), {kFrameSize.width / 2, -94});
    preview_->setName("avatar_preview");
    frame->addTitle("edit_avatar_menu_title", -20);
    setBackground(frame);
    kit::centreOnScreen(*this);

    // The pages are created while this list is filled, from left to right, so they exist before
    // the tab strip takes them over.
    const std::vector<kit::TabStrip::Tab> tabs{
        {"edit_avatar_menu_sticker_tab_title", 598, addPage(*frame, AVATAR_PART_TYPE::STICKER)},
        {"edit_avatar_menu_color_tab_title", 444, addPage(*frame, AVATAR_PART_TYPE::COLOR)},
        {"edit_avatar_menu_pattern_tab_title", 288, addPage(*frame, AVATAR_PART_TYPE::PATTERN)},
    };
    frame->add<kit::TabStrip>(tabs, kTabs);
    addButtons(*frame);
    // Added after the frame, so the text is drawn in front of the tiles.
    confirmText_ = add<kit::FloatingText>();
    // A press outside closes the menu like the back button does, without submitting.
    takeAllTouches(OutsideTouch::CLOSES_ON_PRESS);
    return true;
}

// Fills one page with the parts of a type. The page's content holds the tiles, and tiles_ collects
// the same pointers across the three pages so that openMenu can refresh them together.
Node* EditAvatarMenu::addPage(Node& frame, AVATAR_PART_TYPE type)
{
    ScrollView* page = kit::scrollArea(frame, kPageArea);
    for (const data::AvatarPart& part : GameData::getInstance().getAvatarParts(type)) {
        auto* tile = page->content().add<AvatarPartButton>(part);
        kit::onRowTap(*tile, kTapSlop, [this, tile] { onPartButtonClick(*tile); });
        tiles_.push_back(tile);
    }
    kit::Grid grid = kTiles;
    const auto rows = static_cast<float>(grid.rowsFor(page->content().children().size()));
    // The extra height lets the last row be scrolled clear of the submit button. With 22 parts in
    // 7 columns there are 4 rows, giving 4 * 95 + 45 = 425, more than the 358 of the page area, so
    // the page scrolls.
    grid.minimumHeight = rows * grid.pitch.y + kRoomForSubmitButton;
    kit::layOut(*page, grid);
    return page;
}

void EditAvatarMenu::addButtons(Node& frame)
{
    Sprite* back = kit::sprite(frame, "ui/market_back_btn.png", {7, -7}, kit::kTopLeft);
    back->setName("edit_avatar_close_button");
    kit::onTap(
        *back, [this] { closeMenu(); }, kit::kGreyPress);

    Node* button = kit::plate(frame, "ui/big_orange_btn_2.png", {138, 64}, {kFrameSize.width / 2, -575});
    button->setName("edit_avatar_submit_button");
    kit::caption(*button, kit::text("edit_avatar_menu_submit_button_label"), kit::title(34));
    kit::onTap(*button, [this] { submit(); }, {.greys = false});
}

void EditAvatarMenu::openMenu()
{
    // Done before the base class opens the menu, so it does not appear with an old preview or
    // outdated barriers.
    showCurrentPlayerAvatar();
    // An achievement may have unlocked a part since the last time.
    for (AvatarPartButton* tile : tiles_)
        tile->setParams();
    Menu::openMenu();
}

void EditAvatarMenu::showCurrentPlayerAvatar()
{
    const WorldState& world = WorldState::getInstance();
    preview_->setAvatar(world.getPlayerAvatar());
    preview_->setPlayerName(world.getPlayerName());
    preview_->setLevel(world.getLevel());
}

// The order of the tests matters. An unlocked part is put on whatever its kind, so a part already
// bought is not charged again. Of the locked ones, those not sold for rainbows explain how to earn
// them. The rest are bought if the tile is the armed one and are armed otherwise, so a purchase
// takes at least two taps on the same tile.
void EditAvatarMenu::onPartButtonClick(AvatarPartButton& tile)
{
    if (tile.isUnlocked())
        choose(tile.part());
    else if (tile.part().obtainKind != data::AvatarObtainKind::RAINBOW)
        tellHowToEarn(tile);
    else if (&tile == armedTile_)
        buy(tile);
    else
        askToConfirm(tile);
}

// Changes the preview and nothing else. The three setters are independent, so a new sticker leaves
// the colour and pattern as they were.
void EditAvatarMenu::choose(const data::AvatarPart& part)
{
    switch (part.type) {
    case AVATAR_PART_TYPE::PATTERN: return preview_->setPattern(part.id);
    case AVATAR_PART_TYPE::STICKER: return preview_->setSticker(part.id);
    case AVATAR_PART_TYPE::COLOR: return preview_->setColor(part.id);
    }
}

void EditAvatarMenu::askToConfirm(AvatarPartButton& tile)
{
    armedTile_ = &tile;
    kit::arm(tile);
    tile.runAction(act::after(kConfirmSeconds, [this] { armedTile_ = nullptr; }));
    confirmText_->show(kit::text("rainbow_consume_confirm_message"), kit::centreOf(tile));
}

void EditAvatarMenu::buy(AvatarPartButton& tile)
{
    // The confirmation ends before the purchase is checked, so a refused purchase also needs two
    // fresh taps.
    armedTile_ = nullptr;
    kit::disarm(tile);
    confirmText_->hide();
    if (!kit::allowedOrOfferRainbow(gameplay::MechanicCheck::getInstance().checkBuyAvatarPart(tile.getAvatarPartId())))
        return;
    // Named and declared before the purchase so that it lives through it, until the function
    // returns.
    const kit::ResourceFlow flow{kit::centreOf(tile)};
    Gameplay::getInstance().buyAvatarPart(tile.getAvatarPartId());
    // Takes the price off the tile. The part is not put on the preview by buying it; that takes
    // another tap, which now finds it unlocked.
    tile.setParams();
}

void EditAvatarMenu::submit()
{
    using records::Avatar;
    // Both avatars are copied before the loop, so setting one part cannot affect the comparison of
    // the next.
    const Avatar worn = WorldState::getInstance().getPlayerAvatar();
    const Avatar chosen = preview_->avatar();
    // Walks over the three id fields through pointers to members. If only the colour was changed,
    // setAvatarPart is called once, with the colour's id, and with no change it is not called at
    // all.
    for (int Avatar::*part : {&Avatar::backgroundId, &Avatar::foregroundId, &Avatar::colorId}) {
        if (chosen.*part != worn.*part)
            Gameplay::getInstance().setAvatarPart(chosen.*part);
    }
    closeMenu();
}

} // namespace verdalune::display::ui
