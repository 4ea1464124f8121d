/*
 * Shows required products as a centred grid of icons with have/need counts. `setItems` rebuilds
 * the cells only when the list differs, then always calls `recount`, which reads the stock afresh
 * and restyles the labels. `counts_` runs parallel to `items_`, and its labels belong to the
 * cells.
 */
#include "display/ui/kit/QuestItemGrid.h"

#include "display/ui/kit/ProductInfo.h"
#include "display/ui/kit/Resources.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui::kit {
namespace {

constexpr float kCountGap = 6;

int held(const records::QuestItem& item)
{
    return gameplay::WorldState::getInstance().getResourceCount(item.productId,
                                                                records::PRODUCT_COUNTING_METHOD::WITH_RECEIVED);
}

TextStyle countStyle(const QuestItemGrid::Layout& layout, bool questIsFulfilled, bool itemIsShort)
{
    // Comes first because it colours all the counts alike. No item can be short when this holds.
    if (questIsFulfilled)
        return plain(layout.fontSize, {0, 255, 252}).withOutline({4, 60, 57}, layout.emphasisOutline);
    if (itemIsShort)
        return plain(layout.fontSize, layout.shortColor).withOutline(layout.shortOutline, layout.emphasisOutline);
    return plain(layout.fontSize, colors::kWhite).withOutline({62, 59, 42}, 2);
}

} // namespace

void QuestItemGrid::setItems(const std::vector<records::QuestItem>& items)
{
    if (items != items_) {
        items_ = items;
        // These pointers lead to labels inside the children removed next, so both must go
        // together.
        counts_.clear();
        removeAllChildren();
        const std::size_t columns = std::min(items.size(), layout_.columns);
        const std::size_t rows = (items.size() + layout_.columns - 1) / layout_.columns;
        // Subtracting the middle centres the grid. Six items in 4 columns make 4 by 2 cells with
        // the middle at (1.5, 0.5), so with the default pitch of (-80, 80) the first cell lies at
        // (120, 40), the upper right. A last row that is not full is not centred by itself.
        const Vec2 middleCell = (Vec2(columns, rows) - Vec2(1, 1)) / 2;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Vec2 cell = Vec2(i % columns, i / columns) - middleCell;
            counts_.push_back(addCell(items[i].productId, {cell.x * layout_.pitch.x, -cell.y * layout_.pitch.y}));
        }
    }
    recount();
}

void QuestItemGrid::recount()
{
    const bool fulfilled = isFulfilled();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const int have = held(items_[i]);
        Label& count = *counts_[i];
        applyStyle(count, countStyle(layout_, fulfilled, have < items_[i].count));
        count.setText(std::to_string(have) + "/" + std::to_string(items_[i].count));
        // Fitted after style and text, which both affect the width. The pitch may be negative,
        // hence `abs`: the default leaves 80 - 6 = 74.
        fitWidth(count, std::abs(layout_.pitch.x) - kCountGap);
    }
}

bool QuestItemGrid::asksFor(const std::string& productId) const
{
    return std::any_of(items_.begin(), items_.end(), [&](const auto& item) { return item.productId == productId; });
}

bool QuestItemGrid::isFulfilled() const
{
    // With no items this is true.
    return std::all_of(items_.begin(), items_.end(), [](const auto& item) { return held(item) >= item.count; });
}

Label* QuestItemGrid::addCell(const std::string& productId, Vec2 position)
{
    Node* cell = group(*this, position);
    Sprite* icon = productSprite(*cell, productId, layout_.iconOffset);
    icon->setName(productId);
    showInfoWhileHeld(*icon, [productId] { return productId; });

    Label* count = label(*cell, "", plain(layout_.fontSize), layout_.countOffset);
    count->setName("count");
    return count;
}

} // namespace verdalune::display::ui::kit
