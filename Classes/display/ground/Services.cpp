/*
 * Sends log lines and visual effects on their way, and works out what an action has changed. A
 * PendingFlow notes the resources when it is made, and showFrom later reports the difference to
 * them.
 */
#include "display/ground/Services.h"

#include "core/events/EffectMessages.h"
#include "display/events/ResourceFlowMessage.h"
#include "utils/ScreenLog.h"

namespace verdalune::display::ground_services {

void logOnScreen(int level, const std::string& line)
{
    // Passing the line as an argument of "%s" keeps a percent sign in it from being read as a
    // format.
    if (utils::g_screenLog)
        utils::g_screenLog->log(level, "%s", line.c_str());
}

void flashBurst(Vec2 screenPoint)
{
    dispatchEvent(core::events::effecte_messages::SpawnParicleSystemEvent{"Flash Burst 1", screenPoint, 3});
}

PendingFlow::PendingFlow(kit::ResourceFlow::Perks perks)
    : before_(world().getCurrentCoreResourcesState()), showsPerks_(perks == kit::ResourceFlow::Perks::SHOWN)
{
    // The results are dropped on purpose: the reset clears changes from earlier actions, which
    // would otherwise show up in this flow.
    world().getProductsChangeRecordAndResetIt();
    if (showsPerks_)
        world().getPerkResourceModifactionRecordAndResetIt();
}

// With 500 coins noted and 620 now, the flow shows 120. Reading the records resets them again, so
// show a flow once.
void PendingFlow::showFrom(const GroundBuilding& building) const
{
    dispatchEvent(messages::VisaulizeResourceFlowMessage{
        world().getProductsChangeRecordAndResetIt().changes, world().getCurrentCoreResourcesState() - before_,
        showsPerks_ ? world().getPerkResourceModifactionRecordAndResetIt() : PerkResourceModifactionRecord{},
        building.worldCentre()});
}

} // namespace verdalune::display::ground_services
