#pragma once

#include "display/ui/kit/Text.h"

namespace verdalune::display::ui::kit {

/// The row of tabs that sticks out from behind a frame's body. Add it to the frame after the body. Each tab is named
/// by its title's id; a tap clicks and selects it.
class TabStrip : public Node
{
public:
    struct Tab
    {
        std::string titleId;
        float left;           ///< the x of its left edge
        Node* page = nullptr; ///< shown only while the tab is selected
    };

    struct Layout
    {
        float top;     ///< the y of the tabs' top edge
        float bodyTop; ///< the y where they meet the body
        float width = 150;
        float fontSize = 23;
        Color selectedColor{19, 17, 5};
        Color otherColor{97, 96, 71};
    };

    /// The first tab starts selected.
    TabStrip(std::vector<Tab> tabs, Layout layout);

    std::size_t selected() const { return selected_; }
    /// Changes the look and the pages without telling anybody.
    void select(std::size_t index);
    /// Called after a tap has selected a tab.
    void onSelected(std::function<void(std::size_t)> handler) { selectedHandler_ = std::move(handler); }
    /// Asked first; a tap for which it says no changes nothing.
    void setGuard(std::function<bool(std::size_t)> allows) { guard_ = std::move(allows); }

    /// The tab's node, whose origin is its top-left corner: a parent for badges.
    Node& tab(std::size_t index) const { return *views_.at(index).node; }
    void setTitle(std::size_t index, const std::string& titleId);

private:
    struct View
    {
        Node* node;
        NineSlice* plate;
        Label* title;
        Node* selectedBar;
        Node* otherBar;
        Node* page;
    };

    View buildTab(const Tab& tab);
    void tapped(std::size_t index);

    Layout layout_;
    std::vector<View> views_;
    std::size_t selected_ = 0;
    std::function<void(std::size_t)> selectedHandler_;
    std::function<bool(std::size_t)> guard_;
};

} // namespace verdalune::display::ui::kit
