/*
 * Opens a popup beside a row, keeps it on the screen, and closes it after an action, a touch or a
 * scroll. `open` splits the entries into the parallel lists that `PopupMenu` takes, and `close`
 * simply removes all children.
 */
#include "display/ui/kit/RowPopup.h"

#include "display/ui/kit/Text.h"
#include "display/ui/widgets/PopupMenu.h"
#include "engine/widgets/ScrollView.h"

namespace verdalune::display::ui::kit {
namespace {

void keepOnScreen(Node& popup)
{
    const Rect box = popup.cascadeBox();
    const float screenHeight = 2 * screenCentre().y;
    // On a screen 640 high, a box starting at -30 moves up by 30, and one ending at 660 moves down
    // by 20.
    popup.moveBy({0, std::max(0.f, -box.y) - std::max(0.f, box.maxY() - screenHeight)});
}

} // namespace

RowPopup::RowPopup()
{
    addTouchListener({.began = [this](const Touch&) {
        close();
        return false;
    }});
}

void RowPopup::open(const Node& row, const std::vector<Entry>& entries, float width, Arrow arrow, Inset inset)
{
    std::vector<std::string> labels;
    std::vector<std::function<void()>> actions;
    std::vector<bool> enabled;
    std::vector<bool> needsSecondTap;
    for (const Entry& entry : entries) {
        labels.push_back(rawText(entry.labelId));
        actions.emplace_back([this, action = entry.action] {
            // The action runs first, as `close` removes the popup that was given this callback.
            action();
            close();
        });
        enabled.push_back(entry.enabled);
        needsSecondTap.push_back(entry.needsSecondTap);
    }

    // Leaves the new popup as the only child, which `closeWhenScrolled` counts on when it takes
    // the front one.
    close();
    auto* popup = add<PopupMenu>(labels, actions, width, arrow == Arrow::RIGHT);
    popup->setButtonEnable(enabled);
    popup->setButtonConfirmEnable(needsSecondTap);
    Align::centerToCenter(&row, popup);
    Align::inset(&row, popup, inset.side, inset.gap);
    keepOnScreen(*popup);
}

void RowPopup::closeWhenScrolled(ScrollView& view, float distance)
{
    if (!isOpen())
        return;
    // The start position is fixed now, and the `Ref` holds on to the view for as long as the timer
    // may read it.
    const auto watch = [this, view = Ref<ScrollView>(&view), start = view.contentPosition(), distance](float) {
        if (view->contentPosition().distanceTo(start) >= distance)
            close();
    };
    // The timer sits on the popup and not on this holder, so it is tied to that one popup.
    children().front()->timers().eachFrame("scrolling", watch);
}

} // namespace verdalune::display::ui::kit
