#pragma once

#include "engine/input/Input.h"
#include "scenarios/soak/Dice.h"
#include "scenarios/soak/Sight.h"

#include <functional>
#include <map>
#include <optional>

namespace soak {

/// Somebody curious and clumsy. Most gestures aim at what can be touched now, the less tried the likelier; the rest are
/// slips: double taps, half drags, second fingers, touches that the system takes away. A gesture takes a few long
/// frames, so that thousands are cheap. Each touch is written to standard output before the game gets it.
class RandomPlayer
{
public:
    /// `playFrame` runs one frame of that many seconds.
    RandomPlayer(Dice& dice, std::function<void(float)> playFrame) : dice_(dice), playFrame_(std::move(playFrame)) {}

    void makeGesture();
    /// Makes the player lean towards whatever leads back to the farm.
    void setHomesick(bool isHomesick) { isHomesick_ = isHomesick; }
    /// How often each menu and popup was seen open.
    const std::map<std::string, int>& screensSeen() const { return screensSeen_; }
    /// The screens open before the last gesture.
    const std::vector<std::string>& screens() const { return sight_->screens; }

private:
    using Vec2 = engine::Vec2;
    using Spots = std::vector<Sight::Spot>;

    void tap();
    void doubleTap();
    void tapBuilding();
    void useTool();
    void drag();
    void holdAndDrag();
    void twoFingers();
    void pinch();
    void turnWheel();
    void type();
    void pressBack();
    void leave();
    void idle();

    Vec2 aim();
    Vec2 aimAt(const Spots& spots);
    Vec2 aimAtBuilding();
    Vec2 anywhere();
    Vec2 near(Vec2 point, float reach);
    const Sight::Spot& leastTried(const Spots& spots);
    std::vector<Vec2> buildingsLikeTheLast();

    void tapAt(Vec2 point);
    void press(int finger, Vec2 point);
    void moveTo(int finger, Vec2 point);
    void lift(int finger);
    void liftOrLose();
    void pause(float seconds);

    Dice& dice_;
    std::function<void(float)> playFrame_;
    std::optional<Sight> sight_;
    std::map<std::string, int> tries_;
    std::map<std::string, int> screensSeen_;
    std::array<Vec2, 2> fingers_;
    engine::WeakRef<engine::Node> lastBuilding_;
    std::string lastBuildingKind_;
    bool isHomesick_ = false;
};

} // namespace soak
