/*
 * Shows one shop tile and turns a drag on its picture into either a scroll or a placement. The
 * offer is worked out from the farm's level, prices and counts, and again whenever an event
 * changes one of them; the result decides whether the picture can be grabbed. A touch starts
 * undecided, and its direction settles the gesture. Once it is a placement, the tile asks the shop
 * to close, names its item, and forwards further moves and the end of the touch as events. The
 * gesture state guards all of this, so a tile follows one finger at a time.
 */
#include "display/ui/production/ShopMenuItem.h"

#include "core/events/ActionEvents.h"
#include "core/events/FarmStateEvents.h"
#include "core/events/ResourceEvents.h"
#include "core/events/ShopEvents.h"
#include "data/GameData.h"
#include "display/ui/kit/Blinking.h"
#include "display/ui/kit/Text.h"
#include "gameplay/WorldState.h"
#include "utils/commonutils.h"

namespace verdalune::display::ui {
namespace {

using data::GameData;
using gameplay::WorldState;

constexpr Color kBrown{59, 37, 0};
constexpr Vec2 kIconPosition{0, 16};
constexpr Vec2 kNamePosition{0, -100};
constexpr float kNameMargins = 24;
constexpr float kPriceY = -45;
constexpr float kCountY = 68;

constexpr float kGrabMargin = 30;
constexpr Vec2 kGrabLift{0, 10};
/// How far the finger goes before the tile knows whether it scrolls the list or takes the item.
constexpr float kDecidingDistance = 30;

/// The tutorial points at some tiles by a name of their own.
std::string nodeNameOf(const std::string& key)
{
    static const std::map<std::string, std::string> kTutorialNames{
        {"item_factory_bakery", "bakery_shop_item"},
        {"item_animal_chicken_coop", "chicken_coop_shop_item"},
        {"animal_chicken", "chicken_shop_item"},
        {"item_factory_animal_food", "animal_food_shop_item"},
    };
    const auto found = kTutorialNames.find(key);
    return found != kTutorialNames.end() ? found->second : key + "_shop_item";
}

// Looks for the first level whose cap exceeds the gardens already there. With 3 gardens and caps
// of 3 at level 5 and 4 at level 7, a search from level 5 gives 7. The result is empty if no level
// up to the highest has room.
std::optional<int> firstLevelWithRoomForAGarden(int fromLevel, int gardens)
{
    const GameData& catalogue = GameData::getInstance();
    for (int level = fromLevel; level <= catalogue.getMaxLevel(); ++level) {
        if (catalogue.getGardenCapForLevel(level) > gardens)
            return level;
    }
    return std::nullopt;
}

engine::Action wobbling()
{
    return act::forever(act::sequence({act::spawn({act::scaleTo(0.5f, 0.9f), act::rotateTo(0.5f, 15)}),
                                       act::spawn({act::scaleTo(0.5f, 1), act::rotateTo(0.5f, 0)})}));
}

} // namespace

ShopMenuItem::ShopMenuItem(std::string key, bool isAnimal) : key_(std::move(key)), isAnimal_(isAnimal) {}

bool ShopMenuItem::init()
{
    // Generic, since animals and items are separate record types that share these four fields. The
    // rainbow price must be stored before build(), which picks the currency picture by it.
    const auto buildFrom = [this](const auto& record) {
        requiredLevel_ = record.requiredLevel;
        requiredRainbow_ = record.requiredRainbow;
        build(record.displayName, record.icon);
    };
    const GameData& catalogue = GameData::getInstance();
    // The key is looked up in one table only, chosen by isAnimal_.
    if (const data::GdAnimal* animal = isAnimal_ ? catalogue.getAnimal(key_) : nullptr) {
        buildFrom(*animal);
    } else if (const data::GdItem* item = isAnimal_ ? nullptr : catalogue.getItem(key_)) {
        // Set before build(), which makes the count label only for a tile with a cap.
        cap_ = capOf(*item);
        buildFrom(*item);
    } else {
        // An unknown key fails here, before any child or listener has been made.
        return false;
    }
    setName(nodeNameOf(key_));
    showOffer();
    listen();
    return true;
}

void ShopMenuItem::update()
{
    showOffer();
    // The badge marks only what the current level has just unlocked. init() calls showOffer()
    // alone, so the badge stays hidden until an event brings the first update.
    newBadge_->setVisible(WorldState::getInstance().getLevel() == requiredLevel_);
}

ShopMenuItem::Cap ShopMenuItem::capOf(const data::GdItem& item)
{
    // Factories and animal shelters share one limit. Animals themselves never come here and keep
    // Cap::NONE.
    if (item.type == data::GD_ITEM_TYPE::FACTORY || item.type == data::GD_ITEM_TYPE::ANIMAL)
        return Cap::FACTORIES;
    return item.id == records::kGardenItem ? Cap::GARDENS : Cap::NONE;
}

void ShopMenuItem::build(const std::string& name, const std::string& iconFile)
{
    const std::string iconPath = "files/sprites/shop_icons/" + iconFile;
    // The tutorial takes the first child for the tile's outline.
    kit::sprite(*this, "ui/shop_item_unlocked_back.png");
    icon_ = kit::sprite(*this, iconPath, kIconPosition);
    Sprite* nameBack = kit::sprite(*this, "ui/shop_item_name_back.png", kNamePosition);
    kit::fitWidth(*kit::caption(*nameBack, kit::shaped(name), kit::plain(25, kBrown)),
                  nameBack->size().width - kNameMargins);

    priceLabel_ = kit::label(*this, "", kit::TextStyle{22}.withOutline(kBrown, 2), {0, kPriceY}, kit::kLeft);
    priceLabel_->setName("price");
    // The picture is chosen once, by the same test on the rainbow price that showPrice() uses for
    // the number.
    currencyIcon_ = kit::sprite(*this, requiredRainbow_ > 0 ? "ui/rainbow_icon_shop.png" : "ui/coin_icon_shop.png",
                                {0, kPriceY}, kit::kLeft);
    if (cap_ != Cap::NONE)
        countLabel_ = kit::label(*this, "", kit::TextStyle{18}.withOutline(kBrown, 2), {0, kCountY});
    arrow_ = kit::sprite(*this, "ui/shop_menu_arrow.png", {85, -50});

    newBadge_ = kit::sprite(*this, "ui/shop_item_new.png", {75, 75});
    newBadge_->setName("new_badge");
    newBadge_->setVisible(false);
    newBadge_->runAction(wobbling());
    // A second copy of the picture that follows the finger while the gesture is undecided; see
    // moveGhost().
    ghost_ = kit::sprite(*this, iconPath);
    ghost_->setVisible(false);
}

void ShopMenuItem::listen()
{
    // Ending and cancelling share one handler, so a placement under way hears of both. The touch
    // is not swallowed, which leaves it to the list for scrolling.
    icon_->addTouchListener(
        {.began = [this](const Touch& touch) { return onIconTouchBegan(touch); },
         .moved = [this](const Touch& touch) { onIconTouchMoved(touch); },
         .ended = [this](const Touch& touch) { onIconTouchEnded({&touch}); },
         .cancelled = [this](const Touch& touch) { onIconTouchEnded({.touch = &touch, .cancelled = true}); },
         .swallows = false});

    if (cap_ == Cap::GARDENS)
        addListener<events::NUMBER_OF_GARDENS_CHANGED>([this] { update(); });
    if (cap_ == Cap::FACTORIES)
        addListener<events::NUMBER_OF_FACTORIES_CHANGED>([this] { update(); });
    addListener<events::LEVEL_UP>([this] { update(); });
    addListener<events::GAME_LOADED>([this] { update(); });

    // Each one that the farm has raises the price of the next.
    if (isAnimal_) {
        addListener<events::AnimalPurchasedEvent>([this] { showOffer(); });
        addListener<events::AnimalRemovedEvent>([this] { showOffer(); });
    } else {
        addListener<events::ItemPurchasedEvent>([this](const auto& event) {
            // Buying something else leaves this tile's price as it is.
            if (event.itemKey == key_)
                showOffer();
        });
        addListener<events::BuildingRemovedEvent>([this] { showOffer(); });
    }

    addListener<events::SHOP_MENU_CLOSE_REQUESTED>([this] {
        newBadge_->setVisible(false);
        // A second finger on another tile must not start a second placement.
        if (gesture_ == Gesture::UNDECIDED)
            decideGesture(Gesture::SCROLLING);
    });
}

// Chooses between the price and the level needed, then settles whether the tile is usable. A
// locked tile shows its level, no count and a grey picture.
void ShopMenuItem::showOffer()
{
    const int level = WorldState::getInstance().getLevel();
    const bool isUnlocked = level >= requiredLevel_;
    if (countLabel_)
        countLabel_->setVisible(isUnlocked);
    if (isUnlocked)
        showPrice();
    else
        showLevelNeeded(requiredLevel_);
    // showCap() runs only for an unlocked tile with a cap, so its count label exists. It has to
    // come after showPrice(), because a full garden cap replaces the price with a level.
    setUsable(isUnlocked && (cap_ == Cap::NONE || showCap(level)));
}

void ShopMenuItem::showPrice()
{
    const WorldState& world = WorldState::getInstance();
    // A rainbow price wins; only when there is none does the world give the current price.
    int price = requiredRainbow_;
    if (price <= 0)
        price = isAnimal_ ? world.getAnimalPrice(key_) : world.getItemPrice(key_);
    priceLabel_->setText(std::to_string(price));
    // Centres number and icon as a pair: a label 40 wide and an icon 30 wide start at -35, and the
    // icon follows at 5. The new text must be set first, as its width goes into the sum.
    priceLabel_->setPositionX(-(priceLabel_->size().width + currencyIcon_->size().width) / 2);
    currencyIcon_->setVisible(true);
    fixCoinIconPosition();
}

void ShopMenuItem::showLevelNeeded(int level)
{
    priceLabel_->setText(kit::text("levelRequiredText", level));
    priceLabel_->setPositionX(-priceLabel_->size().width / 2);
    currencyIcon_->setVisible(false);
}

bool ShopMenuItem::showCap(int level)
{
    const WorldState& world = WorldState::getInstance();
    const GameData& catalogue = GameData::getInstance();
    const bool isGarden = cap_ == Cap::GARDENS;
    const int count = isGarden ? world.getNumberOfGardens() : world.getNumberOfFactories();
    const int cap = isGarden ? catalogue.getGardenCapForLevel(level) : catalogue.getFacoryCapForLevel(level);
    // A count equal to the cap is already full: 2/3 is white and usable, 3/3 is red and not.
    const bool hasRoom = count < cap;

    countLabel_->setText(std::to_string(count) + "/" + std::to_string(cap) + "  " +
                         (isGarden ? kit::text("garden_cap") : kit::text("factory_cap")));
    countLabel_->setTextColor(hasRoom ? colors::kWhite : colors::kRed);
    // Only gardens name the next level with room. If there is none, or for a factory, the price
    // stays on the disabled tile.
    if (isGarden && !hasRoom) {
        if (const std::optional<int> levelWithRoom = firstLevelWithRoomForAGarden(level, count))
            showLevelNeeded(*levelWithRoom);
    }
    return hasRoom;
}

void ShopMenuItem::setUsable(bool usable)
{
    usable_ = usable;
    kit::setGrey(*icon_, !usable);
    updateArrowState();
}

void ShopMenuItem::updateArrowState()
{
    arrow_->setVisible(usable_);
    if (!usable_)
        arrow_->stopAllActions();
    else if (!arrow_->hasActions())
        arrow_->runAction(kit::blinking());
}

void ShopMenuItem::fixCoinIconPosition()
{
    currencyIcon_->setPositionX(priceLabel_->boundingBox().maxX());
}

bool ShopMenuItem::onIconTouchBegan(const Touch& touch)
{
    // Refuses a second finger while a gesture is running, mouse wheels, and a press on a part of
    // the tile that the list has clipped away.
    if (!usable_ || gesture_ != Gesture::NONE || touch.isWheel() || !isShown() || !isUnclippedAt(touch.location()))
        return false;
    Rect grabArea = icon_->cascadeBox();
    utils::commonutils::extendRect(grabArea, kGrabMargin);
    if (!grabArea.contains(touch.location()))
        return false;

    kit::playClick();
    // The picture is lifted from y 16 to 26 as a sign of the grab; onIconTouchEnded() puts it
    // back.
    icon_->setPosition(kIconPosition + kGrabLift);
    gesture_ = Gesture::UNDECIDED;
    return true;
}

void ShopMenuItem::onIconTouchMoved(const Touch& touch)
{
    // This check precedes the decision below, so the move that starts a placement is not forwarded
    // itself; forwarding begins with the next one.
    if (gesture_ == Gesture::PLACING)
        dispatchEvent(events::BuildingPlacementTouchMovedEvent{&touch});
    if (gesture_ != Gesture::UNDECIDED)
        return;

    moveGhost(touch.location());
    const Vec2 travel = touch.location() - touch.startLocation();
    // Vertical travel is tested first, so (40, 35) scrolls while (40, 10) takes the item. A move
    // of (-40, 10) stays undecided, as going left never takes anything.
    if (std::abs(travel.y) > kDecidingDistance) {
        decideGesture(Gesture::SCROLLING);
    } else if (travel.x > kDecidingDistance) {
        // This tile also listens to the close request. Being PLACING by then, it keeps its
        // gesture, while other tiles that are still undecided change to scrolling.
        decideGesture(Gesture::PLACING);
        dispatchEvent(events::SHOP_MENU_CLOSE_REQUESTED{});
        dispatchEvent(events::BuildingSelectedToPlaceEvent{key_});
    }
}

void ShopMenuItem::onIconTouchEnded(const events::BuildingPlacementTouchEndedEvent& end)
{
    // Read before the reset below, which would lose it. The end is passed on only if the ground
    // was given the item.
    const bool wasPlacing = gesture_ == Gesture::PLACING;
    decideGesture(Gesture::NONE);
    icon_->setPosition(kIconPosition);
    if (wasPlacing)
        dispatchEvent(end);
}

void ShopMenuItem::moveGhost(Vec2 finger)
{
    // The ghost pops up when the finger first passes the picture's right edge, and then stays
    // until the gesture is decided, even if the finger goes back.
    if (!ghost_->isVisible() && icon_->toLocal(finger).x > icon_->size().width) {
        ghost_->setVisible(true);
        ghost_->setScale(0);
        ghost_->runAction(act::scaleTo(0.1f, 1, ease::backOut));
    }
    ghost_->setPosition(toLocal(finger));
}

void ShopMenuItem::decideGesture(Gesture gesture)
{
    // The ghost belongs to the undecided phase only, so any decision hides it, as does the end of
    // the touch.
    gesture_ = gesture;
    ghost_->setVisible(false);
}

} // namespace verdalune::display::ui
