/*
 * Lets the player pick a product from a grid and gives it to the request of the member set as
 * receiver. The picker reports a choice, which is kept and marked on its cell until the grid is
 * refilled or the gift is made. The OK button then checks the request once more, passes the gift
 * on and closes the window. The receiver has to be set before that.
 */
#include "display/ui/clan/chat/DonationProductSelectMenu.h"

#include "display/ui/kit/Frame.h"
#include "display/ui/kit/Touches.h"
#include "gameplay/Gameplay.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

constexpr Size kBackSize{530, 483};
constexpr kit::ProductPicker::Layout kPickerLayout{
    .tabLefts = {354, 200, 44}, .area = {48, -353, 435, 228}, .columns = 5, .showsInfoWhileHeld = true};
constexpr float kScrollDistance = 35;
constexpr Vec2 kOkButtonPosition{kBackSize.width / 2, -444};
// Goes out as the level when the product is not one of the received ones.
constexpr int kOwnLevel = -1;

/// Other members may have filled the request while the player was choosing.
bool hasRoomForGift(int requesterId)
{
    const auto& world = gameplay::WorldState::getInstance();
    // A request with 2 of its 3 places filled has room, one with 3 has not. The request is looked
    // up only if it is active.
    return world.donationRequestIsActive(requesterId) &&
           std::ssize(world.findDonationRequestWithPlayerID(requesterId).slots) < records::kDonationSlots;
}

} // namespace

bool DonationProductSelectMenu::init()
{
    auto* frame = add<kit::Frame>(kBackSize);
    frame->addHighlight({530, 280}, 51);
    frame->addBody({495, 280}, -100);
    frame->addPanel({450, 238});
    frame->addTitle("market_menu_title", -25);
    buildPicker();
    frame->addCloseButton([this] { cancel(); });
    buildOkButton();
    standOn(frame->back());
    return true;
}

void DonationProductSelectMenu::buildPicker()
{
    auto* picker = add<kit::ProductPicker>(kPickerLayout);
    picker->onChosen([this](const auto& choice, Node& cell) { productSelected(choice, cell); });
    // A refill replaces what the grid shows, so a choice made before it is dropped.
    picker->onRefilled([this] { clearChoice(); });

    const auto isOnGrid = [this](const Touch& touch) {
        return isActive() && kPickerLayout.area.contains(toLocal(touch.location()));
    };
    const auto unmarkAfterScroll = [this](const Touch& touch) {
        if (touch.travel() > kScrollDistance)
            removeMarker();
    };
    // The touch is not swallowed, so the picker's own handling still gets it.
    picker->addTouchListener({.began = isOnGrid, .ended = unmarkAfterScroll, .swallows = false});
}

void DonationProductSelectMenu::buildOkButton()
{
    Node* ok = kit::plate(*this, "ui/big_orange_btn_2.png", {155, 64}, kOkButtonPosition);
    ok->setName("donate_button");
    kit::caption(*ok, kit::text("donation_product_select_menu_ok_button_label"),
                 kit::TextStyle{34}.withShadow({58, 25, 0}, {-1, -1}));
    kit::onTap(*ok, [this] { donate(); }, {.scale = 0.98f, .greys = false, .when = [this] { return isActive(); }});
}

void DonationProductSelectMenu::productSelected(const kit::ProductPicker::Choice& choice, Node& cell)
{
    // The old marker goes first, so that no two cells are marked at once.
    removeMarker();
    choice_ = choice;
    marker_ = kit::sprite(cell, "ui/specialty/specialty_select.png");
    marker_->setName("donation_marker");
    marker_->runAction(kit::pulsing({0.8f, 0.3f}));
}

void DonationProductSelectMenu::clearChoice()
{
    choice_.reset();
    removeMarker();
}

void DonationProductSelectMenu::removeMarker()
{
    // The marker is a child of its cell and may have gone with it; the weak reference is then
    // empty and nothing is left to remove.
    if (marker_)
        marker_->removeFromParent();
    marker_ = nullptr;
}

void DonationProductSelectMenu::donate()
{
    if (!choice_)
        return;
    kit::playClick();
    // If the request has been filled or has ended meanwhile, nothing is given, but the window
    // closes all the same.
    if (hasRoomForGift(receiverId_)) {
        const int level = choice_->fromReceived ? choice_->receivedLevel : kOwnLevel;
        gameplay::Gameplay::getInstance().donateProduct(choice_->productId, level, choice_->fromReceived, receiverId_);
    }
    // The next opening starts without a choice.
    clearChoice();
    closeMenu();
}

} // namespace verdalune::display::ui
