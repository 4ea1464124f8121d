/*
 * Turns host events into listener calls in the running scene. A landing finger gets a Touch and is
 * offered to the listeners front to back; those that accept become its claims, and its later
 * moves, lift or cancellation go to these alone. Handlers may change the scene or cancel touches,
 * so the code works on copies and checks each claim again before calling it. A focused text
 * receiver takes the keys; without one, only key releases reach the scene.
 */
#include "engine/input/Input.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Children must be sorted by ascending z-order, since the walk goes backwards and splits at the
// first negative one. With children at -1, 0 and 2 the visits go 2, 0, the node itself, then -1.
// The visitor must not add or remove children, because iterators into the list are held.
template <class Visitor>
void visitFrontToBack(Node& node, const Visitor& visitor)
{
    const auto& children = node.children();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child)
        visitFrontToBack(**child, visitor);
    visitor(node);
    for (; child != children.rend(); ++child)
        visitFrontToBack(**child, visitor);
}

template <class Visitor>
void visitRunningScene(const Visitor& visitor)
{
    if (Scene* scene = Director::instance().runningScene())
        visitFrontToBack(*scene, visitor);
}

} // namespace

Vec2 Touch::locationInView() const
{
    return {location_.x, Director::instance().designSize().height - location_.y};
}

void Input::touchBegan(std::int64_t finger, Vec2 location, Touch::Source source)
{
    if (fingers_.contains(finger))
        return;
    const Ref<Touch> touch = create<Touch>(freeTouchId(), location, source);
    fingers_[finger].touch = touch;

    for (const Claim& candidate : listenersFrontToBack()) {
        const auto listener = liveListener(candidate);
        if (!listener || !listener->began)
            continue;
        // Holding the node and a copy of the function lets `began` remove its own node or listener
        // while it runs.
        const Ref<Node> keepNode = candidate.node.get();
        const auto began = listener->began;
        if (!began(*touch))
            continue;
        // Looked up again, because `began` may have cancelled all touches and emptied the map.
        if (const auto down = fingers_.find(finger); down != fingers_.end())
            down->second.claims.push_back(candidate);
        if (listener->swallows)
            break;
    }
}

void Input::touchMoved(std::int64_t finger, Vec2 location)
{
    const auto down = fingers_.find(finger);
    if (down == fingers_.end() || down->second.touch->location() == location)
        return;
    // The other fingers stand still in this event, so that a pinch does not count their last step again.
    for (const auto& [number, resting] : fingers_)
        resting.touch->moveTo(resting.touch->location());
    // A copy keeps the touch and its claims alive if a handler clears `fingers_`.
    const Finger moving = down->second;
    moving.touch->moveTo(location);
    deliver(moving, &TouchListener::moved);
}

void Input::touchEnded(std::int64_t finger, Vec2 location)
{
    // Taken out before delivery, so the finger no longer counts as down while `ended` runs.
    if (const auto lifted = fingers_.extract(finger)) {
        lifted.mapped().touch->moveTo(location);
        deliver(lifted.mapped(), &TouchListener::ended);
    }
}

void Input::cancelAllTouches()
{
    for (const auto& [number, finger] : std::exchange(fingers_, {}))
        deliver(finger, &TouchListener::cancelled);
}

void Input::wheelTurned(Vec2 location, float factor)
{
    // With a factor of 1.5 the two fingers land 4 units to either side of the point and move out
    // to 6, so their distance grows from 8 to 12.
    constexpr Vec2 kReach{4, 0};
    if (!fingers_.empty())
        return;
    touchBegan(0, location - kReach, Touch::Source::WHEEL);
    touchBegan(1, location + kReach, Touch::Source::WHEEL);
    touchMoved(0, location - kReach * factor);
    touchMoved(1, location + kReach * factor);
    cancelAllTouches();
}

void Input::keyPressed(Key key)
{
    if (textReceiver_ && key == Key::BACKSPACE)
        textReceiver_->deleteBackward();
    else if (textReceiver_ && key == Key::ENTER)
        textReceiver_->returnPressed();
}

void Input::keyReleased(Key key)
{
    if (textReceiver_) {
        if (key == Key::BACK)
            dropFocus();
        return;
    }
    // Collected before any call, since a listener may change the tree; a node that has stopped
    // running or lost its listener by its turn is skipped.
    std::vector<std::pair<Ref<Node>, KeyListener>> listeners;
    visitRunningScene([&](Node& node) {
        if (node.keyListener())
            listeners.emplace_back(&node, node.keyListener());
    });
    for (const auto& [node, listener] : listeners) {
        if (node->isRunning() && node->keyListener())
            listener(key);
    }
}

void Input::textTyped(const std::string& utf8)
{
    if (textReceiver_)
        textReceiver_->insertText(utf8);
}

void Input::focus(TextReceiver& receiver)
{
    if (textReceiver_ != &receiver)
        dropFocus();
    textReceiver_ = &receiver;
}

void Input::releaseFocus(const TextReceiver& receiver)
{
    if (textReceiver_ == &receiver)
        textReceiver_ = nullptr;
}

void Input::removeAllListeners()
{
    fingers_.clear();
    dropFocus();
    visitRunningScene([](Node& node) {
        node.removeTouchListeners();
        node.setKeyListener(nullptr);
    });
}

std::vector<Input::Claim> Input::listenersFrontToBack()
{
    std::vector<Claim> listeners;
    visitRunningScene([&](Node& node) {
        for (const auto& listener : node.touchListeners())
            listeners.push_back({&node, listener});
    });
    return listeners;
}

std::shared_ptr<TouchListener> Input::liveListener(const Claim& claim)
{
    return claim.node && claim.node->isRunning() ? claim.listener.lock() : nullptr;
}

void Input::deliver(const Finger& finger, Phase phase)
{
    for (const Claim& claim : finger.claims) {
        const auto listener = liveListener(claim);
        if (!listener)
            continue;
        const Ref<Node> keepNode = claim.node.get();
        if (const auto handler = (*listener).*phase)
            handler(*finger.touch);
    }
}

int Input::freeTouchId() const
{
    // With ids 0 and 2 in use the search stops at 1.
    int id = 0;
    while (
        std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& down) { return down.second.touch->id() == id; }))
        ++id;
    return id;
}

void Input::dropFocus()
{
    // Cleared before the call, so `wantsText` is already false inside `focusLost` and a
    // `releaseFocus` from there changes nothing.
    if (TextReceiver* receiver = std::exchange(textReceiver_, nullptr))
        receiver->focusLost();
}

} // namespace engine
