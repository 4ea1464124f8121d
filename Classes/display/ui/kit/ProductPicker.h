#pragma once

#include "display/Shorthands.h"
#include "display/ui/kit/Lists.h"

#include <array>

namespace verdalune::display::ui::kit {

class TabStrip;

/// The player's goods on three tabs, for choosing one: the storage, the silo and, unit by unit, the received products.
/// It follows the stores by itself. Add it to a frame after the body and the panel.
///
/// A cell is named "pick_" or "pick_received_" followed by its product's id.
class ProductPicker : public Node, private EventListener
{
public:
    struct Choice
    {
        std::string productId;
        bool fromReceived = false;
        int receivedLevel = 0; ///< Only of a received product.
    };

    struct Layout
    {
        std::array<float, 3> tabLefts; ///< storage, silo, received products
        Rect area;                     ///< of the scrolling grids
        std::size_t columns;
        bool showsInfoWhileHeld = false;
        /// Where the received products go, when not on the grid of the stores.
        std::optional<Grid> receivedGrid;
    };

    explicit ProductPicker(const Layout& layout) : layout_(layout) {}

    bool init();

    TabStrip& tabs() const { return *tabs_; }
    /// Called on a tap, with the cell, whose origin is its middle.
    void onChosen(std::function<void(const Choice&, Node& cell)> handler) { chosenHandler_ = std::move(handler); }
    /// Called after a store has changed, when its cells may stand for other products than before.
    void onRefilled(std::function<void()> handler) { refilledHandler_ = std::move(handler); }

private:
    /// One tab's grid. The cells are kept for reuse; those beyond the choices are hidden.
    struct Page
    {
        ScrollView* view = nullptr;
        std::vector<Choice> choices;
    };

    void onGameloaded();
    void onStoragChanged() { fillFromStock(storage_); }
    void onSiloChanged() { fillFromStock(silo_); }
    void onReceivedProductsChanged();
    void fillFromStock(Page& page);
    template <class Cell>
    Cell& appendCell(Page& page, Choice choice);
    void arrange(Page& page);

    Layout layout_;
    TabStrip* tabs_ = nullptr;
    Page storage_;
    Page silo_;
    Page received_;
    std::function<void(const Choice&, Node&)> chosenHandler_;
    std::function<void()> refilledHandler_;
};

} // namespace verdalune::display::ui::kit
