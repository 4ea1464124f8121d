#pragma once

#include "engine/actions/Ease.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Node;

/// A change to a node over time. An action is only a description: it can be copied, combined and run on any number of
/// nodes.
///
///     node->runAction(act::sequence({act::scaleTo(0.3f, 1, ease::backOut), act::call([this] { opened(); })}));
class Action
{
public:
    /// The node that one run works on, and whether that run has been stopped meanwhile.
    struct Run
    {
        Node& node;
        const bool& stopped;
    };

    /// Advances a run by some seconds. Once it is over, gives the seconds it did not need.
    using Stepper = std::function<std::optional<float>(float dt)>;

    /// `begin` is called at the moment the action starts on a node, so it sees the node as it is then.
    explicit Action(std::function<Stepper(Run)> begin) : begin_(std::move(begin)) {}

    Stepper begin(Run run) const { return begin_(run); }

private:
    std::function<Stepper(Run)> begin_;
};

namespace act {

Action sequence(std::vector<Action> steps);
/// Runs its parts side by side and ends with the longest.
Action spawn(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);

Action delay(float seconds);
Action call(std::function<void()> callback);
/// A delay followed by a call.
Action after(float seconds, std::function<void()> callback);
Action show();
Action hide();
Action removeSelf();

/// Moves add their step to wherever the node is, so several moves and outside changes of position stack.
Action moveBy(float seconds, Vec2 offset, Ease curve = {});
Action moveTo(float seconds, Vec2 position, Ease curve = {});
Action scaleTo(float seconds, float scale, Ease curve = {});
Action scaleTo(float seconds, Vec2 scale, Ease curve = {});
/// Degrees, clockwise. `rotateTo` takes the shorter way.
Action rotateTo(float seconds, float degrees, Ease curve = {});
Action rotateBy(float seconds, float degrees, Ease curve = {});
Action skewTo(float seconds, Vec2 degrees, Ease curve = {});
Action fadeTo(float seconds, int opacity, Ease curve = {});
Action fadeIn(float seconds, Ease curve = {});
Action fadeOut(float seconds, Ease curve = {});
Action tintTo(float seconds, Color color, Ease curve = {});
/// Hands `apply` a number that runs from `from` to `to`.
Action tween(float seconds, float from, float to, std::function<void(float)> apply, Ease curve = {});

} // namespace act
} // namespace engine
