/*
 * Loads numbered sprites as children, and a timed action reveals them one after another, each
 * added over the earlier ones.
 */
#include "display/ui/EditArrow.h"

#include "core/Config.h"
#include "display/ui/kit/Nodes.h"

namespace verdalune::display::ui {

namespace {

constexpr int kFrameCount = 6;

} // namespace

bool EditArrow::init()
{
    for (int frame = 1; frame <= kFrameCount; ++frame)
        kit::sprite(*this, "ui/edit_arrow" + std::to_string(frame) + ".png");
    setVisible(false);
    return true;
}

void EditArrow::go()
{
    // Six frames share seven parts of the hold time, so the arrow goes before the hold ends: with
    // 0.7, each delay is 0.1 and it hides at 0.6.
    const auto frameTime = static_cast<float>(core::Config::getInstance().tocuhHoldTime / (kFrameCount + 1));
    std::vector<engine::Action> steps;
    for (Node* frame : children()) {
        frame->setVisible(frame == children().front());
        steps.push_back(act::call([frame] { frame->setVisible(true); }));
        steps.push_back(act::delay(frameTime));
    }
    steps.push_back(act::hide());
    setVisible(true);
    runAction(act::sequence(std::move(steps)));
}

} // namespace verdalune::display::ui
