#pragma once

#include "display/ui/kit/Text.h"
#include "engine/widgets/EditBox.h"

namespace verdalune::display::ui::kit {

/// A box to type in, as the forms have it.
engine::EditBox* textField(Node& parent, Size size, Vec2 position, Vec2 anchor = kCentre);

/// A text field, whose top-left corner is the origin, and the search button to its left. They are named "search_field"
/// and "search_button"; the return key searches too.
class SearchBar : public Node
{
public:
    SearchBar(float fieldWidth, const std::function<void(const std::string&)>& search);
};

/// A box, about the origin, that shows one of several choices, between two arrows that go round them. The arrows are
/// named after the cycler, with "_previous" and "_next".
class ArrowCycler : public Node
{
public:
    /// The choices are unshaped. The first starts selected.
    ArrowCycler(const std::string& name, std::vector<std::string> choices);

    std::size_t selected() const { return selected_; }
    void select(std::size_t index);
    /// Without its arrows the choice is fixed.
    void setArrowsVisible(bool visible) { arrows_->setVisible(visible); }

private:
    std::vector<std::string> choices_;
    std::size_t selected_ = 0;
    Node* arrows_;
    Label* label_;
};

} // namespace verdalune::display::ui::kit
