/*
 * Lets the player order a factory's products, watch the one in progress and pay rainbow to finish
 * it or to add a slot. setParams stores the factory's id, on which the other methods rely, and
 * fills the arc and the queue. A press on an icon, a pick-up and a drag downwards lead to
 * requestProduct, which checks the order before it is added. readQueue gathers the queue from the
 * world state and also sets the times of the running order, which the countdown and the skip
 * depend on. The queue is read again after each order and when this factory finishes a product.
 */
#include "display/ui/production/FactoryMenu.h"

#include "NolvAssert.h"
#include "core/events/BuildingMenuEvents.h"
#include "core/events/FarmStateEvents.h"
#include "data/GameData.h"
#include "display/events/PopupMessages.h"
#include "display/ui/kit/FloatingText.h"
#include "display/ui/kit/Gauges.h"
#include "display/ui/kit/PagedArc.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/production/FactoryQueue.h"
#include "display/ui/production/ProductIcon.h"
#include "display/ui/production/RecipeBox.h"
#include "gameplay/Gameplay.h"
#include "gameplay/MechanicCheck.h"
#include "gameplay/WorldState.h"
#include "utils/ScreenTrace.h"
#include "utils/commonutils.h"

namespace verdalune::display::ui {
namespace {

using data::GameData;
using engine::toRadians;
using gameplay::Gameplay;
using gameplay::MECHANIC_CHECK_RESULT;
using gameplay::MechanicCheck;
using gameplay::WorldState;
using utils::commonutils::getTimeStamp;

constexpr int kIconsPerPage = 3;
// At rest the three icons of a page stand at 130, 90 and 50 degrees.
constexpr float kFirstAngle = toRadians(130);
constexpr float kIconPitch = toRadians(40);
constexpr float kFullSizeAngle = toRadians(50);
constexpr float kLowestAngle = toRadians(15);
constexpr float kRadius = 120;
constexpr Vec2 kArcCentre{0, 30};
constexpr float kTitleWidth = 140;

constexpr float kPickUpDistance = 40;
constexpr float kOrderDistance = 100;
/// Between the queue and the time bar a refusal rises without crossing either, nor the title above them.
constexpr Vec2 kRefusalPoint{0, -50};

/// The crop of which the recipe would take the last units, leaving no seed; null when there is none.
const data::GdCrop* lastCropUsedBy(const data::GdFactoryProduct& product)
{
    const GameData& catalogue = GameData::getInstance();
    for (const data::ProductReqirement& need : product.requirements) {
        const int held =
            WorldState::getInstance().getResourceCount(need.productId, records::PRODUCT_COUNTING_METHOD::WITH_RECEIVED);
        // Equality is enough, because the caller has already had the order found VALID: with 3
        // needed, holding 3 gives a warning and holding 4 leaves one for seed.
        if (catalogue.getProductType(need.productId) == data::GdProductType::CROP && held == need.count)
            return catalogue.getCrop(need.productId);
    }
    return nullptr;
}

} // namespace

bool FactoryMenu::init()
{
    setCascadeOpacity(true);
    kit::sprite(*this, "ui/factory_back.png", {0, 100});
    buildArrows();
    title_ = kit::label(*this, "", kit::plain(30).withOutline(colors::kWhite, 3), {0, 80});
    title_->setName("factory_menu_title");
    timer_ = kit::place(*this, create<kit::TimeBar>(Vec2(0, 12), kit::kNumberFont, 1), {0, 40});
    timer_->setName("factory_menu_time");
    arc_ = add<kit::PagedArc>(kIconsPerPage * kIconPitch, [this](float offset) { setListPosition(offset); });
    queue_ = add<FactoryQueue>([this](Node& slot) { onRunningSlotTapped(slot); },
                               [this](Node& slot) { onBuySlotTapped(slot); });
    queue_->setPositionY(-100);
    confirmation_ = add<kit::FloatingText>();
    infoBox_ = add<RecipeBox>();

    drag_.attach(*this, {.pressed = [this](const Touch& touch) { return press(touch); },
                         .picksUp = [this](const Touch& touch) { return pickUp(touch); },
                         .dragged = [this](const Touch& touch) { drag(touch); },
                         .released = [this](bool) { infoBox_->hide(); }});
    addListener<events::FactoryProdcutReadyEvent>([this](const auto& event) { onProductReady(event.factoryId); });
    return true;
}

void FactoryMenu::buildArrows()
{
    constexpr float kScale = 0.7f;
    for (const int side : {-1, 1}) {
        const float x = static_cast<float>(side) * kRadius;
        Button* arrow = kit::button(*this, "ui/crop_menu/arrow_left.png", {x, 40}, [this, side] { turnPage(side); });
        // The picture points left, so the right arrow is mirrored by a negative width.
        arrow->setScale(static_cast<float>(-side) * kScale, kScale);
        arrow->setName(side < 0 ? "factory_menu_previous" : "factory_menu_next");
    }
}

void FactoryMenu::turnPage(int step)
{
    // Taps during a turn are dropped, sound and all.
    if (arc_->isTurning())
        return;
    kit::playClick();
    if (step < 0)
        arc_->turnBack();
    else
        arc_->turnForward();
}

void FactoryMenu::setParams(unsigned factoryId)
{
    // Set first, since refreshQueue reads the orders of this factory.
    factoryId_ = factoryId;
    const std::string itemId = WorldState::getInstance().getBuildingData(factoryId).typeId;
    title_->setText(kit::shaped(GameData::getInstance().getItem(itemId)->displayName));
    kit::fitWidth(*title_, kTitleWidth);
    showProducts(itemId);
    refreshQueue();
}

void FactoryMenu::onClosing()
{
    kit::stopCountdown(*this);
    confirmation_->hide();
    // Tells the timers over the factories that they may show again.
    dispatchEvent(events::FACTORY_MENU_CLOSED{});
}

// The arc

void FactoryMenu::showProducts(const std::string& factoryItemId)
{
    const WorldState& world = WorldState::getInstance();
    // The icons are children of the arc, so the pointers to them must be cleared along with it.
    arc_->removeAllChildren();
    icons_.clear();
    for (const data::GdFactoryProduct* product : GameData::getInstance().getFactoryProducts(factoryItemId)) {
        // Products above the player's level are left out, except the one due to unlock next.
        if (world.getLevel() < product->requiredLevel && !world.isNextUnlockedProdcut(product->id))
            continue;
        icons_.push_back(arc_->add<ProductIcon>(product->id, ProductIcon::BACKGROUND_TYPE::PLAIN, true));
        icons_.back()->setName(factoryIconName(product->id));
    }
    arc_->countPages(icons_.size(), kIconsPerPage);
    // Another factory may have fewer pages, so the arc starts again from the first.
    arc_->showPage(0);
    utils::screenTrace("total page is %d", arc_->pageCount());
}

float FactoryMenu::getAngleByIndex(int index)
{
    // Index 1 gives 130 degrees and index 4 gives 10; an offset of one page, 120 degrees, brings
    // index 4 to 130.
    return kFirstAngle - static_cast<float>(index - 1) * kIconPitch;
}

void FactoryMenu::setListPosition(float offset)
{
    int index = 0;
    for (ProductIcon* icon : icons_)
        setIconPosition(*icon, offset + getAngleByIndex(++index));
}

void FactoryMenu::setIconPosition(ProductIcon& icon, float angle)
{
    // The angle to the nearer end of the half circle: 130 degrees gives 50, 90 gives 90, and 250,
    // beyond the left end, gives -70.
    const float aboveHorizon = std::min(angle, engine::kPi - angle);
    icon.setPosition(kArcCentre + Vec2(std::cos(angle), std::sin(angle)) * kRadius);
    // Full size from 50 degrees upwards and in proportion below, so 25 gives 0.5. Past either end
    // the value is negative, which the clamp turns into 0.
    icon.setScale(std::clamp(aboveHorizon / kFullSizeAngle, 0.f, 1.f));
    icon.setVisible(aboveHorizon >= kLowestAngle);
}

// The queue

FactoryQueue::Contents FactoryMenu::readQueue()
{
    const WorldState& world = WorldState::getInstance();
    const GameData& catalogue = GameData::getInstance();
    FactoryQueue::Contents contents{.slotCount = world.getFactroySlotCount(factoryId_)};
    // For a factory that has all its slots no price is asked, and contents keeps its default.
    if (contents.slotCount < catalogue.getFactoryMaxSlots())
        contents.slotPrice = world.getFactoryAddSlotRainbow(factoryId_);

    for (const records::FactoryProduct& order : world.getFactoryResources(factoryId_)) {
        // Finished orders are not part of the queue on show.
        if (order.state == records::OrderState::READY)
            continue;
        contents.productIds.push_back(order.typeId);
        // With no order in progress both running times keep their former values.
        if (order.state == records::OrderState::PROCESSING) {
            runningDuration_ = catalogue.getFactoryProduct(order.typeId)->processTime;
            runningEnd_ = order.startTime + runningDuration_;
            contents.skipPrice = world.getFactoryProductRainbowSkip(factoryId_);
        }
    }
    return contents;
}

void FactoryMenu::refreshQueue(FactoryQueue::EmptyLook emptyLook)
{
    // Asking for the orders may finish one and so come back here. Nothing is shown until all is gathered.
    const FactoryQueue::Contents contents = readQueue();
    queue_->show(contents, emptyLook);
    // A question still open referred to the queue as it was.
    confirmation_->hide();
    followRunningProduct(contents);
}

void FactoryMenu::followRunningProduct(const FactoryQueue::Contents& contents)
{
    // Hiding the bar also ends the countdown, because the callback then returns false.
    timer_->setVisible(!contents.productIds.empty());
    kit::startCountdown(*this, [this] {
        updatePerSec();
        return timer_->isVisible();
    });
}

void FactoryMenu::onProductReady(unsigned factoryId)
{
    // The event may name another factory, and only the one on show needs its queue refreshed.
    if (isOpenOver(factoryId))
        refreshQueue(FactoryQueue::EmptyLook::BARE);
}

void FactoryMenu::updatePerSec()
{
    timer_->setTime(runningEnd_ - getTimeStamp(), runningDuration_);
}

void FactoryMenu::onRunningSlotTapped(Node& slot)
{
    if (!isOpen() || !confirmation_->confirmTap(slot))
        return;
    // onClosing leaves factoryId_ and runningEnd_ alone, so the lines below can still use them.
    closeMenu();
    // A product that has just finished by itself leaves nothing to skip, least of all the next one.
    if (getTimeStamp() >= runningEnd_ ||
        !kit::allowedOrOfferRainbow(MechanicCheck::getInstance().checkskipFactoryProductProcessTime(factoryId_)))
        return;
    // Made before the skip and kept until the method ends, so it spans the change in resources.
    const kit::ResourceFlow flow{kit::centreOf(slot)};
    Gameplay::getInstance().skipFactoryProductProcessTime(factoryId_);
}

void FactoryMenu::onBuySlotTapped(Node& slot)
{
    if (!isOpen() || !confirmation_->confirmTap(slot))
        return;
    closeMenu();
    const MECHANIC_CHECK_RESULT result = MechanicCheck::getInstance().checkAddSlotToFactory(factoryId_);
    if (kit::allowedOrOfferRainbow(result)) {
        const kit::ResourceFlow flow{kit::centreOf(slot)};
        Gameplay::getInstance().addSlotToFactory(factoryId_);
    } else if (result != MECHANIC_CHECK_RESULT::RAINBOW_NEEDED) {
        // A new slot is expected to be either allowed or short of rainbow, for which the call
        // above makes its offer; no other result should come up here.
        nolv_assert("Invalid code path");
    }
}

// Ordering

bool FactoryMenu::press(const Touch& touch)
{
    if (!isActive() || !kit::hits(*this, touch.location()))
        return false;
    // Without this a press beside the icons could carry off the product of the press before.
    pressedProductId_.clear();
    const auto icon =
        std::ranges::find_if(icons_, [&](const Node* each) { return kit::hits(*each, touch.location()); });
    if (icon != icons_.end()) {
        pressedProductId_ = (*icon)->productId();
        kit::playClick();
        kit::squash(**icon);
        infoBox_->showAbove(**icon, pressedProductId_);
    }
    // A press anywhere on the menu is taken, with or without an icon under it.
    return true;
}

bool FactoryMenu::pickUp(const Touch& touch)
{
    if (pressedProductId_.empty() || touch.travel() <= kPickUpDistance)
        return false;
    drag_.carry(kit::productIconPath(pressedProductId_))->setName(pressedProductId_);
    // A flick may be over in this one movement.
    drag(touch);
    return true;
}

void FactoryMenu::drag(const Touch& touch)
{
    // Only the way down counts: from a start at y 400 the order goes out once the finger is below
    // 300, and moving sideways or up does not place one.
    if (touch.startLocation().y - touch.location().y <= kOrderDistance)
        return;
    // The carried picture goes before the request, which may be refused or may open a dialog.
    drag_.drop();
    requestProduct(pressedProductId_);
}

void FactoryMenu::requestProduct(const std::string& productId)
{
    const MECHANIC_CHECK_RESULT result =
        MechanicCheck::getInstance().checkAddProcessedProdcutToQueue(productId, factoryId_);
    utils::writeToScreenLog(utils::kViewLogLevel, gameplay::mechanicCheckResultToString(result));
    // This refusal is the one that gets a text on the menu; the others are only logged here.
    if (result == MECHANIC_CHECK_RESULT::INSUFFICIENT_RESOURCES)
        kit::flash(kit::rawText("insufficient_resources"), toWorld(kRefusalPoint));
    if (result != MECHANIC_CHECK_RESULT::VALID)
        return;

    const data::GdFactoryProduct& product = *GameData::getInstance().getFactoryProduct(productId);
    // Asked only after the check has passed, so the player is not warned about an order that
    // cannot be placed.
    const data::GdCrop* lastCrop = lastCropUsedBy(product);
    if (!lastCrop)
        return addProductToQueue(productId);
    // The dialog may outlast the menu, hence the weak reference, and the id is copied because the
    // next press overwrites pressedProductId_.
    const auto order = [menu = WeakRef(this), productId] {
        if (menu)
            menu->addProductToQueue(productId);
    };
    dispatchEvent(messages::ShowYesNoDialogMessage{
        kit::rawText("use_last_crop", lastCrop->displayName.c_str(), product.displayName.c_str()), order, {}});
}

void FactoryMenu::addProductToQueue(const std::string& productId)
{
    {
        // The empty place is looked up before the order fills it, and the inner block ends the
        // flow before the queue is read again.
        const kit::ResourceFlow flow{queue_->firstEmptyPlace()};
        Gameplay::getInstance().addProcessedProdcutToQueue(productId, factoryId_, getTimeStamp());
    }
    // The new order may have started at once, and reading again picks up its end time for the bar.
    const FactoryQueue::Contents contents = readQueue();
    queue_->update(contents);
    followRunningProduct(contents);
}

} // namespace verdalune::display::ui
