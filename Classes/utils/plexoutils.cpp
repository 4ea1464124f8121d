/*
 * Walks node trees to measure them or set their opacity mode, and tiles pictures into a sprite
 * batch.
 */
#include "utils/plexoutils.h"

#include "core/ResourceManager.h"
#include "engine/scene/SpriteBatch.h"

#include <algorithm>

namespace verdalune::utils::plexoutils {

using engine::Node;
using engine::Rect;

bool isNodeVisible(const Node* node)
{
    return node->isShown();
}

Rect getCascadeBoundingBoxWithIgnore(const Node* node, const std::vector<const Node*>& ignored)
{
    Rect result;
    const auto merge = [&result](const Rect& box) {
        // An empty box is skipped and the first real one replaces the empty result, which would
        // otherwise stretch the union to the origin.
        if (!box.isEmpty())
            result = result.isEmpty() ? box : result.united(box);
    };
    // Visibility and the ignored list are checked for children only, so the node passed in counts
    // regardless. The list goes down with the recursion and works at any depth.
    for (const Node* child : node->children())
        if (child->isVisible() && std::find(ignored.begin(), ignored.end(), child) == ignored.end())
            merge(getCascadeBoundingBoxWithIgnore(child, ignored));
    if (!node->contentBox().isEmpty())
        merge(node->toWorldTransform().apply(node->contentBox()));
    return result;
}

engine::SpriteBatch* createRepeatedPattern(const std::string& imageName, engine::Size size)
{
    engine::SpriteBatch* batch = core::ResourceManager::getInstance().createSpriteBatchNode(imageName);
    if (!batch)
        return nullptr;
    const engine::Size tile = batch->pictureSize();
    // A width of 250 with tiles of 100 gives pieces of 100, 100 and 50. The steps need a tile with
    // a positive width and height.
    for (float y = 0; y < size.height; y += tile.height)
        for (float x = 0; x < size.width; x += tile.width)
            batch->addCutCopy({x, y}, {std::min(tile.width, size.width - x), std::min(tile.height, size.height - y)});
    batch->setCascadeColor(true);
    return batch;
}

void setCascadeOpacityToChildrenCascade(Node* node, bool enabled)
{
    node->setCascadeOpacity(enabled);
    for (Node* child : node->children())
        setCascadeOpacityToChildrenCascade(child, enabled);
}

} // namespace verdalune::utils::plexoutils
