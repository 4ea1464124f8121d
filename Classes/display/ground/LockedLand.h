#pragma once

#include "display/ground/Grid.h"

#include <functional>
#include <optional>

namespace verdalune::utils {
class Json;
}

namespace verdalune::display {

/// The land extensions of one ground. A locked region is veiled by translucent tiles and overgrown; both go when it is
/// unlocked. The nodes belong to the layer that they were drawn into.
class LockedLand
{
public:
    /// Draws every region, locked, from "map/ext.json" and "map/ext_stuff.json". A bad file asserts.
    void draw(Node& layer);
    /// Makes a node come and go with the first region that has the cell, if there is one.
    void attach(Cell cell, Node& decoration);

    void showAsUnlocked(const std::function<bool(int id)>& isUnlocked);
    void unlock(int id);

    /// The id of the first locked region that has a cell of the area.
    std::optional<int> lockedRegionIn(const Rect& area) const;

private:
    struct Region
    {
        int id = 0;
        std::vector<Cell> cells;
        Rect bounds; ///< Around the cells.
        std::vector<Node*> nodes;
        bool unlocked = false;

        bool hasCellIn(const Rect& area) const;
        void setUnlocked(bool value);
    };

    void drawRegion(Node& layer, const utils::Json& record);
    void drawDecoration(Node& layer, const std::string& image, Cell cell);

    std::vector<Region> regions_;
};

} // namespace verdalune::display
