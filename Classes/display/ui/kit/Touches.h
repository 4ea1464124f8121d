#pragma once

#include "display/Shorthands.h"

#include <limits>

namespace verdalune::display::ui::kit {

/// Whether a node is on the screen, not clipped away at that point, and has the point in its cascade box.
bool hits(const Node& node, Vec2 point);

/// How a control answers a finger.
struct Press
{
    float scale = 0.9f; ///< of its resting scale, while pressed
    bool greys = true;
    /// How far the finger may travel and still tap.
    float slop = std::numeric_limits<float>::infinity();
    /// A control in a scroll view scrolls it either way; this is about what else lies behind.
    bool swallows = true;
    /// Acts when the finger lands instead of when it lifts.
    bool actsAtOnce = false;
    /// The control takes no touch while this says no.
    std::function<bool()> when;
    /// Called when the finger lands on the control.
    std::function<void()> onPressed;
};

/// Grey while pressed, at the same size.
inline const Press kGreyPress{.scale = 1};
/// No change of look.
inline const Press kQuietPress{.scale = 1, .greys = false};

/// Makes any node a control: it shows the press and acts when the finger lifts on it. Inside a scroll view a drag
/// scrolls and does not tap. The action may remove the control.
void onTap(Node& control, std::function<void()> action, Press press = {});
/// A row of a list: no change of look, and the finger may wander by less than `slop`. The touch also reaches the menu.
void onRowTap(Node& row, float slop, std::function<void()> action);
/// Calls `show` when a finger lands on the node and `hide` when it lifts, without swallowing the touch.
void whileHeld(Node& node, std::function<void()> show, std::function<void()> hide);

/// How an armed control pulses.
struct Pulse
{
    float scale = 0.8f;
    float seconds = 0.2f; ///< each way
};

constexpr Pulse kGentlePulse{0.9f, 0.15f};
constexpr Pulse kNoPulse{1, 0.2f};

/// Shrinks and grows for ever.
engine::Action pulsing(Pulse pulse, float restingScale = 1);

/// The two taps that spending rainbow takes. The first call arms the control, which pulses and asks for another tap,
/// and gives false; a second within two seconds disarms it and gives true.
bool confirmTap(Node& control, Pulse pulse = {});
/// Arms the control without showing the request, for a screen that shows its own.
void arm(Node& control, Pulse pulse = {});
bool isArmed(const Node& control);
void disarm(Node& control);
/// `onTap` that acts only on the confirming second tap.
void onConfirmedTap(Node& control, std::function<void()> action, Pulse pulse = {}, Press press = kGreyPress);

} // namespace verdalune::display::ui::kit
