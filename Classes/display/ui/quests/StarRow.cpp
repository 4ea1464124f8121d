/*
 * Builds a row of stars afresh when the lit count or the total changes, and does nothing when both
 * are the same.
 */
#include "display/ui/quests/StarRow.h"

#include "display/ui/kit/Nodes.h"

namespace verdalune::display::ui {

void StarRow::setStars(int active, int total)
{
    constexpr float kPitch = 50;
    if (active == active_ && total == total_)
        return;
    active_ = active;
    total_ = total;
    removeAllChildren();
    for (int i = 0; i < total; ++i) {
        const Sprite* star =
            kit::sprite(*this, i < active ? "ui/achievement_start.png" : "ui/achievement_start_inactive.png",
                        {kPitch * static_cast<float>(i), 0}, kit::kBottomLeft);
        // The last star placed leaves its right edge as the width of the row.
        setSize({star->boundingBox().maxX(), star->size().height});
    }
}

} // namespace verdalune::display::ui
