/*
 * Reads the factory's orders afresh on each tick and turns the one in progress into a time bar,
 * while two menu events switch the bar's visibility without stopping the countdown.
 */
#include "display/ui/production/BuildingTimer.h"

#include "core/events/BuildingMenuEvents.h"
#include "data/GameData.h"
#include "display/ui/kit/Gauges.h"
#include "gameplay/WorldState.h"
#include "utils/commonutils.h"

namespace verdalune::display::ui {

bool BuildingTimer::init()
{
    bar_ = kit::place(*this, create<kit::TimeBar>(Vec2(0, 12), kit::kNumberFont, 1), {0, 40});
    addListener<events::FactoryMenuOpenedEvent>([this](const auto& event) { onFactoryMenuOpened(event.buildingId); });
    // This event carries no building, so every timer shows itself again, whether it was hidden or
    // not.
    addListener<events::FACTORY_MENU_CLOSED>([this] { onFactoryMenuClosed(); });
    return true;
}

void BuildingTimer::go()
{
    kit::startCountdown(*this, [this] {
        updateTime();
        return true;
    });
}

void BuildingTimer::onFactoryMenuOpened(unsigned buildingId)
{
    if (buildingId == buildingId_)
        setVisible(false);
}

void BuildingTimer::updateTime()
{
    const auto orders = gameplay::WorldState::getInstance().getFactoryResources(buildingId_);
    const auto running = std::ranges::find(orders, records::OrderState::PROCESSING, &records::FactoryProduct::state);
    // With no order in progress the bar keeps its last reading.
    if (running == orders.end())
        return;
    const int duration = data::GameData::getInstance().getFactoryProduct(running->typeId)->processTime;
    // An order begun at 1000 that takes 300 has 200 of 300 left at 1100.
    bar_->setTime(running->startTime + duration - utils::commonutils::getTimeStamp(), duration);
}

} // namespace verdalune::display::ui
