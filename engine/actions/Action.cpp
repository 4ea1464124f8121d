/*
 * Builds actions as nested closures: the outer one is a reusable description, and calling it with
 * a run gives a stepper that holds the progress of that run alone. A stepper returns nullopt while
 * it needs more time, otherwise the seconds left over from the frame. sequence and repeat hand
 * those seconds to whatever comes next, so no time is lost between steps. Steppers keep the node
 * and the stopped flag by reference, so both must outlive the run.
 */
#include "engine/actions/Action.h"

#include "engine/scene/Node.h"

#include <limits>

namespace engine::act {
namespace {

using Run = Action::Run;
using Stepper = Action::Stepper;
using Leftover = std::optional<float>;

/// Frame times that should add up to a duration fall a hair short of it.
constexpr float kTolerance = 1e-5f;
// A marker rather than a count: repeat compares against it and then never counts its rounds.
constexpr int kForever = std::numeric_limits<int>::max();

// At share 1 this gives exactly `to`. A share outside 0 to 1, as an overshooting curve produces,
// extrapolates.
float mix(float from, float to, float share)
{
    return from * (1 - share) + to * share;
}

Vec2 mix(Vec2 from, Vec2 to, float share)
{
    return {mix(from.x, to.x, share), mix(from.y, to.y, share)};
}

// Clamped before narrowing because curves may overshoot: from 255 to 0 at share 1.1 the value is
// -25.5, which has to end as 0 and not wrap round.
std::uint8_t mixChannel(int from, int to, float share)
{
    const float value = mix(static_cast<float>(from), static_cast<float>(to), share);
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

/// `prepare` looks at the node when the action starts and gives the function that applies a share of the change.
template <class Prepare>
Action timed(float seconds, Ease curve, Prepare prepare)
{
    return Action([seconds, curve = std::move(curve), prepare = std::move(prepare)](Run run) -> Stepper {
        // prepare runs once per run, at its start, so a moveTo inside a sequence measures from
        // where the step before it left the node.
        return [seconds, curve, apply = prepare(run.node), elapsed = 0.f](float dt) mutable -> Leftover {
            elapsed += dt;
            // A duration of zero passes this test on its first step, so the divisions below never
            // divide by zero.
            if (elapsed + kTolerance >= seconds) {
                // The curve is bypassed at the end, so the change lands on its full share even if
                // the curve is not exactly 1 there.
                apply(1.f);
                // The tolerance can end the run with elapsed just under seconds, hence the floor
                // at 0. Reaching 0.52 of 0.5 seconds leaves 0.02.
                return std::max(elapsed - seconds, 0.f);
            }
            apply(curve ? curve(elapsed / seconds) : elapsed / seconds);
            return std::nullopt;
        };
    });
}

Action instant(std::function<void(Node&)> change)
{
    return Action([change = std::move(change)](Run run) -> Stepper {
        return [change, run](float dt) -> Leftover {
            change(run.node);
            // Hands back the whole dt, so the next step of a sequence runs in the same frame.
            return dt;
        };
    });
}

auto movement(Node& node, Vec2 offset)
{
    // Positions are worked out from the start, so that rounding does not pile up; what others moved shifts the start.
    return [&node, offset, start = node.position(), last = node.position()](float share) mutable {
        // With start 0, offset 10 and share 0.5, last is 5. If something else then puts the node
        // at 8, start becomes 3 and the move ends at 13.
        start += node.position() - last;
        last = start + offset * share;
        node.setPosition(last);
    };
}

auto turn(Node& node, float degrees)
{
    // Sets the angle from the start value each time, so turns running together on one node
    // overwrite each other, unlike moves.
    return [&node, degrees, from = node.rotation()](float share) { node.setRotation(from + degrees * share); };
}

} // namespace

Action sequence(std::vector<Action> steps)
{
    return Action([steps = std::make_shared<const std::vector<Action>>(std::move(steps))](Run run) -> Stepper {
        return [steps, run, index = std::size_t{0}, current = Stepper()](float dt) mutable -> Leftover {
            // index and current survive between frames, so an unfinished step is resumed, while
            // several short steps can finish within one dt.
            for (; index < steps->size(); ++index) {
                if (!current)
                    current = (*steps)[index].begin(run);
                const Leftover left = current(dt);
                // A callback inside the step may have stopped the run; the next step must then not
                // begin.
                if (!left || run.stopped)
                    return std::nullopt;
                dt = *left;
                current = nullptr;
            }
            return dt;
        };
    });
}

Action spawn(std::vector<Action> parts)
{
    return Action([parts = std::move(parts)](Run run) -> Stepper {
        std::vector<Stepper> running;
        running.reserve(parts.size());
        for (const Action& part : parts)
            running.push_back(part.begin(run));
        return [run, running = std::move(running)](float dt) mutable -> Leftover {
            // Starting from dt makes an empty list take no time. Parts that ended in earlier
            // frames are skipped and do not count.
            Leftover leastLeft = dt;
            for (Stepper& part : running) {
                if (!part || run.stopped)
                    continue;
                const Leftover left = part(dt);
                if (left)
                    part = nullptr;
                // One unfinished part therefore keeps the whole spawn going. If all finish, with
                // 0.03 and 0.01 left, the result is 0.01, set by the longest.
                leastLeft = std::min(leastLeft, left); // nothing is less than any time
            }
            return leastLeft;
        };
    });
}

Action repeat(Action action, int times)
{
    return Action([action = std::move(action), times](Run run) -> Stepper {
        return [action, times, run, done = 0, current = Stepper()](float dt) mutable -> Leftover {
            // With times at zero or below, the action never begins and all of dt is returned.
            while (done < times) {
                // Only a round that began in this pass and gave back all its time proves that the
                // action takes none. Without that check an endless repeat would never leave this
                // loop.
                const bool isFresh = !current;
                if (isFresh)
                    current = action.begin(run);
                const Leftover left = current(dt);
                if (!left || run.stopped)
                    return std::nullopt;
                current = nullptr;
                if (times != kForever)
                    ++done;
                else if (isFresh && *left >= dt)
                    return std::nullopt; // an endless repeat of something that takes no time runs once a frame
                // Rounds of 0.1 seconds in a frame of 0.25 complete twice and leave the third half
                // done.
                dt = *left;
            }
            return dt;
        };
    });
}

Action forever(Action action)
{
    return repeat(std::move(action), kForever);
}

Action delay(float seconds)
{
    return timed(seconds, {}, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> callback)
{
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action after(float seconds, std::function<void()> callback)
{
    return sequence({delay(seconds), call(std::move(callback))});
}

Action show()
{
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide()
{
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf()
{
    // This may drop the node's last owner in mid-step; ActionRunner::update holds keepNode for
    // that time.
    return instant([](Node& node) { node.removeFromParent(); });
}

Action moveBy(float seconds, Vec2 offset, Ease curve)
{
    return timed(seconds, std::move(curve), [offset](Node& node) { return movement(node, offset); });
}

Action moveTo(float seconds, Vec2 position, Ease curve)
{
    // The target turns into an offset when the run begins, so outside moves during the run shift
    // the end point as well.
    return timed(seconds, std::move(curve),
                 [position](Node& node) { return movement(node, position - node.position()); });
}

Action scaleTo(float seconds, float scale, Ease curve)
{
    return scaleTo(seconds, Vec2(scale, scale), std::move(curve));
}

Action scaleTo(float seconds, Vec2 scale, Ease curve)
{
    return timed(seconds, std::move(curve), [scale](Node& node) {
        return [&node, scale, from = Vec2(node.scaleX(), node.scaleY())](float share) {
            const Vec2 now = mix(from, scale, share);
            node.setScale(now.x, now.y);
        };
    });
}

Action rotateTo(float seconds, float degrees, Ease curve)
{
    // std::remainder brings the difference into -180 to 180. From 350 to 10 degrees, -340 becomes
    // a turn of 20, which ends at 370.
    return timed(seconds, std::move(curve),
                 [degrees](Node& node) { return turn(node, std::remainder(degrees - node.rotation(), 360.f)); });
}

Action rotateBy(float seconds, float degrees, Ease curve)
{
    return timed(seconds, std::move(curve), [degrees](Node& node) { return turn(node, degrees); });
}

Action skewTo(float seconds, Vec2 degrees, Ease curve)
{
    return timed(seconds, std::move(curve), [degrees](Node& node) {
        return [&node, degrees, from = node.skew()](float share) { node.setSkew(mix(from, degrees, share)); };
    });
}

Action fadeTo(float seconds, int opacity, Ease curve)
{
    return timed(seconds, std::move(curve), [opacity](Node& node) {
        return
            [&node, opacity, from = node.opacity()](float share) { node.setOpacity(mixChannel(from, opacity, share)); };
    });
}

Action fadeIn(float seconds, Ease curve)
{
    return fadeTo(seconds, 255, std::move(curve));
}

Action fadeOut(float seconds, Ease curve)
{
    return fadeTo(seconds, 0, std::move(curve));
}

Action tintTo(float seconds, Color color, Ease curve)
{
    return timed(seconds, std::move(curve), [color](Node& node) {
        return [&node, color, from = node.color()](float share) {
            // The alpha of `color` is not read.
            node.setColor({mixChannel(from.r, color.r, share), mixChannel(from.g, color.g, share),
                           mixChannel(from.b, color.b, share)});
        };
    });
}

Action tween(float seconds, float from, float to, std::function<void(float)> apply, Ease curve)
{
    return timed(seconds, std::move(curve), [from, to, apply = std::move(apply)](Node&) {
        // An overshooting curve hands apply numbers beyond the two ends, but the final call gets
        // exactly `to`.
        return [from, to, apply](float share) { apply(mix(from, to, share)); };
    });
}

} // namespace engine::act
