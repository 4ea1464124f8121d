#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// Places a node beside, inside or centred on a reference, by their cascade boxes. The reference comes first and
/// stays; only the named coordinate of the node changes. "After" is to the right or above. A placement is exact while
/// the node's ancestors are neither scaled nor turned.
class Align
{
public:
    Align() = delete;

    enum INSET_SIDE
    {
        LEFT,
        RIGHT,
        TOP,
        BOTTOM,
    };

    struct BBoxPolicyCascade
    {
        static Rect getBbox(const Node* node) { return node->cascadeBox(); }
    };

    /// Measures by the node's own bounding box, in its parent's coordinates.
    struct BBoxPolicySelf
    {
        static Rect getBbox(const Node* node) { return node->boundingBox(); }
    };

    static void centerToCenter(const Node* reference, Node* node, bool horizontally = true, bool vertically = true);
    static void centerToCenterHor(const Node* reference, Node* node) { centerToCenter(reference, node, true, false); }
    static void centerToCenterVer(const Node* reference, Node* node) { centerToCenter(reference, node, false, true); }

    static void centerOnPoint(Vec2 point, Node* node, bool horizontally = true, bool vertically = true);
    static void centerOnPointHor(Vec2 point, Node* node) { centerOnPoint(point, node, true, false); }
    static void centerOnPointVer(Vec2 point, Node* node) { centerOnPoint(point, node, false, true); }

    static void afterVer(const Node* reference, Node* node, float gap);
    static void beforeHor(const Node* reference, Node* node, float gap);

    template <class ReferencePolicy = BBoxPolicyCascade, class NodePolicy = ReferencePolicy>
    static void afterHor(const Node* reference, Node* node, float gap)
    {
        node->moveBy({ReferencePolicy::getBbox(reference).maxX() - NodePolicy::getBbox(node).x + gap, 0});
    }

    template <class ReferencePolicy = BBoxPolicyCascade, class NodePolicy = ReferencePolicy>
    static void beforeVer(const Node* reference, Node* node, float gap)
    {
        node->moveBy({0, ReferencePolicy::getBbox(reference).y - NodePolicy::getBbox(node).maxY() - gap});
    }

    /// Puts one edge of the node `gap` inside the same edge of the reference.
    static void inset(const Node* reference, Node* node, INSET_SIDE side, float gap);
};

} // namespace verdalune::display::ui
