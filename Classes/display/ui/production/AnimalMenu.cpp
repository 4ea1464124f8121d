/*
 * Runs the menu over an animal shelter, from which feeds and a collecting tool are dragged onto
 * the animals. setParams reads the shelter's products, stock and animals and dresses the three
 * offers; refresh repeats it when the farm changes while the menu is open. A touch goes through
 * press, which selects a usable offer, pickUp, once the finger leaves that offer, drag, which
 * sends events for the animals to act on, and release, which puts everything back. selected_ ties
 * these steps together and is null between touches.
 */
#include "display/ui/production/AnimalMenu.h"

#include "core/events/ActionEvents.h"
#include "core/events/BuildingMenuEvents.h"
#include "core/events/ResourceEvents.h"
#include "data/GameData.h"
#include "display/events/DragEvents.h"
#include "display/ui/Align.h"
#include "display/ui/kit/Blinking.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Text.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/production/RecipeBox.h"
#include "gameplay/WorldState.h"
#include "utils/commonutils.h"

namespace verdalune::display::ui {
namespace {

using gameplay::WorldState;

constexpr Vec2 kAboveShelter{0, 196};
constexpr Vec2 kBackground{-50, 50};
constexpr Vec2 kFirstFeed{-48, 65};
constexpr Vec2 kSecondFeed{31, 30};
constexpr float kToolGap = 15;

struct Tool
{
    const char* shelterId;
    const char* name;
    const char* picture;
};

// The shelter id is compared with the building's type id; the name is also the node name by which
// showTool finds the picture.
constexpr Tool kTools[] = {
    {"item_animal_chicken_coop", "basket", "ui/basket.png"},
    {"item_animal_shelter_cowshed", "milk_container", "ui/milk_container.png"},
    {"item_animal_shelter_sheepshed", "scissors", "ui/scissors.png"},
};

bool hasReadyAnimal(unsigned shelterId)
{
    const WorldState& world = WorldState::getInstance();
    // One time for the whole search, so that all animals are judged at the same moment.
    const std::int64_t now = utils::commonutils::getTimeStamp();
    return std::ranges::any_of(world.getCoopAnimals(shelterId), [&](const records::WsAnimal& animal) {
        return world.getAnimalSate(shelterId, animal.slot, now) == records::ANIMAL_STATE::READY;
    });
}

} // namespace

bool AnimalMenu::init()
{
    kit::sprite(*this, "ui/animal_mebu_back.png", kBackground);
    // The feeds come before buildTools, which lines the tool up with both of them.
    feeds_ = {buildFeed("animal_menu_feed_1", kFirstFeed), buildFeed("animal_menu_feed_2", kSecondFeed)};
    buildTools();
    kit::cascadeLook(*this);
    infoBox_ = add<RecipeBox>();

    drag_.attach(*this, {.pressed = [this](const Touch& touch) { return press(touch); },
                         .picksUp = [this](const Touch& touch) { return pickUp(touch); },
                         .dragged = [this](const Touch& touch) { drag(touch); },
                         .released = [this](bool) { release(); }});
    addListener<messages::CLOSE_ANIMAL_MENU>([this] { closeMenu(); });
    addListener<events::ProductCountChangedEvent>([this] { refresh(); });
    addListener<events::AnimalTimeSkippedEvent>([this] { refresh(); });
    return true;
}

AnimalMenu::Offer AnimalMenu::buildFeed(const char* name, Vec2 position)
{
    Sprite* plate = kit::sprite(*this, "ui/crop_menu/icon_bg.png", position);
    plate->setName(name);
    // The face is a child of the plate, so hiding it during a drag leaves the empty plate in the
    // menu.
    return {.node = plate, .face = kit::group(*plate, kit::middleOf(*plate))};
}

void AnimalMenu::buildTools()
{
    // Here node and face are the same, so a picked-up tool disappears whole, along with its arrow.
    tool_.node = tool_.face = kit::group(*this);
    for (const Tool& tool : kTools)
        kit::sprite(*tool_.node, tool.picture)->setName(tool.name);
    Align::beforeHor(feeds_[0].node, tool_.node, kToolGap);
    Align::centerToCenterVer(feeds_[1].node, tool_.node);

    arrow_ = kit::sprite(*tool_.node, "ui/animal_menu_arrow.png", {20, -25});
    arrow_->setName("arrow");
    arrow_->runAction(kit::blinking());
}

Vec2 AnimalMenu::pinFor(Vec2 point) const
{
    return point + kAboveShelter;
}

void AnimalMenu::placeAt(Vec2 pin)
{
    // Puts the background picture, not the menu's origin, on the pin. A tap at (300, 200) gives
    // the pin (300, 396) and the menu position (350, 346); the background, at (-50, 50) from
    // there, is back on the pin.
    setPosition(pin - kBackground);
}

void AnimalMenu::setParams(unsigned buildingId)
{
    // Stored first, because showTool looks for ready animals by this id and refresh reuses it.
    buildingId_ = buildingId;
    const std::string shelterId = WorldState::getInstance().getBuildingData(buildingId).typeId;
    const auto products = data::GameData::getInstance().getFactoryProducts(shelterId);
    // A shelter with fewer than two products passes null for the rest, which hides those plates.
    for (std::size_t i = 0; i < feeds_.size(); ++i)
        showFeed(feeds_[i], i < products.size() ? products[i] : nullptr, i == 1);
    showTool(shelterId);
}

void AnimalMenu::refresh()
{
    if (isOpen())
        setParams(buildingId_);
}

void AnimalMenu::showFeed(Offer& feed, const data::GdFactoryProduct* product, bool isSecond)
{
    // Only the contents of the face are replaced. Its own visibility is left alone, so a refresh
    // in the middle of a drag doesn't bring a carried feed back into the menu.
    feed.face->removeAllChildren();
    feed.node->setVisible(product && !product->requirements.empty());
    if (!feed.node->isVisible())
        return;

    const WorldState& world = WorldState::getInstance();
    const data::ProductReqirement& meal = product->requirements.front();
    feed.productId = product->id;
    feed.picture = kit::productIconPath(meal.productId);
    feed.isUsable = isSecond ? world.getLevel() >= product->requiredLevel
                             : world.getResourceCount(meal.productId,
                                                      records::PRODUCT_COUNTING_METHOD::WITH_RECEIVED) >= meal.count;
    kit::setGrey(*kit::sprite(*feed.face, feed.picture), !feed.isUsable);
    if (isSecond)
        kit::label(*feed.face, "*" + std::to_string(meal.count), kit::outlined(25).inNumberFont());
}

void AnimalMenu::showTool(const std::string& shelterId)
{
    for (const Tool& tool : kTools) {
        tool_.node->childByName(tool.name)->setVisible(shelterId == tool.shelterId);
        if (shelterId == tool.shelterId)
            tool_.picture = tool.picture;
    }
    // The tool is usable as soon as one animal in the shelter is ready; otherwise it is grey and
    // its arrow hidden.
    tool_.isUsable = hasReadyAnimal(buildingId_);
    kit::setGrey(*tool_.node, !tool_.isUsable);
    arrow_->setVisible(tool_.isUsable);
}

bool AnimalMenu::press(const Touch& touch)
{
    if (!isActive() || !kit::hits(*this, touch.location()))
        return false;
    for (Offer* offer : {&feeds_[0], &feeds_[1], &tool_}) {
        if (!kit::hits(*offer->node, touch.location()))
            continue;
        // A feed explains its product even when it is grey and can't be dragged. The tool has no
        // product to explain.
        if (offer != &tool_)
            infoBox_->showAbove(*offer->node, offer->productId);
        // An offer already selected is kept, so where two overlap the earlier in the list wins,
        // and a further press doesn't replace it.
        if (offer->isUsable && !selected_)
            selected_ = offer;
    }
    return true;
}

bool AnimalMenu::pickUp(const Touch& touch)
{
    // While the finger is still on the offer nothing is lifted, so a plain tap only shows the info
    // box.
    if (!selected_ || kit::hits(*selected_->node, touch.location()))
        return false;
    drag_.carry(selected_->picture)->setName("anima_menu_dragged_icon");
    kit::squashAndHop(*selected_->node);
    selected_->face->setVisible(false);
    return true;
}

void AnimalMenu::drag(const Touch& touch) const
{
    // selected_ is used unchecked, so this may run only between a successful pickUp and release.
    // The event carries the address of the caller's touch; listeners shouldn't keep it.
    if (selected_ == &tool_)
        dispatchEvent(events::AnimalHarvestTouchMoved{&touch});
    else
        dispatchEvent(events::AnimalFeedTouchMoved{&touch, selected_->productId});
}

void AnimalMenu::release()
{
    infoBox_->hide();
    // A press that selected nothing ends here too, hence the check. Clearing selected_ lets the
    // next press choose again.
    if (selected_)
        std::exchange(selected_, nullptr)->face->setVisible(true);
    // The stock changes before the animal does, so what the last change showed is already out of date.
    refresh();
}

} // namespace verdalune::display::ui
