/*
 * Builds the layers and grounds of a running game and keeps them in step with the messages that
 * switch between farms and the clan's village. `onEntered` fixes the order: layers first, then
 * what is placed on them, then listeners and timers. From there each frame advances the shared
 * clock, and once a second the world is checked for building changes. Shared services hold
 * pointers into this scene, so `onExit` makes them let go.
 */
#include "GameScene.h"

#include "Game.h"
#include "core/PlatformHelper.h"
#include "core/events/LifecycleEvents.h"
#include "core/events/ViewMessages.h"
#include "data/StringsData.h"
#include "display/ClanGround.h"
#include "display/ExtentionDisplayManager.h"
#include "display/TouchPanZoomLayer.h"
#include "display/ui/UiManager.h"
#include "engine/scene/Director.h"
#include "gameplay/WorldState.h"
#include "utils/ScreenTrace.h"
#include "utils/commonutils.h"

using namespace verdalune;
using namespace verdalune::core::events;
using namespace verdalune::core::events::gameplay_messages;

namespace {

// In seconds.
constexpr int kDeferralInterval = 300;

/// Tells the platform now and then that the player is here and needs no reminders.
void deferNotificationsWhenDue()
{
    // Static, so the interval runs on across scenes. Starting at 0 makes the first check defer at
    // once; after a deferral at 1000, the check at 1300 still waits and the one at 1301 defers.
    static std::int64_t lastDeferral = 0;
    const std::int64_t now = utils::commonutils::getTimeStamp();
    if (now <= lastDeferral + kDeferralInterval)
        return;
    lastDeferral = now;
    PlatformHelper::deferLocalNotificationUntile();
    utils::screenTrace("defer called  ");
}

/// Shows a farm's camera in place of the other's, looking at the same spot.
void handViewOver(display::TouchPanZoomLayer& from, display::TouchPanZoomLayer& to)
{
    to.setScale(from.scaleX());
    to.setPosition(from.position());
    to.setVisible(true);
    from.setVisible(false);
}

} // namespace

GameScene* GameScene::create()
{
    return engine::create<GameScene>();
}

// Called both when a scene exits and by a restart, so the resets must bear being repeated.
void GameScene::resetViewServices()
{
    display::ui::UiManager::getInstance().reset();
    display::ExtentionDisplayManager::getInstance().reset();
    Game::getInstance().tweener.reset();
}

void GameScene::onEntered()
{
    // Must come first: the camera and layer pointers passed on below are null until it has run.
    buildLayers();
    tutorial_.init(tutorialLayer_, &ground_, farmCamera_);
    buildGrounds();
    display::ui::UiManager::getInstance().init(uiLayer_, &ground_);
    listenForGroundSwitches();
    scheduleUpdate();
    timers().every("updatePerSec", 1, [this] { updatePerSec(); });
    setKeyListener([this](engine::Key key) { onKeyReleased(key); });
    // Comes last because listeners may rely on a finished scene; `error_listener` sends a stored
    // assertion on it.
    dispatchEvent(gameplay_events::GAME_INITIALIZED{});
}

void GameScene::onExit()
{
    unscheduleUpdate();
    resetViewServices();
}

// The order of the calls is the order from back to front, so moving one changes what covers what.
// The visit camera and the village start hidden, leaving the own farm in view.
void GameScene::buildLayers()
{
    farmCamera_ = add<display::TouchPanZoomLayer>();
    farmCamera_->setName("farm_camera");
    visitCamera_ = add<display::TouchPanZoomLayer>();
    visitCamera_->setName("visit_camera");
    visitCamera_->setVisible(false);
    clanGround_ = add<display::ClanGround>();
    clanGround_->setName("clan_ground");
    clanGround_->setVisible(false);
    // `add` gives the new child, so `uiLayer_` is the inner of two nested layers.
    uiLayer_ = add<engine::Layer>()->add<engine::Layer>();
    uiLayer_->setName("ui_layer");
    tutorialLayer_ = add<engine::Layer>();
    tutorialLayer_->setName("tutorial_layer");
}

void GameScene::buildGrounds()
{
    // Each ground is given its layer before `init`.
    ground_.setTargetLayer(farmCamera_);
    ground_.init();
    visitedGround_.setTargetLayer(visitCamera_);
    visitedGround_.init();
}

void GameScene::listenForGroundSwitches()
{
    addListener<SwitchGroundToOtherPlayer>([this](const auto& visit) { onSwitchGroundToOtherPlayerMessage(visit); });
    addListener<SWITCH_GROUND_TO_SELF>([this] { onSwitchGroundToSelfMessage(); });
    addListener<switchClanGroundToOtherClan>([this] { onSwitchGroundToClanMessage(); });
    addListener<SWITCH_CLAN_GROUND_TO_OWN_CLAN>([this] { onSwitchGroundToClanMessage(); });
}

void GameScene::onSwitchGroundToOtherPlayerMessage(const SwitchGroundToOtherPlayer& message)
{
    // The message must carry a farm state, as it is dereferenced unchecked. The state is loaded
    // before the camera is shown.
    visitedGround_.loadState(*message.farmState);
    handViewOver(*farmCamera_, *visitCamera_);
    clanGround_->setVisible(false);
}

void GameScene::onSwitchGroundToSelfMessage()
{
    // The farm comes back where the player last looked on a visited farm, from the clan's village too.
    handViewOver(*visitCamera_, *farmCamera_);
    clanGround_->setVisible(false);
}

void GameScene::onSwitchGroundToClanMessage()
{
    // The village covers the screen and takes every touch, so a visited farm may stay beneath it.
    farmCamera_->setVisible(false);
    clanGround_->setVisible(true);
}

void GameScene::update(float dt)
{
    Game::getInstance().advance(dt);
    deferNotificationsWhenDue();
}

void GameScene::updatePerSec()
{
    // Building changes are looked for once a second instead of in every frame.
    gameplay::WorldState::getInstance().checkForbuildingStateChangeEvent();
}

void GameScene::onKeyReleased(engine::Key key)
{
    // While the tutorial runs, the back key is ignored, so the question about quitting cannot
    // interrupt it. Of the two callbacks below, the first ends the application and the second
    // leaves the game as it is.
    if (key != engine::Key::BACK || tutorial_.isRunning())
        return;
    dispatchEvent(ShowYesNoDialogMessage{data::StringsData::getInstance().getString("quit_game_confrim"),
                                         [] { engine::Director::instance().end(); }, [] {}});
}
