/*
 * Lays out a shop window, fills it with tiles on a grid and turns touches into choices. A derived
 * shop calls buildWindow for the frame and the touch listener, then addTile once per package. The
 * size of tiles_ sets the next tile's place, name and picture number, so nextPicture has to be
 * asked before its tile is added. A press greys the tile under the finger; the lift looks up the
 * tile afresh and runs its callback.
 */
#include "display/ui/market/PackageShop.h"

#include "display/ui/kit/Frame.h"
#include "display/ui/kit/Lists.h"
#include "display/ui/kit/Touches.h"

namespace verdalune::display::ui {
namespace {

constexpr kit::Grid kTileGrid{.first = {28, 70}, .pitch = {223, 252}, .columns = 3};
constexpr Vec2 kClosePosition{688, -30};

} // namespace

kit::Frame* PackageShop::buildWindow(const std::string& titleId)
{
    auto* frame = add<kit::Frame>(Size(717, 605));
    frame->addBody({680, 529}, -50);
    frame->addHighlight({717, 286}, 255);
    Label* title = frame->addTitle(titleId, -40);
    title->setPositionY(title->parent()->size().height / 2 + 15);
    frame->addCloseButton([this] { closeMenu(); }, kClosePosition);
    setBackground(frame);
    kit::centreOnScreen(*this);

    addTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                      .cancelled = [this](const Touch&) { endTouch(); }});
    return frame;
}

// Doesn't check for room itself: callers ask isFull first, as six tiles make two full rows of
// three.
void PackageShop::addTile(Node* tile, std::function<void()> onChosen)
{
    tile->setPosition(kTileGrid.offsetOf(tiles_.size()));
    tile->setName("package_" + std::to_string(tiles_.size()));
    tiles_.push_back({addChild(tile), std::move(onChosen)});
}

void PackageShop::removeTiles()
{
    // The list is emptied before the nodes go, so the next addTile starts again at index 0.
    for (const Tile& tile : std::exchange(tiles_, {}))
        tile.node->removeFromParent();
}

std::string PackageShop::nextPicture(const std::string& prefix) const
{
    return prefix + std::to_string(tiles_.size() + 1) + ".png";
}

bool PackageShop::onTouchBegan(const Touch& touch)
{
    if (!isActive() || isTouchInProgress_)
        return false;
    if (touch.isWheel())
        return true;
    isTouchInProgress_ = true;
    if (const Tile* tile = tileAt(touch.location()))
        tile->node->setColor(colors::kGrey);
    return true;
}

void PackageShop::onTouchEnded(const Touch& touch)
{
    // Clears the flag and the grey first, so a lift beside the tiles also leaves the shop ready
    // for the next finger.
    endTouch();
    if (const Tile* tile = tileAt(touch.location()))
        tile->onChosen();
}

void PackageShop::endTouch()
{
    isTouchInProgress_ = false;
    // Which tile was greyed isn't remembered, so all are whitened.
    for (const Tile& tile : tiles_)
        tile.node->setColor(colors::kWhite);
}

const PackageShop::Tile* PackageShop::tileAt(Vec2 point) const
{
    const auto isUnder = [point](const Tile& tile) { return kit::hits(*tile.node, point); };
    const auto found = std::find_if(tiles_.begin(), tiles_.end(), isUnder);
    return found == tiles_.end() ? nullptr : &*found;
}

} // namespace verdalune::display::ui
