/*
 * Lets code in the display namespace use engine and event names without their full qualifiers, by
 * way of using-declarations and namespace aliases.
 */
#pragma once

#include "core/events/EventListener.h"
#include "engine/scene/Node.h"

namespace engine {
// Declaring these classes is enough for the using-declarations below and for pointers to them; a
// file that creates one or calls its methods also needs the full definition.
class Button;
class Label;
class Layer;
class NineSlice;
class ScrollView;
class Sprite;
class SystemLabel;
} // namespace engine

namespace verdalune::core::events {
namespace gameplay_events {
}
namespace gameplay_messages {
}
} // namespace verdalune::core::events

namespace verdalune::gameplay::CommonDataTypes {
}

/// The names that every view uses on nearly every line.
namespace verdalune::display {

using engine::Button;
using engine::Color;
using engine::create;
using engine::Label;
using engine::Layer;
using engine::NineSlice;
using engine::Node;
using engine::Rect;
using engine::Ref;
using engine::ScrollView;
using engine::Size;
using engine::Sprite;
using engine::SystemLabel;
using engine::Touch;
using engine::Vec2;
using engine::WeakRef;

namespace act = engine::act;
namespace colors = engine::colors;
namespace ease = engine::ease;

using core::events::dispatchEvent;
using core::events::EventListener;
namespace events = core::events::gameplay_events;
namespace messages = core::events::gameplay_messages;
namespace records = gameplay::CommonDataTypes;

} // namespace verdalune::display
