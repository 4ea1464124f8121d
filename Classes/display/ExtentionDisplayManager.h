#pragma once

#include "display/ground/LockedLand.h"

namespace verdalune::display {

/// The locked land of the player's own farm. It follows the world state, keeps buildings off and offers a region for
/// sale when it is tapped. Cells are given as (first, second), the x and y of a building's place.
class ExtentionDisplayManager : private EventListener
{
public:
    static ExtentionDisplayManager& getInstance();

    void init(Node& layer);
    /// Lets go of the layer, so that `init` can be called for the next one.
    void reset();

    bool isRectFree(int first, int second, int width, int height) const;
    void tileClicked(int first, int second) const;
    /// Makes a node disappear together with the region that has the cell.
    void addStuffToExtention(int first, int second, Node& node) { land_.attach({first, second}, node); }

private:
    ExtentionDisplayManager() = default;

    void onGameLoaded();
    void onExtentionUnlocked(int id) { land_.unlock(id); }

    LockedLand land_;
    bool inited_ = false;
};

} // namespace verdalune::display
