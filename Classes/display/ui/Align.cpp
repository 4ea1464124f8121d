/*
 * Moves a node so that its box lines up with a point or with another node's box. Each method
 * measures the boxes as they are now and shifts only the node, so place the reference first.
 */
#include "display/ui/Align.h"

namespace verdalune::display::ui {

void Align::centerToCenter(const Node* reference, Node* node, bool horizontally, bool vertically)
{
    centerOnPoint(reference->cascadeBox().centre(), node, horizontally, vertically);
}

void Align::centerOnPoint(Vec2 point, Node* node, bool horizontally, bool vertically)
{
    const Vec2 shift = point - node->cascadeBox().centre();
    node->moveBy({horizontally ? shift.x : 0, vertically ? shift.y : 0});
}

// Puts the node above the reference: with a top edge at 200, a node bottom at 50 and a gap of 10,
// it moves by 160 to 210.
void Align::afterVer(const Node* reference, Node* node, float gap)
{
    node->moveBy({0, reference->cascadeBox().maxY() - node->cascadeBox().y + gap});
}

void Align::beforeHor(const Node* reference, Node* node, float gap)
{
    node->moveBy({reference->cascadeBox().x - node->cascadeBox().maxX() - gap, 0});
}

// Lines up one inner edge, with the gap pointing inwards. For RIGHT, edges at 400 and 350 and a
// gap of 20 move the node by 30, to 380.
void Align::inset(const Node* reference, Node* node, INSET_SIDE side, float gap)
{
    const Rect outer = reference->cascadeBox();
    const Rect inner = node->cascadeBox();
    switch (side) {
    case LEFT: return node->moveBy({outer.x - inner.x + gap, 0});
    case RIGHT: return node->moveBy({outer.maxX() - inner.maxX() - gap, 0});
    case TOP: return node->moveBy({0, outer.maxY() - inner.maxY() - gap});
    case BOTTOM: return node->moveBy({0, outer.y - inner.y + gap});
    }
}

} // namespace verdalune::display::ui
