/*
 * Shows the icon, level and level progress of one product on a button. A change of specialty sets
 * the icon and then the numbers, while a change in a product's experience refreshes the numbers
 * alone. Both ways end in showLevelOf(), which reads the world state; the events supply only the
 * product's key. The constructor leaves the icon and the level empty, so they stay blank until
 * onSpecialtyChanged() is called directly or through its event.
 */
#include "display/ui/hud/SpecialtyButton.h"

#include "core/events/ResourceEvents.h"
#include "display/ui/hud/InstantButton.h"
#include "display/ui/kit/Gauges.h"
#include "display/ui/kit/Resources.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

constexpr Vec2 kStarPosition{-40, 35};
constexpr Vec2 kLevelPosition{-37, 34};
constexpr Vec2 kProgressPosition{0, -30};
constexpr float kFillLeft = -34;
constexpr Size kFullFill{66, 10};

} // namespace

SpecialtyButton::SpecialtyButton(std::function<void()> onPress)
{
    button_ =
        instantButton(*this, "ui/specialty/hud_specialty_button.png", "specialty_menu_button", std::move(onPress));
    // Created without a picture, to keep its place below the star and the level, which are added
    // after it.
    icon_ = kit::place(*this, create<Sprite>(), {});
    kit::sprite(*this, "ui/specialty/star.png", kStarPosition);
    level_ = kit::label(*this, "", kit::outlined(25).inNumberFont(), kLevelPosition);
    level_->setName("specialty_level");
    kit::sprite(*this, "ui/specialty/specialty_menu_item_prog_back.png", kProgressPosition);
    // Placed by its left end, so a full fill of 66 reaches from -34 to 32.
    fill_ = kit::place(*this, create<kit::FillBar>("ui/specialty/hud_specialty_prog.png", kFullFill),
                       {kFillLeft, kProgressPosition.y}, kit::kLeft);

    addListener<events::specialtyChangedEvent>([this](const auto& event) { onSpecialtyChanged(event.specialtyKey); });
    addListener<events::productXpChangedEvent>([this](const auto& event) { onProductXpChanged(event.productKey); });
}

void SpecialtyButton::onSpecialtyChanged(const std::string& productId)
{
    icon_->setFile(kit::productIconPath(productId));
    showLevelOf(productId);
}

void SpecialtyButton::onProductXpChanged(const std::string& productId)
{
    // The event may name another product, whose level must not appear under the specialty's icon.
    if (productId == gameplay::WorldState::getInstance().getSpecialty())
        showLevelOf(productId);
}

void SpecialtyButton::showLevelOf(const std::string& productId)
{
    const auto& world = gameplay::WorldState::getInstance();
    level_->setText(std::to_string(world.getProductLevel(productId)));
    fill_->setShare(world.getProductLevelProgress(productId));
}

} // namespace verdalune::display::ui
