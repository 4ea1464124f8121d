#pragma once

#include "display/Shorthands.h"
#include "engine/scene/NineSlice.h"
#include "engine/widgets/Button.h"

/// The habits that the screens share. The builders here make a node, place it and add it to `parent` in one call.
/// They never give null: a missing picture is logged and leaves the node empty.
namespace verdalune::display::ui::kit {

// Anchors.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kRight{1, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottomRight{1, 0};

/// Anchors and positions a node and adds it to `parent`.
template <class T>
T* place(Node& parent, T* node, Vec2 position, Vec2 anchor = kCentre)
{
    node->setAnchor(anchor);
    node->setPosition(position);
    return parent.addChild(node);
}

/// A plain node whose tint and opacity reach its children.
Node* group(Node& parent, Vec2 position = {});
Sprite* sprite(Node& parent, const std::string& path, Vec2 position = {}, Vec2 anchor = kCentre);
/// A nine-slice of that size.
NineSlice* plate(Node& parent, const std::string& path, Size size, Vec2 position = {}, Vec2 anchor = kCentre);
Button* button(Node& parent, const std::string& path, Vec2 position, std::function<void()> onClick,
               Vec2 anchor = kCentre);

/// Lets a node's tint and opacity reach all its present descendants.
void cascadeLook(Node& node);
/// Draws a node's sprites, and those of its descendants, in grey or in colour again.
void setGrey(Node& node, bool grey);

float screenWidth();
Vec2 screenCentre();
/// The screen point in the middle of all that a node shows.
inline Vec2 centreOf(const Node& node)
{
    return node.cascadeBox().centre();
}
/// The middle of a node's own content, in the coordinates of its children.
inline Vec2 middleOf(const Node& node)
{
    return node.size().centre();
}
void centreOnScreen(Node& node);

void playClick();
void playCancel();

} // namespace verdalune::display::ui::kit
