#pragma once

#include "display/Shorthands.h"

namespace verdalune::data {
struct MinePlan;
}

namespace verdalune::display::ui {

/// One plan of the mine, about its origin. A tap starts it; while it runs, it counts down and two taps skip the rest.
/// The countdown goes on while the menu is hidden, and it is what announces the end of the plan.
class MineSlot : public Node, private EventListener
{
public:
    explicit MineSlot(int planId) : planId_(planId) {}

    bool init();

    void setParams();

private:
    enum class State
    {
        LOCKED,
        STARTABLE,
        RUNNING,
    };

    void build(const data::MinePlan& plan);
    void buildLowerFrame();
    State currentState(const data::MinePlan& plan) const;
    /// Tells whether the plan still runs.
    bool updatePerSec();

    void onTapped();
    void start();
    void offerCoins();
    void skip();

    int planId_;
    State state_ = State::LOCKED;

    Sprite* back_ = nullptr;
    Sprite* outputIcon_ = nullptr;
    Label* nameLabel_ = nullptr;
    Label* levelLabel_ = nullptr;
    Sprite* coinIcon_ = nullptr;
    Sprite* timeIcon_ = nullptr;
    Label* valueLabel_ = nullptr;
    Node* skipGroup_ = nullptr;
    Label* skipPriceLabel_ = nullptr;
};

} // namespace verdalune::display::ui
