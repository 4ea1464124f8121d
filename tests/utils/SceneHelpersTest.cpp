/*
 * Tests the scene helpers on real nodes and painted pixels: bounding boxes, tiled patterns and the
 * grey shader.
 */
#include "core/ResourceManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "support/StageTest.h"
#include "utils/plexoutils.h"

using namespace verdalune::utils::plexoutils;
using namespace engine;
using verdalune::core::ResourceManager;

namespace {

using SceneHelpers = support::StageTest;

TEST_F(SceneHelpers, ABoxLeavesOutIgnoredAndHiddenBranches)
{
    const auto addBox = [](Node& parent, Vec2 position) {
        Node* node = parent.add<Node>();
        node->setPosition(position);
        node->setSize({10, 10});
        return node;
    };
    Node* cell = scene.add<Node>();
    cell->setPosition({100, 100});
    // The nested box sits at 100 + 5 + 20 = 125 and ends at 135, so with its parent, which starts
    // at 105, the width is 30. The cell's own origin at 100 does not count.
    addBox(*addBox(*cell, {5, 5}), {20, 0});
    Node* star = addBox(*cell, {50, 50});
    addBox(*star, {50, 50});
    addBox(*cell, {-50, -50})->setVisible(false);
    EXPECT_EQ(getCascadeBoundingBoxWithIgnore(cell, {star}), Rect(105, 105, 30, 10));
}

TEST_F(SceneHelpers, APatternIsCutToItsSize)
{
    const Size tile = pictures::get("grass.png")->size;
    // Two and a half tiles need 3 columns and one unit over a tile needs 2 rows, hence 6 copies
    // with the outer ones cut.
    const Size wanted{tile.width * 2.5f, tile.height + 1};
    const SpriteBatch* pattern = createRepeatedPattern("grass.png", wanted);
    EXPECT_EQ(pattern->copyCount(), 6u);
    EXPECT_EQ(pattern->contentBox().size(), wanted);
}

TEST_F(SceneHelpers, TheGreyShaderTakesTheColourOutAndAMissingPictureGivesNull)
{
    ResourceManager& resources = ResourceManager::getInstance();
    Sprite* grass = scene.addChild(resources.createSprite("grass.png"));
    grass->setPosition({100, 100});
    grass->setShader(resources.getDefaultShader());
    const Color plain = stage.pixelAt({100, 100});
    grass->setShader(resources.getGrayOutShader());
    const Color grey = stage.pixelAt({100, 100});
    // Shows that the picture has colour to lose; otherwise the grey check could pass without the
    // shader doing anything.
    EXPECT_GT(plain.g, plain.b);
    EXPECT_TRUE(grey.r == grey.g && grey.g == grey.b && grey.r > 0);
    // Checked before the missing picture is requested, since that request may add an error of its
    // own.
    EXPECT_TRUE(stage.takeErrors().empty());

    EXPECT_EQ(resources.createSprite("nothing.png"), nullptr);
}

} // namespace
