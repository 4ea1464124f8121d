#pragma once

#include "support/Stage.h"

namespace support {

/// Plays on a stage as a person would: with fingers and keys, a few frames a gesture.
class Player
{
public:
    /// Where to put a finger: a screen point, or the middle of a node or of the node with a name. A name that no shown
    /// node has throws, which fails the test.
    class Target
    {
    public:
        Target(engine::Vec2 point) : point_(point) {}
        Target(float x, float y) : point_(x, y) {}
        Target(const engine::Node* node);
        Target(const engine::Node& node) : Target(&node) {}
        Target(const char* name) : name_(name) {}
        Target(std::string name) : name_(std::move(name)) {}

        engine::Vec2 on(const Stage& stage) const;

    private:
        engine::Vec2 point_;
        std::string name_;
    };

    explicit Player(Stage& stage) : stage_(stage) {}

    void tap(const Target& target);
    /// Two taps, as a control that spends rainbow asks for.
    void tapTwice(const Target& target);
    void hold(const Target& target, float seconds);
    /// Presses, moves through the points, rests a moment so that nothing is flung, and lifts.
    void drag(const Target& from, const std::vector<Target>& path);
    /// A quick drag that lifts while still moving.
    void fling(const Target& from, const Target& to);
    /// Two fingers about a point, spreading by `factor`.
    void pinch(const Target& centre, float factor);

    /// The parts of a drag, for looking at things on the way.
    void press(const Target& target);
    void moveTo(const Target& target);
    void release();
    /// The system takes the touches away.
    void interrupt();

    void type(const std::string& text);
    void pressKey(engine::Key key);

private:
    Stage& stage_;
    engine::Vec2 finger_;
};

} // namespace support
