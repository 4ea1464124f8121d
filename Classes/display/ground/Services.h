#pragma once

#include "NolvAssert.h"
#include "data/GameData.h"
#include "display/GroundBuilding.h"
#include "display/events/PopupMessages.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Text.h"
#include "gameplay/Gameplay.h"
#include "gameplay/MechanicCheck.h"
#include "gameplay/WorldState.h"
#include "utils/commonutils.h"

/// What the sources of the grounds call on nearly every line. No header includes this.
namespace verdalune::display::ground_services {

using namespace gameplay::CommonDataTypes;
using data::GD_ITEM_TYPE;
using Check = gameplay::MECHANIC_CHECK_RESULT;
namespace kit = ui::kit;

// Levels of the on-screen log.
constexpr int kLogWarning = 8;
constexpr int kLogInfo = 16;

inline const data::GameData& catalogue()
{
    return data::GameData::getInstance();
}

inline gameplay::WorldState& world()
{
    return gameplay::WorldState::getInstance();
}

inline const gameplay::MechanicCheck& checks()
{
    return gameplay::MechanicCheck::getInstance();
}

inline gameplay::Gameplay& operations()
{
    return gameplay::Gameplay::getInstance();
}

inline std::int64_t now()
{
    return utils::commonutils::getTimeStamp();
}

/// For what happens later than the action: whether the node has since been neither sold nor replaced by a rebuild.
inline bool isStillShown(const WeakRef<GroundBuilding>& building)
{
    return building && building->isRunning();
}

void logOnScreen(int level, const std::string& line);
/// The flash that celebrates a new building or a revived crop.
void flashBurst(Vec2 screenPoint);

/// A resource flow for an action whose result comes with the server's answer. Make it before the action, hand a copy to
/// the callback, and show it there.
class PendingFlow
{
public:
    explicit PendingFlow(kit::ResourceFlow::Perks perks = kit::ResourceFlow::Perks::NOT_SHOWN);

    void showFrom(const GroundBuilding& building) const;

private:
    PlayerCoreResourcesRecord before_;
    bool showsPerks_;
};

} // namespace verdalune::display::ground_services
