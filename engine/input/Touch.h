#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <functional>

namespace engine {

/// One finger from the moment it lands until it lifts. It is one object, updated in place; hold a `Ref<const Touch>`
/// to read it later. Locations are screen points in design units.
class Touch : public Object
{
public:
    enum class Source
    {
        FINGER,
        WHEEL,
    };

    Touch(int id, Vec2 location, Source source = Source::FINGER)
        : id_(id), source_(source), start_(location), previous_(location), location_(location)
    {
    }

    /// The lowest number that no other finger had when this one landed.
    int id() const { return id_; }
    /// One of the two fingers that stand for a turn of the mouse wheel. They are cancelled, never lifted, so only a
    /// control that acts as soon as it is touched has to ask.
    bool isWheel() const { return source_ == Source::WHEEL; }
    Vec2 location() const { return location_; }
    Vec2 previousLocation() const { return previous_; }
    Vec2 startLocation() const { return start_; }
    Vec2 delta() const { return location_ - previous_; }
    /// The straight distance from where the finger landed.
    float travel() const { return start_.distanceTo(location_); }
    /// The location with y counted down from the top of the screen.
    Vec2 locationInView() const;

    void moveTo(Vec2 location) { previous_ = std::exchange(location_, location); }

private:
    int id_;
    Source source_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

/// Listeners are asked front to back, those of hidden nodes too. One that claims a touch in `began` gets the rest of
/// it, wherever the finger goes; if it swallows, nobody behind it is asked.
struct TouchListener
{
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// Read after `began` has returned, so a listener may decide there.
    bool swallows = true;
};

enum class Key
{
    BACK = 6,
    BACKSPACE = 7,
    ENTER = 10,
};

/// Called when a key is released, front to back like touches.
using KeyListener = std::function<void(Key)>;

} // namespace engine
