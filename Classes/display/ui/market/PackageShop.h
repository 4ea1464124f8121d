#pragma once

#include "display/Menu.h"

namespace verdalune::display::ui {

namespace kit {
class Frame;
}

/// What the rainbow shop and the coin shop share: a window of up to six tiles that closes only by its button. One
/// finger at a time is heard, and the tile on which it lifts is the one chosen.
class PackageShop : public Menu
{
protected:
    static constexpr std::size_t kMostTiles = 6;

    kit::Frame* buildWindow(const std::string& titleId);

    /// Puts a tile in the next free place and names it "package_" and its index.
    void addTile(Node* tile, std::function<void()> onChosen);
    void removeTiles();
    /// The picture for the next tile: the prefix, the place counted from 1, and ".png".
    std::string nextPicture(const std::string& prefix) const;
    bool isFull() const { return tiles_.size() == kMostTiles; }

private:
    struct Tile
    {
        Node* node;
        std::function<void()> onChosen;
    };

    bool onTouchBegan(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void endTouch();
    const Tile* tileAt(Vec2 point) const;

    std::vector<Tile> tiles_;
    bool isTouchInProgress_ = false;
};

} // namespace verdalune::display::ui
