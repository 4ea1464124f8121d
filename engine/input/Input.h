#pragma once

#include "engine/input/Touch.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

/// What has the keyboard, such as a focused edit box.
class TextReceiver
{
public:
    virtual ~TextReceiver() = default;
    virtual void insertText(const std::string& utf8) = 0;
    virtual void deleteBackward() = 0;
    virtual void returnPressed() = 0;
    /// The keyboard was taken away: by another receiver or by the back key.
    virtual void focusLost() = 0;
};

/// Hands what the host reports (fingers, keys, typed text) to the listeners in the running scene.
class Input
{
public:
    /// `finger` is whatever number the host knows the finger by.
    void touchBegan(std::int64_t finger, Vec2 location, Touch::Source source = Touch::Source::FINGER);
    void touchMoved(std::int64_t finger, Vec2 location);
    void touchEnded(std::int64_t finger, Vec2 location);
    void cancelAllTouches();
    /// A whole two-finger pinch about a point, spreading by `factor`. Nothing happens while a finger is down.
    void wheelTurned(Vec2 location, float factor);

    void keyPressed(Key key);
    void keyReleased(Key key);
    void textTyped(const std::string& utf8);

    /// Gives the keyboard to `receiver`, which must give it up before it dies.
    void focus(TextReceiver& receiver);
    /// Takes the keyboard from `receiver`, if it has it, without telling it.
    void releaseFocus(const TextReceiver& receiver);
    bool wantsText() const { return textReceiver_ != nullptr; }

    /// Removes every touch and key listener of the running scene and forgets the fingers that are down.
    void removeAllListeners();

private:
    struct Claim
    {
        WeakRef<Node> node;
        std::weak_ptr<TouchListener> listener;
    };

    struct Finger
    {
        Ref<Touch> touch;
        std::vector<Claim> claims;
    };

    using Phase = std::function<void(const Touch&)> TouchListener::*;

    static std::vector<Claim> listenersFrontToBack();
    static std::shared_ptr<TouchListener> liveListener(const Claim& claim);
    static void deliver(const Finger& finger, Phase phase);
    int freeTouchId() const;
    void dropFocus();

    std::map<std::int64_t, Finger> fingers_;
    TextReceiver* textReceiver_ = nullptr;
};

} // namespace engine
