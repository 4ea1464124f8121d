#pragma once

#include "display/Shorthands.h"
#include "display/events/DragEvents.h"

namespace verdalune::data {
struct GdItem;
}

namespace verdalune::display::ui {

/// One tile of the shop, about its origin: the picture, name and price of an item or an animal, or why it cannot be
/// had yet. Dragging the picture to the right closes the shop and passes the rest of the drag on to the ground.
class ShopMenuItem : public Node, private EventListener
{
public:
    ShopMenuItem(std::string key, bool isAnimal);

    bool init();

    /// Whether the tile can be dragged out.
    bool isUsable() const { return usable_; }
    /// Brings all of the tile up to date with the farm.
    void update();

private:
    using Node::update;

    /// The limit that the item counts towards.
    enum class Cap
    {
        NONE,
        GARDENS,
        FACTORIES,
    };

    enum class Gesture
    {
        NONE,
        UNDECIDED,
        SCROLLING,
        PLACING,
    };

    static Cap capOf(const data::GdItem& item);

    void build(const std::string& name, const std::string& iconFile);
    void listen();

    void showOffer();
    void showPrice();
    void showLevelNeeded(int level);
    /// Tells whether there is room for one more.
    bool showCap(int level);
    void setUsable(bool usable);
    void updateArrowState();
    void fixCoinIconPosition();

    bool onIconTouchBegan(const Touch& touch);
    void onIconTouchMoved(const Touch& touch);
    void onIconTouchEnded(const events::BuildingPlacementTouchEndedEvent& end);
    void moveGhost(Vec2 finger);
    void decideGesture(Gesture gesture);

    std::string key_;
    bool isAnimal_;
    int requiredLevel_ = 0;
    int requiredRainbow_ = 0;
    Cap cap_ = Cap::NONE;
    bool usable_ = false;
    Gesture gesture_ = Gesture::NONE;

    Sprite* icon_ = nullptr;
    Label* priceLabel_ = nullptr;
    Sprite* currencyIcon_ = nullptr;
    Label* countLabel_ = nullptr;
    Sprite* arrow_ = nullptr;
    Sprite* newBadge_ = nullptr;
    Sprite* ghost_ = nullptr;
};

} // namespace verdalune::display::ui
