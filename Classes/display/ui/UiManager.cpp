/*
 * Sets up the UI of one game scene, sorts its nodes into layers and passes building taps and load
 * events to registered handlers. init() clears the old state, then builds the HUD, then the
 * families of screens, which register their handlers on this object as they are built. Taps are
 * matched by building type, and load handlers run in the order in which they were registered. The
 * singleton outlives the scenes, so reset() must drop the callbacks that hold nodes of the old
 * one.
 */
#include "display/ui/UiManager.h"

#include "core/events/FarmStateEvents.h"
#include "display/ParticleRendererNode.h"
#include "display/events/BuildingEvents.h"
#include "display/ui/hud/ClanHud.h"
#include "display/ui/screens/Screens.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

/// Keeps the rows of the root and the holder below what is added to those later.
constexpr int kFirstRowZ = -100;
constexpr int kParticlesZ = 1000;

} // namespace

UiManager& UiManager::getInstance()
{
    static UiManager instance;
    return instance;
}

void UiManager::init(Layer* uiLayer, Ground* ground)
{
    reset();
    uiLayer_ = uiLayer;
    ground_ = ground;
    uiLayer_->setZOrder(kFirstRowZ + static_cast<int>(Row::ROOT_LAYER));

    buildHud();
    screens::addSharedPopups(*this);
    screens::addProductionScreens(*this);
    screens::addShopScreens(*this);
    screens::addQuestScreens(*this);
    screens::addAccountScreens(*this);
    screens::addMarketScreens(*this);
    screens::addClanScreens(*this);
    screens::addChatScreens(*this);
    screens::addSocialScreens(*this);
    holder().addChild(create<ParticleRendererNode>(), kParticlesZ);

    // After the production screens, which close the menus at other buildings first.
    addListener<events::BuildingClickedEvent>([this](const auto& tap) { onBuildingClicked(tap); });
    addListener<events::GAME_LOADED>([this] { onGameLoaded(); });
    // A login does not raise that event.
    onGameLoaded();
}

void UiManager::reset()
{
    removeAllListeners();
    kept_.clear();
    buildingTaps_.clear();
    loadHandlers_.clear();
    screenHandlers_.clear();
    hudActions_ = {};
    // The stack is never left empty here, because screenState() reads its back unchecked.
    screenStack_ = {SCREEN_STATE::OWN_FARM};
    isReturning_ = false;
    lastVisitedFarmState_ = nullptr;
}

void UiManager::place(Node& node, Row row)
{
    const int order = static_cast<int>(row);
    // The tests run from the last group of rows to the first, each against the first row of its
    // group. A new row must therefore stand inside its group in the enum. FARM_HUD is 15, so it
    // lands in the root layer at -100 + 15 = -85. Rows of the clan HUD need clanHud_, which
    // buildHud() sets.
    if (row >= Row::STORY_DIALOGS)
        node.moveToParent(*engine::Director::instance().runningScene(), order);
    else if (row >= Row::CLAN_MENU)
        node.moveToParent(*clanHud_, order);
    else if (row >= Row::BUILDING_TIMERS)
        node.moveToParent(*uiLayer_, kFirstRowZ + order);
    else
        node.moveToParent(holder(), kFirstRowZ + order);
}

void UiManager::onBuildingTap(const std::string& itemId, BuildingTapHandler handler)
{
    // A second handler for the same id replaces the first.
    buildingTaps_[itemId] = std::move(handler);
}

void UiManager::onBuildingClicked(const events::BuildingClickedEvent& tap)
{
    const auto found = buildingTaps_.find(gameplay::WorldState::getInstance().getBuildingData(tap.buildingId).typeId);
    if (found != buildingTaps_.end())
        found->second(tap);
}

void UiManager::onGameLoaded()
{
    for (const auto& handler : loadHandlers_)
        handler();
}

} // namespace verdalune::display::ui
