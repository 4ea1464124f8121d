/*
 * Reads the land extensions from two JSON files and turns them into regions that hide or show
 * their nodes together. draw makes the regions first, each with its cells and a veil, then places
 * the decorations and hands each to attach, which finds its region by cell. Later calls go through
 * regions_: unlocking hides a region's nodes, and lockedRegionIn tests an area against the cells
 * of those still locked. The regions hold plain pointers, so the nodes must stay alive as long as
 * they are listed.
 */
#include "display/ground/LockedLand.h"

#include "NolvAssert.h"
#include "display/ui/kit/Nodes.h"
#include "engine/base/Random.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/storage/Files.h"
#include "utils/Json.h"

namespace verdalune::display {

using utils::Json;
namespace kit = ui::kit;

namespace {

// Each file counts its cells from a corner of its own.
constexpr Cell kRegionOrigin{30, 209};
constexpr Cell kDecorationOrigin{81, 249};
constexpr unsigned kOpacityStep = 20;

struct DecorationKind
{
    std::string_view image;
    Cell offset;     ///< From the cell whose region it belongs to, to the cell that it is drawn at.
    int setBack = 0; ///< Taken off its z.
    bool sways = false;
};

constexpr DecorationKind kDecorationKinds[] = {
    {"Big tree.png", {1, -3}, 216, true},
    {"Big tree4.png", {1, -2}, 0, true},
    {"Booteh.png", {0, -1}},
    {"Lumber -1.png", {-1, -4}, 160},
};

// An image that is not in the table gets the defaults: no offset, no set-back and no swaying.
DecorationKind kindOf(std::string_view image)
{
    const auto* kind = std::ranges::find(kDecorationKinds, image, &DecorationKind::image);
    return kind == std::end(kDecorationKinds) ? DecorationKind{} : *kind;
}

Json readFile(const std::string& path)
{
    return Json::parse(engine::files::read(path).value_or(""), path);
}

// The pair holds the y count first and the x count second, both running down from the origin. With
// the region origin {30, 209}, the pair [4, 2] becomes the cell {28, 205}.
Cell readCell(const Json& pair, Cell origin)
{
    return {origin.x - pair.at(1).asInt(), origin.y - pair.at(0).asInt()};
}

Rect areaOf(Cell cell)
{
    return {cell.x, cell.y, 1, 1};
}

// One swing takes four seconds and ends upright. The pause is drawn once, when the action is made,
// so a sprite repeats its own pause while others differ and the trees don't move in step.
engine::Action sway()
{
    return act::forever(act::sequence({act::skewTo(1, {1, 0}), act::skewTo(2, {-1, 0}), act::skewTo(1, {0, 0}),
                                       act::delay(engine::random::real(5, 10))}));
}

} // namespace

// The bounds only rule out distant areas quickly; the cells decide. Cells {2, 2} and {8, 8} have
// bounds that include {5, 5}, yet an area of just that cell gives false.
bool LockedLand::Region::hasCellIn(const Rect& area) const
{
    return bounds.intersects(area) &&
           std::ranges::any_of(cells, [&](Cell cell) { return area.intersects(areaOf(cell)); });
}

void LockedLand::Region::setUnlocked(bool value)
{
    unlocked = value;
    for (Node* node : nodes)
        node->setVisible(!unlocked);
}

// Regions must come before decorations, since attach searches regions_ and drops what it can't
// match. When a JsonError is caught, whatever was drawn up to then stays.
void LockedLand::draw(Node& layer)
{
    try {
        for (const Json& region : readFile("map/ext.json")["regions"].elements())
            drawRegion(layer, region);
        for (const Json::Member& image : readFile("map/ext_stuff.json").members()) {
            for (const Json& copy : image.value.elements())
                drawDecoration(layer, image.key, readCell(copy, kDecorationOrigin));
        }
    } catch (const utils::JsonError& error) {
        nolv_assert(error.what());
    }
}

void LockedLand::drawRegion(Node& layer, const Json& record)
{
    Region region;
    region.id = record["id"].asInt();
    for (const Json& tile : record["tiles"].elements()) {
        const Cell cell = readCell(tile, kRegionOrigin);
        // The first cell replaces the default bounds instead of being united with them, which
        // would stretch them towards the default rectangle.
        region.bounds = region.cells.empty() ? areaOf(cell) : region.bounds.united(areaOf(cell));
        region.cells.push_back(cell);
    }

    // Without a veil the region is still recorded, so its cells go on counting as locked land.
    if (engine::SpriteBatch* veil = layer.addChild(engine::SpriteBatch::fromFile("tile.png"))) {
        // A color of 3 gives opacity 60; the remainder keeps larger ones below 256, so 13 gives
        // 260 and wraps to 4.
        veil->setOpacity(static_cast<int>(record["color"].asUnsigned() * kOpacityStep % 256));
        for (Cell cell : region.cells)
            veil->addCopy(pixelOf(cell) - Vec2(veil->pictureSize().width / 2, 0));
        region.nodes.push_back(veil);
    }
    regions_.push_back(std::move(region));
}

void LockedLand::drawDecoration(Node& layer, const std::string& image, Cell cell)
{
    const DecorationKind kind = kindOf(image);
    Sprite* sprite = kit::sprite(layer, "map/" + image, pixelOf(cell), kit::kBottomLeft);
    // A set-back of 216 lowers the z as if the foot were 216 higher on the map, which puts the
    // sprite behind more of its neighbours.
    sprite->setZOrder(depthAt(sprite->position().y) - kind.setBack);
    if (kind.sways)
        sprite->runAction(sway());
    // Undoes the offset to find the owning cell: "Big tree.png" drawn at {50, 100} belongs to the
    // region that has {49, 103}.
    attach({cell.x - kind.offset.x, cell.y - kind.offset.y}, *sprite);
}

// Leaves the node's visibility as it is; the node follows the region from the next setUnlocked on.
// A cell outside all regions leaves the node on its own.
void LockedLand::attach(Cell cell, Node& decoration)
{
    const auto region = std::ranges::find_if(regions_, [&](const Region& r) { return r.hasCellIn(areaOf(cell)); });
    if (region == regions_.end())
        return;
    if (std::ranges::count(region->nodes, &decoration) != 0)
        nolv_assert("the sprite is already added");
    region->nodes.push_back(&decoration);
}

void LockedLand::showAsUnlocked(const std::function<bool(int)>& isUnlocked)
{
    for (Region& region : regions_)
        region.setUnlocked(isUnlocked(region.id));
}

void LockedLand::unlock(int id)
{
    if (const auto region = std::ranges::find(regions_, id, &Region::id); region != regions_.end())
        region->setUnlocked(true);
}

std::optional<int> LockedLand::lockedRegionIn(const Rect& area) const
{
    for (const Region& region : regions_) {
        if (!region.unlocked && region.hasCellIn(area))
            return region.id;
    }
    return std::nullopt;
}

} // namespace verdalune::display
