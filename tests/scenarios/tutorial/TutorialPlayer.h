#pragma once

#include "GameScene.h"
#include "support/FarmScenario.h"

namespace support {

/// A newcomer who does what the tutorial asks, by touches alone and aiming where its arrow points.
class TutorialPlayer : public FarmScenario
{
protected:
    using Vec2 = engine::Vec2;

    static constexpr int kLastStep = 50;
    static constexpr int kEnd = 0;

    explicit TutorialPlayer(engine::Size frameSize = {1138, 640}) : FarmScenario(frameSize) {}

    int step() const { return dynamic_cast<GameScene&>(stage.scene()).getTutorial().stepNumber(); }
    bool shows(const char* name) const;

    /// Goes from the splash through the opening dialogue to step 1.
    void begin();
    /// Plays on until that step is set up. Throws when a step does not give way.
    void playUntil(int number);
    /// Taps through a level-up and a dialogue.
    void readDialogue();
    /// Does what the present step asks.
    void obey();
    /// Lets the next step set itself up, and the camera come to rest. A camera waits for what was gained to fly off.
    void look();

    /// A point a little beyond the arrow's tip.
    Vec2 aim() const;
    /// The gardens' screen points: the one that was tapped last, then the others.
    std::vector<Player::Target> gardens() const;
    /// Takes the item under the arrow out of the shop and drops it.
    void dragFromShop(Vec2 to);

    /// Called when a step is set up, before the player obeys it.
    std::function<void()> atEachStep = [] {};
    /// The bakery goes to the free site nearest to this.
    Cell bakerySite{-10, 185};

private:
    /// Presses a control of a menu, or, when the menu has closed, taps where the arrow leads to open it again.
    void pressOrReopen(const char* name, int taps);
    /// Where to let go of a square building so that it lands on the free site nearest to a cell.
    Vec2 dropPointNear(Cell wanted, int side) const;

    Vec2 lastTap_;
};

} // namespace support
