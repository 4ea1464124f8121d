/*
 * Covers the map with grass and sets the fixed tiles of the catalogue on it. Each tile's gid leads
 * to an image name, which decides whether the tile is skipped, how deep it lies and whether it is
 * the billboard. Upright tiles get a z on the same scale as buildings, so the two can hide each
 * other; the rest stay at 0.
 */
#include "display/ground/Scenery.h"

#include "Game.h"
#include "data/GameData.h"
#include "display/ground/Grid.h"
#include "display/ui/kit/Nodes.h"

namespace verdalune::display {

namespace kit = ui::kit;

namespace {

constexpr std::string_view kBillboard = "bealboard.png";

/// The repeated grass and the mine's own node stand in for these.
constexpr std::string_view kSkippedTiles[] = {"Grass Tile1.png", "Grass Tile2.png", "Grass Tile3.png",
                                              "Grass Tile4.png", "Mine 3.png"};

/// A tile that is sorted among the buildings; all others lie under them.
struct UprightTile
{
    std::string_view name;
    // Distance from the picture's top edge down to where the thing meets the ground.
    float topToFoot;
};

constexpr UprightTile kUprightTiles[] = {
    {"Parchin 1.png", 92}, {"PArchin-pain2.png", 93}, {"Big tree4.png", 216}, {kBillboard, 420}, {"Gate.png", 420},
};

// A "Gate.png" whose top is at 1000 has its foot at 580 and gets z 9420. Sorting by the top would
// put it behind things that stand further back.
int depthOfTile(std::string_view name, float top)
{
    const auto* upright = std::ranges::find(kUprightTiles, name, &UprightTile::name);
    return upright == std::end(kUprightTiles) ? 0 : depthAt(top - upright->topToFoot);
}

} // namespace

Node* drawScenery(Node& layer)
{
    const Size world{Game::getInstance().worldWidth, Game::getInstance().worldHeight};
    kit::sprite(layer, "grass.png", {}, kit::kBottomLeft)->tileOver(world);

    // Comes before the loop, since Sprite::fromFrame looks its pictures up by frame name.
    engine::pictures::loadSheet("map/map.plist");
    const data::GameData& catalogue = data::GameData::getInstance();
    Node* billboard = nullptr;
    for (const data::GdMapTile& tile : catalogue.getMapTiles()) {
        const data::gdMapTileImage* image = catalogue.getMapTileImage(tile.gid);
        if (!image || std::ranges::count(kSkippedTiles, image->fileName) != 0)
            continue;
        Sprite* sprite = Sprite::fromFrame(image->fileName);
        if (!sprite)
            continue;
        // Tiles count y down from the top of the map and the layer counts it up. In a world 3000
        // high, a tile at y 400 has its top at 2600.
        const Vec2 topLeft{tile.x, world.height - static_cast<float>(tile.y)};
        sprite->setFlippedX(tile.flipped);
        sprite->setZOrder(depthOfTile(image->fileName, topLeft.y));
        kit::place(layer, sprite, topLeft, kit::kTopLeft);
        if (image->fileName == kBillboard) {
            // If the map had several billboards, the last one drawn would be returned.
            billboard = sprite;
            billboard->setName("billboard");
        }
    }
    return billboard;
}

} // namespace verdalune::display
