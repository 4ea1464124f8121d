/*
 * Offers flipping and selling while a building is being edited. The start, moves and end of an
 * edit come in as events and presses go out as events, so nothing here changes the building
 * itself. The start decides whether selling is offered, and each move then places the pair anew.
 */
#include "display/ui/hud/BuildingEditButtons.h"

#include "core/events/GroundEvents.h"
#include "data/GameData.h"
#include "display/Ground.h"
#include "display/ui/hud/InstantButton.h"
#include "engine/scene/Layer.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

constexpr Vec2 kStartPosition{100, 100};
constexpr Vec2 kBelowBuilding{0, -100};
constexpr float kSpread = 60;

bool canBeSold(unsigned buildingId)
{
    const auto& world = gameplay::WorldState::getInstance();
    const records::BUILDING_STATE state = world.getBuildingState(buildingId);
    return data::GameData::getInstance().getItem(world.getBuildingData(buildingId).typeId)->sellable &&
           (state == records::BUILDING_STATE::IDLE || state == records::BUILDING_STATE::WORKING);
}

} // namespace

bool BuildingEditButtons::init()
{
    flip_ =
        instantButton(*this, "ui/flip_btn.png", "flip_button", [] { dispatchEvent(events::BUILDING_FLIP_CLICKED{}); });
    sell_ =
        instantButton(*this, "ui/sell_btn.png", "sell_button", [] { dispatchEvent(events::BUILDING_SELL_CLICKED{}); });
    sell_->setPositionX(-kSpread);

    addListener<events::EnteredBuildingEditEvent>([this](const auto& edit) { onBuildingEditStarted(edit.buildingId); });
    addListener<events::BuildingEditMoveEvent>([this](const auto& move) { onBuildingEditMoved(move.position); });
    addListener<events::BUILDING_EDIT_DONE>([this] { onBuildingEditEnded(); });
    return true;
}

void BuildingEditButtons::onBuildingEditStarted(unsigned buildingId)
{
    setVisible(true);
    setPosition(kStartPosition);
    sell_->setVisible(canBeSold(buildingId));
    // Read after the sell button's visibility is set: with both shown they stand at -60 and 60,
    // while a lone flip button goes to 0, the middle.
    flip_->setPositionX(sell_->isVisible() ? kSpread : 0);
}

void BuildingEditButtons::onBuildingEditMoved(Vec2 mapPosition)
{
    // The offset is added after the change of coordinates, so the gap stays 100 of the parent's
    // units whatever the map's scale. The node needs a parent by then.
    setPosition(parent()->toLocal(ground_->getTargetLayer()->toWorld(mapPosition)) + kBelowBuilding);
}

} // namespace verdalune::display::ui
