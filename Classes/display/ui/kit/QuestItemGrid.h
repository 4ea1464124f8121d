#pragma once

#include "display/ui/kit/Text.h"
#include "gameplay/QuestRecords.h"

namespace verdalune::display::ui::kit {

/// The products that a quest asks for, centred on the origin, each with how many the player has and needs. Holding a
/// product shows its info box. Icons are named by their product ids, and their counts "count".
class QuestItemGrid : public Node
{
public:
    struct Layout
    {
        Vec2 pitch{-80, 80}; ///< from one column to the next (negative runs to the left), and down to the next row
        std::size_t columns = 4;
        float fontSize = 22;
        Vec2 iconOffset{0, 11}; ///< from the cell's place
        Vec2 countOffset{0, -24};
        Color shortColor{255, 110, 96}; ///< of the count of an item that the player lacks
        float emphasisOutline = 2;      ///< around the counts of a fulfilled order and of a missing item
        Color shortOutline{89, 1, 0};
    };

    explicit QuestItemGrid(Layout layout) : layout_(layout) {}

    void setItems(const std::vector<records::QuestItem>& items);
    /// Reads the player's stock again, received products included.
    void recount();

    bool asksFor(const std::string& productId) const;
    /// Whether the player has enough of every item.
    bool isFulfilled() const;

private:
    Label* addCell(const std::string& productId, Vec2 position);

    Layout layout_;
    std::vector<records::QuestItem> items_;
    std::vector<Label*> counts_;
};

} // namespace verdalune::display::ui::kit
