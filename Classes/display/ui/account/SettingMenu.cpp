/*
 * Builds the window once and swaps what is inside it. Every page change goes through showPage(),
 * which stores the page, puts the neighbours' icons on the arrows and rebuilds the content under
 * pageRoot_. The page builders read the name, the id and the verified flag from members, so a
 * change to one of these shows after the next updateBackground().
 */
#include "display/ui/account/SettingMenu.h"

#include "core/events/ResourceEvents.h"
#include "display/ui/kit/Frame.h"
#include "gameplay/WorldState.h"
#include "net/ServerBridge.h"

namespace verdalune::display::ui {
namespace {

constexpr Size kSize{720, 427};
// Indexed by Page, so the order must be that of the enum: the first belongs to COMMUNITY, the
// second to ACCOUNT, the third to SOUND, whatever the file names suggest.
constexpr const char* kPageIcons[] = {"ui/setting_menu_account_icon.png", "ui/setting_menu_settings_icon.png",
                                      "ui/setting_menu_sounds_icon.png"};
// The length of the ring. A new page needs an icon above and a case in updateBackground().
constexpr int kPageCount = std::size(kPageIcons);
/// The chat's handle at the edge of the screen, with a little air.
constexpr float kChatHandleRoom = 60;

void setIcon(Button& arrow, const char* picture)
{
    arrow.removeAllChildren();
    // On the mirrored arrow the icon is mirrored back.
    kit::sprite(arrow, picture, kit::middleOf(arrow) + Vec2(4, 0))->setScaleX(arrow.scaleX());
}

/// On a narrow screen the window shrinks, so that its arrows stay on it and clear of the chat's handle.
void fitBetweenTheEdges(Node& frame)
{
    // On a screen 800 wide the room is 680; a window that measures 850 with its arrows is scaled
    // to 0.8.
    const float room = kit::screenWidth() - 2 * kChatHandleRoom;
    const float width = frame.cascadeBox().width;
    if (width > room)
        frame.setScale(room / width);
}

} // namespace

SettingMenu::SettingMenu()
    : playerName_(gameplay::WorldState::getInstance().getPlayerName()),
      playerId_(std::to_string(net::ServerBridge::getInstance().getPlayerId())),
      isEmailVerified_(gameplay::WorldState::getInstance().isEmailVerfied())
{
    setName("setting_menu");
    auto* frame = add<kit::Frame>(kSize);
    setBackground(frame);
    frame->addBody({690, 396}, -15);
    frame->addHighlight({706, 212}, 51);
    NineSlice* panel = frame->addPanel({644, 347}, -38);
    panel->setName("bg");
    pageRoot_ = panel->add<Node>();
    pageRoot_->setPosition(kit::middleOf(*panel));
    Label* title = frame->addTitle("setting_menu_title", -40);
    title->setPositionY(title->parent()->size().height / 2 + 15);
    frame->addCloseButton([this] { closeMenu(); }, Vec2(688, -30));
    leftArrow_ = addArrow(*frame, -1);
    rightArrow_ = addArrow(*frame, 1);

    // Needs pageRoot_ and both arrows, and comes before the fitting, which measures the frame with
    // its children.
    showPage(Page::ACCOUNT);
    fitBetweenTheEdges(*frame);
    kit::centreOnScreen(*frame);
    takeAllTouches();

    // The menu is built before a new player has named the farm, so it follows the name from then on.
    addListener<events::PLAYER_NAME_CHANGED>([this] {
        playerName_ = gameplay::WorldState::getInstance().getPlayerName();
        // Other pages need no redraw: the account page takes the new name when it is next built.
        if (page_ == Page::ACCOUNT)
            updateBackground();
    });
}

void SettingMenu::closeMenu()
{
    Menu::closeMenu();
    showPage(Page::ACCOUNT);
}

Button* SettingMenu::addArrow(Node& frame, int step)
{
    const Vec2 edge{step < 0 ? 0 : kSize.width, -kSize.height / 2};
    const auto turnPage = [this, step] { showPage(neighbour(step)); };
    // Anchored at its right side, the left arrow reaches outwards from x = 0. The right one stands
    // at x = 720 and is mirrored by a scale of -1, so it reaches outwards too.
    Button* arrow = kit::button(frame, "ui/setting_menu_arrow.png", edge, turnPage, kit::kRight);
    arrow->setName(step < 0 ? "previous_page" : "next_page");
    arrow->setScaleX(static_cast<float>(-step));
    return arrow;
}

SettingMenu::Page SettingMenu::neighbour(int step) const
{
    // Adding the count keeps the sum from going negative: one step back from page 0 gives (0 + 3 -
    // 1) % 3 = 2.
    return static_cast<Page>((static_cast<int>(page_) + kPageCount + step) % kPageCount);
}

void SettingMenu::showPage(Page page)
{
    page_ = page;
    updateArrowIcons();
    updateBackground();
}

void SettingMenu::updateArrowIcons()
{
    setIcon(*leftArrow_, kPageIcons[static_cast<int>(neighbour(-1))]);
    setIcon(*rightArrow_, kPageIcons[static_cast<int>(neighbour(1))]);
}

void SettingMenu::updateBackground()
{
    pageRoot_->removeAllChildren();
    switch (page_) {
    case Page::COMMUNITY: buildCommunityPage(); break;
    case Page::ACCOUNT: buildAccountPage(); break;
    case Page::SOUND: buildSoundPage(); break;
    }
}

} // namespace verdalune::display::ui
