/*
 * Follows the state of the farm's factories with a set of timers keyed by building id. A full
 * rebuild and each state change go through the same method, which adds or removes a timer, and a
 * removed building takes its timer with it. The update in every frame then only moves the timers
 * that exist. The map and the node's children must change together, since the map holds plain
 * pointers to them.
 */
#include "display/ui/production/BuildingTimerLayer.h"

#include "core/events/FarmStateEvents.h"
#include "data/GameData.h"
#include "display/Ground.h"
#include "display/GroundBuilding.h"
#include "display/ui/Align.h"
#include "display/ui/production/BuildingTimer.h"
#include "display/ui/production/FactoryMenu.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

using gameplay::WorldState;
using records::BUILDING_STATE;

constexpr Vec2 kAboveRoof{0, 30};
/// Later than the camera's own step in a frame.
constexpr int kUpdatePriority = 1;

} // namespace

BuildingTimerLayer::BuildingTimerLayer(const Ground& ground, const FactoryMenu& factoryMenu)
    : ground_(ground), factoryMenu_(factoryMenu)
{
    addListener<events::BuildingStateChangedEvent>(
        [this](const auto& event) { setTimerforBuilding(event.buildingId); });
    addListener<events::BuildingRemovedEvent>([this](const auto& event) { removeTimer(event.buildingId); });
    scheduleUpdate(kUpdatePriority);
}

void BuildingTimerLayer::rebuild()
{
    removeAllChildren();
    timers_.clear();
    for (const unsigned id : WorldState::getInstance().getAllBuildingIds())
        setTimerforBuilding(id);
}

void BuildingTimerLayer::setTimerforBuilding(unsigned id)
{
    const WorldState& world = WorldState::getInstance();
    if (data::GameData::getInstance().getItem(world.getBuildingData(id).typeId)->type != data::GD_ITEM_TYPE::FACTORY)
        return;
    const BUILDING_STATE state = world.getBuildingState(id);
    // States other than these two leave a timer as it is, and a second WORKING event must not add
    // another.
    if (state == BUILDING_STATE::IDLE) {
        removeTimer(id);
    } else if (state == BUILDING_STATE::WORKING && !timers_.contains(id)) {
        BuildingTimer* timer = timers_[id] = add<BuildingTimer>(id);
        // A timer born while the menu is open has missed the event that would have hidden it.
        timer->setVisible(!factoryMenu_.isOpenOver(id));
        setTimerPos(*timer, id);
        timer->go();
    }
}

void BuildingTimerLayer::removeTimer(unsigned id)
{
    // For a building without a timer extract gives an empty handle, so the call does nothing.
    if (const auto entry = timers_.extract(id))
        entry.mapped()->removeFromParent();
}

void BuildingTimerLayer::setTimerPos(Node& timer, unsigned id) const
{
    const GroundBuilding* building = ground_.getBuildingGraphics(id);
    if (!building)
        return;
    const Rect outline = building->polygonBox();
    const Vec2 roof = building->position() + Vec2(outline.centre().x, outline.maxY());
    // The gap is added in this layer's own units, so the scale of the building's parent does not
    // stretch it.
    Align::centerOnPoint(toWorld(toLocal(building->parent()->toWorld(roof)) + kAboveRoof), &timer);
}

void BuildingTimerLayer::update(float)
{
    for (const auto& [id, timer] : timers_)
        setTimerPos(*timer, id);
}

} // namespace verdalune::display::ui
