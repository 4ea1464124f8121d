#pragma once

#include "display/Shorthands.h"

#include <cstdint>

namespace verdalune::display::ui {

/// The square tile, about its origin, that stands for one market slot: the player's own, another player's or an offer
/// of the global market. Its owner picks the look and answers taps; by itself it only turns empty after a cool-down.
class MarketSlot : public Node
{
public:
    enum class State
    {
        LOCKED,
        NEXT_UNLOCKED,
        COOL_DOWN,
        EMPTY,
        SHOWING_PRODUCT,
        READY_TO_CLAIM,
        SOLD,
    };

    bool init();

    std::int64_t getSlotId() const { return slotId_; }
    void setSlotId(std::int64_t slotId) { slotId_ = slotId; }
    State getState() const { return state_; }

    void goToLockedState();
    void goToNextUnlockedState();
    /// The slot id must be that of an own slot which is cooling down.
    void goToCoolDownState(std::int64_t seconds);
    void goToEmptyState();
    void goToShowProductState(const std::string& productId, int level, int count, int price);
    void goToReadyToClaimState(const std::string& productId, int level, int count, int price);
    /// The price is not shown.
    void goToSoldState(const std::string& productId, int level, int count, int price);

private:
    /// Stores the state and shows only these of the children that come and go.
    void enter(State state, std::initializer_list<Node*> shown);
    void showProduct(const std::string& productId, int level, int count);
    void showStatus(const std::string& shapedText, float y);
    void setPrice(int price);
    void showRainbowPrice(int price, float y);
    bool updatePerSec();

    std::int64_t slotId_ = -1;
    State state_ = State::LOCKED;
    std::int64_t coolDownEnd_ = 0;

    Node* parts_ = nullptr;
    Sprite* picture_ = nullptr;
    Sprite* star_ = nullptr;
    Label* levelLabel_ = nullptr;
    Label* countLabel_ = nullptr;
    Node* priceHolder_ = nullptr;
    Sprite* coinIcon_ = nullptr;
    Label* priceLabel_ = nullptr;
    Label* statusLabel_ = nullptr;
    Sprite* buySlotPicture_ = nullptr;
    Sprite* skipPicture_ = nullptr;
    Label* rainbowPriceLabel_ = nullptr;
    Label* timerLabel_ = nullptr;
};

} // namespace verdalune::display::ui
