/*
 * Turns gestures into touch and key events on the Director's input and steps the stage so that
 * frames pass between them. The one-finger gestures are put together from press, moveTo and
 * release, which share finger_, the last place of touch 0. A press must come first, because moveTo
 * starts from that place and release lifts there. A pinch drives touches 0 and 1 itself and leaves
 * finger_ as it was.
 */
#include "support/Player.h"

#include <stdexcept>

namespace support {
namespace {

using engine::Vec2;

/// How far a finger gets in one frame.
constexpr float kStride = 20;

engine::Input& input()
{
    return engine::Director::instance().input();
}

Vec2 middleOf(const engine::Node* node)
{
    if (!node)
        throw std::logic_error("the player cannot touch a node that does not exist");
    // A node whose box is empty has no middle, so its own position serves.
    const engine::Rect box = node->cascadeBox();
    return box.isEmpty() ? node->worldPosition() : box.centre();
}

} // namespace

Player::Target::Target(const engine::Node* node) : point_(middleOf(node)) {}

Vec2 Player::Target::on(const Stage& stage) const
{
    // An empty name means that a point was given. A node was turned into its middle on
    // construction, whereas a name is looked up only here, at the time of the touch.
    if (name_.empty())
        return point_;
    const engine::Node* node = stage.find(name_);
    if (!node || !node->isShown())
        throw std::logic_error("the player cannot see \"" + name_ + "\"");
    return middleOf(node);
}

void Player::tap(const Target& target)
{
    press(target);
    release();
}

void Player::tapTwice(const Target& target)
{
    // Resolved once, so the second tap lands on the same spot even if the first one moved or hid
    // the node.
    const Vec2 point = target.on(stage_);
    tap(point);
    stage_.wait(0.2f);
    tap(point);
}

void Player::hold(const Target& target, float seconds)
{
    press(target);
    stage_.wait(seconds);
    release();
}

void Player::drag(const Target& from, const std::vector<Target>& path)
{
    press(from);
    // Each target is resolved when its leg begins, so a name may belong to a node that appeared
    // during the drag.
    for (const Target& point : path)
        moveTo(point);
    stage_.wait(0.25f);
    release();
}

void Player::fling(const Target& from, const Target& to)
{
    press(from);
    moveTo(to);
    release();
}

void Player::pinch(const Target& centre, float factor)
{
    constexpr int kFrames = 12;
    constexpr Vec2 kReach{100, 0};
    const Vec2 middle = centre.on(stage_);
    Vec2 reach = kReach;
    input().touchBegan(0, middle - reach);
    input().touchBegan(1, middle + reach);
    for (int frame = 1; frame <= kFrames; ++frame) {
        // With a factor of 1.5 the reach grows from 100 to 125 at frame 6 and to 150 at frame 12.
        reach = kReach * (1 + (factor - 1) * static_cast<float>(frame) / kFrames);
        input().touchMoved(0, middle - reach);
        input().touchMoved(1, middle + reach);
        stage_.step();
    }
    input().touchEnded(0, middle - reach);
    input().touchEnded(1, middle + reach);
    stage_.step();
}

void Player::press(const Target& target)
{
    finger_ = target.on(stage_);
    input().touchBegan(0, finger_);
    stage_.step();
}

void Player::moveTo(const Target& target)
{
    const Vec2 from = finger_;
    const Vec2 to = target.on(stage_);
    // A way of 100 takes 5 frames; one of 10, or none at all, still takes 3.
    const int frames = std::max(3, static_cast<int>(std::ceil(from.distanceTo(to) / kStride)));
    for (int frame = 1; frame <= frames; ++frame) {
        // Reckoned from the start of the leg each time, so rounding errors do not add up.
        finger_ = from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames));
        input().touchMoved(0, finger_);
        stage_.step();
    }
}

void Player::release()
{
    input().touchEnded(0, finger_);
    stage_.step();
}

void Player::interrupt()
{
    input().cancelAllTouches();
    stage_.step();
}

void Player::type(const std::string& text)
{
    input().textTyped(text);
    stage_.step();
}

void Player::pressKey(engine::Key key)
{
    input().keyPressed(key);
    input().keyReleased(key);
    stage_.step();
}

} // namespace support
