/*
 * Builds the mine popup with one MineSlot for each plan in the game data, and hides it on the
 * close button, on a touch or when a slot announces a finished plan.
 */
#include "display/ui/production/MineMenu.h"

#include "core/events/FarmStateEvents.h"
#include "data/GameData.h"
#include "display/ui/kit/Frame.h"
#include "display/ui/kit/Modal.h"
#include "display/ui/production/MineSlot.h"

namespace verdalune::display::ui {
namespace {

constexpr Size kFrameSize{485, 275};
constexpr Vec2 kHeaderPosition{0, 113};
constexpr float kSlotPitch = 130;
constexpr float kSlotY = -10;

} // namespace

bool MineMenu::init()
{
    auto* frame = kit::Frame::addPopup(*this, kFrameSize);
    kit::sprite(*frame, "ui/mine_meun_header.png", kHeaderPosition);
    frame->addCloseButton([this] { closeMeun(); });
    kit::centreOnScreen(*this);

    const auto& plans = data::GameData::getInstance().getMinePlans();
    // Centres the row: three plans start at -130 * 2 / 2 = -130 and go on at 0 and 130. The count
    // becomes a float before 1 is subtracted, so an empty list cannot wrap around.
    float x = -kSlotPitch * (static_cast<float>(plans.size()) - 1) / 2;
    for (const data::MinePlan& plan : plans) {
        if (auto* slot = add<MineSlot>(plan.id))
            slot->setPosition({x, kSlotY});
        x += kSlotPitch;
    }

    kit::takeTouchesWhileShown(*this, *this, [this] {
        kit::playCancel();
        closeMeun();
    });
    addListener<events::MinePlanReadyEvent>([this] { closeMeun(); });
    return true;
}

} // namespace verdalune::display::ui
