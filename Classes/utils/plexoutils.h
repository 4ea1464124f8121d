#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class Node;
class SpriteBatch;
} // namespace engine

/// Helpers over the scene graph.
namespace verdalune::utils::plexoutils {

/// Whether the node and all its ancestors are visible.
bool isNodeVisible(const engine::Node* node);

/// The screen box around the node and its visible descendants, leaving out the ignored nodes with all they hold.
engine::Rect getCascadeBoundingBoxWithIgnore(const engine::Node* node, const std::vector<const engine::Node*>& ignored);

/// Tiles a picture over `size` from the origin, cutting the last column and row to fit. Null without the picture.
engine::SpriteBatch* createRepeatedPattern(const std::string& imageName, engine::Size size);

/// Turns the cascading of opacity on or off for the node and all its descendants.
void setCascadeOpacityToChildrenCascade(engine::Node* node, bool enabled);

} // namespace verdalune::utils::plexoutils
