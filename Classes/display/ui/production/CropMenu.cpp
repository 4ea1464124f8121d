/*
 * Lays the crops out on a ring that turns page by page and lets the player drag one out. Icons are
 * built once, sorted by level, and each has an angle of its own that runs on past a full turn; the
 * ring's rotation is added to it to give place, size and visibility. A press on an enabled icon
 * selects it, leaving the icon with the finger starts the drag, and letting go or closing the menu
 * clears the selection.
 */
#include "display/ui/production/CropMenu.h"

#include "core/events/FarmStateEvents.h"
#include "core/events/GroundEvents.h"
#include "core/events/ResourceEvents.h"
#include "core/events/ServerEvents.h"
#include "data/GameData.h"
#include "display/events/DragEvents.h"
#include "display/ui/kit/PagedArc.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/production/ProductIcon.h"
#include "display/ui/production/RecipeBox.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

using data::GameData;
using data::GdCrop;

constexpr int kIconsPerPage = 6;
constexpr int kStepsPerTurn = 8; // the two steps left over are the gap with the arrows
constexpr float kTurn = 2 * engine::kPi;
constexpr float kRadius = 120;
constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kShrinkFrom = 300;
constexpr float kGap = 340;
constexpr float kGrownBy = 20;
constexpr float kShrinkDegrees = 40;

} // namespace

// The angle is first brought into 0 to 360 degrees. From 300 to 340 an icon shrinks: 310 gives 30
// / 40 = 0.75 and 340 gives 0. Beyond that it grows until 20 degrees past the full turn: 350 gives
// 0.25, 0 gives 0.5 and 10, counted as 370, gives 0.75. The six resting places, 45 to 270 degrees,
// all have full size.
float CropMenu::iconSizeAt(float angle)
{
    float degrees = angle * kRadiansToDegrees;
    if (degrees < 0)
        degrees += 360;
    while (degrees > 360)
        degrees -= 360;
    if (degrees > kShrinkFrom && degrees <= kGap)
        return std::abs(std::trunc(kGap - degrees)) / kShrinkDegrees;
    if (degrees > kGap || degrees < kGrownBy) {
        if (degrees < kGrownBy)
            degrees += 360;
        return 1 - std::abs(std::trunc(kGap + kShrinkDegrees - degrees)) / kShrinkDegrees;
    }
    return 1;
}

bool CropMenu::init()
{
    setCascadeOpacity(true);
    background_ = kit::sprite(*this, "ui/crop_menu/crop_list_back.png");
    ring_ = add<kit::PagedArc>(-kTurn, [this](float rotation) { setListPosition(rotation); });
    buildIcons();
    buildArrows();
    infoBox_ = add<RecipeBox>();

    drag_.attach(*this, {.pressed = [this](const Touch& touch) { return press(touch); },
                         .picksUp = [this](const Touch& touch) { return pickUp(touch); },
                         .dragged = [](const Touch& touch) { dispatchEvent(events::SelectedCropMovedEvent{&touch}); },
                         .released = [this](bool hasDragged) { release(hasDragged); }});
    addListener<messages::CLOSE_CROP_MENU>([this] { closeMenu(); });
    addListener<events::LEVEL_UP>([this] { countPages(); });
    addListener<events::GAME_LOADED>([this] { countPages(); });
    countPages();
    return true;
}

void CropMenu::buildIcons()
{
    std::vector<const GdCrop*> crops;
    for (const GdCrop& crop : GameData::getInstance().getCropsData())
        crops.push_back(&crop);
    // countPages takes a number of icons from the front, which only fits when the lowest levels
    // come first. Crops of equal level keep the order of the data.
    std::ranges::stable_sort(crops, {}, &GdCrop::requiredLevel);

    for (const GdCrop* crop : crops) {
        icons_.push_back(ring_->add<ProductIcon>(crop->id, ProductIcon::BACKGROUND_TYPE::PLAIN, true));
        if (crop->id == "crop_wheat")
            icons_.back()->setName("crop_menu_wheat_icon");
    }
    ring_->showPage(0);
}

void CropMenu::buildArrows()
{
    constexpr const char* kArrow = "ui/crop_menu/arrow_left.png";
    kit::button(*this, kArrow, {84, -84}, [this] { ring_->turnForward(); })->setName("crop_menu_next");
    Button* back = kit::button(*this, kArrow, {118, -15}, [this] { ring_->turnBack(); });
    back->setRotation(158);
    back->setName("crop_menu_previous");
}

void CropMenu::countPages()
{
    // Crops of the next level count as well, so at level 4 those that need level 5 are included.
    const int nextLevel = gameplay::WorldState::getInstance().getLevel() + 1;
    const auto inReach = std::ranges::count_if(GameData::getInstance().getCropsData(),
                                               [&](const GdCrop& crop) { return crop.requiredLevel <= nextLevel; });
    ring_->countPages(static_cast<std::size_t>(inReach), kIconsPerPage);
}

void CropMenu::onOpening()
{
    ring_->showPage(ring_->page());
}

float CropMenu::getAngleByIndex(int index)
{
    const int page = (index - 1) / kIconsPerPage;
    // Index 6 lies at 6 / 8 of a turn, 270 degrees. Index 7 is on page 1 and skips the two free
    // steps, which puts it at 9 / 8, or 405 degrees.
    return static_cast<float>(index + page * (kStepsPerTurn - kIconsPerPage)) * kTurn / kStepsPerTurn;
}

void CropMenu::setListPosition(float rotation)
{
    int index = 0;
    for (ProductIcon* icon : icons_)
        setIconPosition(*icon, rotation + getAngleByIndex(++index));
}

void CropMenu::setIconPosition(ProductIcon& icon, float angle)
{
    const float size = iconSizeAt(angle);
    icon.setScale(size);
    icon.setOpacity(static_cast<int>(size * 255));
    icon.setPosition(Vec2(std::cos(angle), std::sin(angle)) * kRadius);
    // Icons a whole turn apart share one place, and this range keeps the other pages out of sight.
    icon.setVisible(angle >= 0 && angle <= kTurn);
}

bool CropMenu::press(const Touch& touch)
{
    if (!isActive())
        return false;
    bool isTaken = kit::hits(*background_, touch.location());
    for (ProductIcon* icon : icons_) {
        if (!kit::hits(*icon, touch.location()))
            continue;
        isTaken = true;
        infoBox_->showAbove(*icon, icon->productId());
        // A disabled icon shows its recipe but is not selected, so it cannot be dragged.
        if (icon->isEnabled()) {
            kit::playClick();
            selected_ = icon;
            break;
        }
    }
    return isTaken;
}

bool CropMenu::pickUp(const Touch& touch)
{
    // The drag begins when the finger leaves the icon, however short the way.
    if (!selected_ || kit::hits(*selected_, touch.location()))
        return false;
    drag_.carry(kit::productIconPath(selected_->productId()));
    kit::squashAndHop(*selected_);
    selected_->hideIcon();
    dispatchEvent(events::CropSelectedToPlantEvent{selected_->productId()});
    return true;
}

void CropMenu::release(bool hasDragged)
{
    infoBox_->hide();
    deselect();
    if (hasDragged)
        dispatchEvent(events::CROP_PLANT_TOUCH_ENDED{});
}

void CropMenu::deselect()
{
    // Cleared as the icon returns, so a second call, as when the menu closes after a release, does
    // nothing.
    if (selected_)
        std::exchange(selected_, nullptr)->showIcon();
}

} // namespace verdalune::display::ui
