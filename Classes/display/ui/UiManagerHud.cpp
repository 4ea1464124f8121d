/*
 * Creates the lasting HUD nodes, hooks them to their actions and starts listening for resource
 * flows and journeys. buildHud() runs inside init(), once the root layer and the ground are set
 * and before the screens are added. The farm HUD and the feed button start visible, and the other
 * HUD parts start hidden.
 */
#include "core/Config.h"
#include "display/events/ResourceFlowMessage.h"
#include "display/ui/UiManager.h"
#include "display/ui/hud/BuildingEditButtons.h"
#include "display/ui/hud/ClanHud.h"
#include "display/ui/hud/FarmHud.h"
#include "display/ui/hud/HudStorageBar.h"
#include "display/ui/hud/ServerQueueIcon.h"
#include "display/ui/hud/SocialFeedButton.h"
#include "display/ui/hud/VisitHud.h"
#include "display/ui/kit/Nodes.h"

namespace verdalune::display::ui {
namespace {

constexpr Vec2 kFeedButtonOffset{19, 91}; ///< From the social button.

/// Sweeps the top of the screen at an even pace, so that a stutter can be seen.
void sweep(Sprite& marker)
{
    constexpr float kY = 620;
    constexpr float kSeconds = 3;
    marker.setFile("ui/coin_icon_shop.png");
    marker.setPosition({0, kY});
    marker.runAction(
        act::forever(act::sequence({act::moveTo(kSeconds, {kit::screenWidth(), kY}), act::moveTo(kSeconds, {0, kY})})));
}

} // namespace

void UiManager::buildHud()
{
    const auto goBack = [this] { gotoPreviousScreenState(); };
    visitHud_ = addHidden<VisitHud>(Row::VISIT_HUD, goBack);
    // The clan HUD must exist before a clan row is placed, since place() uses it as the parent.
    // The lambda reads hudActions_ at the tap, so an action that is set after this call still
    // counts.
    clanHud_ = addHidden<ClanHud>(Row::CLAN_HUD, goBack, [this] { hudActions_.openClanMenu(); });
    farmHud_ = add<FarmHud>(Row::FARM_HUD, hudActions_);
    socialFeedButton_ = add<SocialFeedButton>(Row::SOCIAL_FEED_BUTTON, [this] { hudActions_.openSocialFeed(); });
    // The button lies in the holder and not in the farm HUD, so that it can stay visible in the
    // own clan. Its place is therefore taken from a world position, and the farm HUD has to be
    // built first.
    socialFeedButton_->setPosition(farmHud_->socialButton().worldPosition() + kFeedButtonOffset);
    storageBar_ = addHidden<HudStorageBar>(Row::STORAGE_BAR);
    addHidden<BuildingEditButtons>(Row::EDIT_BUTTONS, ground_);
    addHidden<ServerQueueIcon>(Row::SERVER_QUEUE_ICON);
    if (core::Config::getInstance().showDebugMarker)
        sweep(*add<Sprite>(Row::DEBUG_MARKER));

    whenLoaded([this] { farmHud_->refresh(); });
    addListener<messages::VisaulizeResourceFlowMessage>(
        [this](const auto& flow) { onVisualizeResourceFlowMessage(flow); });
    listenForJourneys();
}

} // namespace verdalune::display::ui
