/*
 * Checks where Align puts a node relative to a reference or a point. The reference is larger than
 * its own box because of a visible child, and the moved node sits in a parent with an offset, so a
 * placement that ignores children or mixes up coordinate spaces lands elsewhere. The results are
 * compared as lower left corners in scene coordinates.
 */
#include "display/ui/Align.h"

#include "support/StageTest.h"

using namespace verdalune::display;
using ui::Align;

namespace {

struct AlignTest : support::StageTest
{
    // The anchor is the middle, so the position is the centre of the rectangle and the node covers
    // just that rectangle in its parent.
    static Node* box(Node& parent, const Rect& rect)
    {
        Node* node = parent.add<Node>();
        node->setAnchor({0.5f, 0.5f});
        node->setSize(rect.size());
        node->setPosition(rect.centre());
        return node;
    }
};

TEST_F(AlignTest, EachPlacementMovesOneEdgeByWhatTheNodesShow)
{
    // The reference covers x 100..300 and y 200..300, half of it through a child. The node has another parent.
    Node* reference = box(scene, {100, 200, 100, 100});
    box(*reference, {100, 0, 100, 50});
    // Hidden and far away: if it counted, the reference's box would stretch and the placements
    // below would shift.
    box(*reference, {-500, -500, 10, 10})->setVisible(false);
    Node* parent = scene.add<Node>();
    parent->setPosition({7, 9});

    // The moved box is 40 by 20 and starts at (7, 9), so a 7 or a 9 in a result marks an axis that
    // must stay untouched. Centring on (200, 250) gives (180, 240), and standing 5 before x 100
    // gives 100 - 5 - 40 = 55.
    const std::pair<std::function<void(Node*)>, Vec2> cornersAfter[] = {
        {[&](Node* node) { Align::centerToCenter(reference, node); }, {180, 240}},
        {[&](Node* node) { Align::centerToCenterHor(reference, node); }, {180, 9}},
        {[&](Node* node) { Align::centerToCenterVer(reference, node); }, {7, 240}},
        {[](Node* node) {
             Align::centerOnPointHor({50, 60}, node);
         },
         {30, 9}},
        {[](Node* node) {
             Align::centerOnPointVer({50, 60}, node);
         },
         {7, 50}},
        {[&](Node* node) { Align::afterHor(reference, node, 5); }, {305, 9}},
        {[&](Node* node) { Align::beforeHor(reference, node, 5); }, {55, 9}},
        {[&](Node* node) { Align::afterVer(reference, node, 5); }, {7, 305}},
        {[&](Node* node) { Align::beforeVer(reference, node, 5); }, {7, 175}},
        {[&](Node* node) { Align::inset(reference, node, Align::LEFT, 5); }, {105, 9}},
        {[&](Node* node) { Align::inset(reference, node, Align::RIGHT, 5); }, {255, 9}},
        {[&](Node* node) { Align::inset(reference, node, Align::TOP, 5); }, {7, 275}},
        {[&](Node* node) { Align::inset(reference, node, Align::BOTTOM, -5); }, {7, 195}},
        // Without the child, and in each node's parent.
        {[&](Node* node) { Align::afterHor<Align::BBoxPolicySelf>(reference, node, 5); }, {212, 9}},
    };
    for (const auto& [place, corner] : cornersAfter) {
        // A fresh node per row keeps one placement from building on the last.
        Node* node = box(*parent, {0, 0, 40, 20});
        place(node);
        EXPECT_EQ(node->cascadeBox().origin(), corner) << "to " << corner.x << ", " << corner.y;
    }
}

} // namespace
