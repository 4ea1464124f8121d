/*
 * Searches a list once a second for the nearest ready row below its visible part. While there is
 * one, a button is shown and pulses. A tap repeats the search, as the list may have moved since
 * the last check, and scrolls to the row it finds.
 */
#include "display/ui/quests/ReadyRowHint.h"

#include "display/ui/kit/Nodes.h"
#include "display/ui/kit/Touches.h"
#include "engine/widgets/ScrollView.h"

namespace verdalune::display::ui {
namespace {

/// A row of which no more than this shows is as good as out of sight.
constexpr float kSliver = 10;
constexpr float kScrollSeconds = 1;

} // namespace

ReadyRowHint::ReadyRowHint(ScrollView& list, float restingHeight, ReadyTest isReady)
    : list_(list), restingHeight_(restingHeight), isReady_(std::move(isReady)),
      button_(kit::button(
          *this, "ui/clan_chat_request_notification.png", {}, [this] { scrollToReadyRow(); }, kit::kBottom))
{
    button_->setName("ready_row_hint");
    button_->setVisible(false);
    timers().every("check", 1, [this] { check(); });
}

const Node* ReadyRowHint::nearestReadyRow() const
{
    const float edge = list_.cascadeBox().y + kSliver;
    const Node* nearest = nullptr;
    for (const auto& row : list_.content().children()) {
        // Among rows below the edge, the one with the highest y is the nearest.
        const bool isNearer = !nearest || row->position().y > nearest->position().y;
        if (isNearer && isReady_(*row) && row->cascadeBox().maxY() < edge)
            nearest = row;
    }
    return nearest;
}

void ReadyRowHint::check()
{
    const bool wanted = nearestReadyRow() != nullptr;
    // Without this return, a further pulse would be started every second on a button that already
    // has one.
    if (wanted == button_->isVisible())
        return;
    button_->setVisible(wanted);
    if (wanted)
        button_->runAction(kit::pulsing({}));
    else
        button_->stopAllActions();
}

void ReadyRowHint::scrollToReadyRow()
{
    const Node* row = nearestReadyRow();
    const float range = list_.contentSize().height - list_.size().height;
    // Zero percent is the top of the list. With a range of 600, a resting height of 20 and a row
    // at 120, this is (20 - 120 + 600) * 100 / 600, about 83.
    if (row && range > 0)
        list_.scrollToPercent((restingHeight_ - row->position().y + range) * 100 / range, kScrollSeconds);
}

} // namespace verdalune::display::ui
