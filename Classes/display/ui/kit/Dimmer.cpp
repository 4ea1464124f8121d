/*
 * Keeps a list of nodes that cover the screen, and hides other nodes while a cover shows in a
 * given layer. dimmer() enters its shade through coversScreen(), and hideWhileCovered() checks the
 * list in each frame. The list is shared and holds weak references, so a cover need not be signed
 * off when it is destroyed.
 */
#include "display/ui/kit/Dimmer.h"

#include <algorithm>
#include <vector>

namespace verdalune::display::ui::kit {
namespace {

std::vector<WeakRef<Node>>& covers()
{
    static std::vector<WeakRef<Node>> nodes;
    return nodes;
}

bool lies(const Node& node, const Node& layer)
{
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor == &layer)
            return true;
    }
    return false;
}

bool isCovered(const Node& layer)
{
    // Dead covers have to go first, since the test below dereferences each entry that is left.
    std::erase_if(covers(), [](const WeakRef<Node>& cover) { return !cover; });
    return std::ranges::any_of(covers(), [&layer](const WeakRef<Node>& cover) {
        return cover->isRunning() && cover->isShown() && lies(*cover, layer);
    });
}

} // namespace

Sprite* dimmer(Node& parent, int opacity)
{
    Sprite* shade = plate(parent, "ui/black_pixel.png", {screenWidth() + 10, screenCentre().y * 2}, screenCentre());
    shade->setOpacity(opacity);
    coversScreen(*shade);
    return shade;
}

void coversScreen(Node& node)
{
    covers().emplace_back(&node);
}

void hideWhileCovered(Node& node, const Node& layer)
{
    // The timer is the node's own, so it uses a plain reference to it. The layer may go first, and
    // then the node is shown.
    node.timers().eachFrame("hide_while_covered", [&node, layer = WeakRef<const Node>(&layer)](float) {
        node.setVisible(!layer || !isCovered(*layer));
    });
}

} // namespace verdalune::display::ui::kit
