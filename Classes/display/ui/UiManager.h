#pragma once

#include "display/Shorthands.h"
#include "display/ui/UiRow.h"
#include "display/ui/hud/HudActions.h"
#include "engine/scene/Layer.h"
#include "gameplay/ClanRecords.h"
#include "gameplay/FarmRecords.h"

#include <map>

namespace verdalune::core::events::gameplay_events {
struct BuildingClickedEvent;
}

namespace verdalune::core::events::gameplay_messages {
struct VisaulizeResourceFlowMessage;
}

namespace verdalune::gameplay {
class OtherPlayerFarmState;
}

namespace verdalune::display {
class Ground;
}

namespace verdalune::display::ui {

class ClanHud;
class FarmHud;
class HudStorageBar;
class LoadingCurtain;
class VisitHud;

/// Everything on top of the grounds. For each game scene it builds the HUD and, once and hidden, every menu, and routes
/// messages and taps to them. It also knows which ground the player is on and the way back from there.
///
/// The menus are added by the families in `screens/`, in this manner:
///
///     auto* menu = ui.addHidden<SettingMenu>(Row::SETTING_MENU);
///     ui.addListener<messages::OPEN_SETTING_MENU>([menu] { menu->openMenu(); });
class UiManager : private EventListener
{
public:
    enum class SCREEN_STATE
    {
        OWN_FARM,
        OWN_CLAN,
        VISITING_PLAYER,
        VISITING_CLAN,
    };

    static UiManager& getInstance();

    /// `uiLayer` is the root layer; its parent is the holder, and the running scene is the game's.
    void init(Layer* uiLayer, Ground* ground);
    /// Drops every subscription and all that was kept. The nodes go with their scene.
    void reset();

    Layer* getUiLayer() const { return uiLayer_; }
    Node& holder() const { return *uiLayer_->parent(); }
    Ground& ground() const { return *ground_; }

    // For the families of screens. All of it lasts until the next reset.

    /// Creates a node in its row.
    template <class T, class... Arguments>
    T* add(Row row, Arguments&&... arguments)
    {
        T* node = create<T>(std::forward<Arguments>(arguments)...);
        place(*node, row);
        return node;
    }
    template <class T, class... Arguments>
    T* addHidden(Row row, Arguments&&... arguments)
    {
        T* node = add<T>(row, std::forward<Arguments>(arguments)...);
        node->setVisible(false);
        return node;
    }
    /// Moves a node into a row.
    void place(Node& node, Row row);

    /// Creates and owns an object that is no node.
    template <class T, class... Arguments>
    T& keep(Arguments&&... arguments)
    {
        const auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        kept_.push_back(object);
        return *object;
    }

    using EventListener::addListener;
    using BuildingTapHandler = std::function<void(const events::BuildingClickedEvent&)>;
    /// Says what a tap on one of the farm's special buildings does.
    void onBuildingTap(const std::string& itemId, BuildingTapHandler handler);
    /// The handler runs when all is built, and again whenever a farm file has been loaded.
    void whenLoaded(std::function<void()> handler) { loadHandlers_.push_back(std::move(handler)); }
    /// The handler runs each time a screen has been entered.
    void onScreenEntered(std::function<void(SCREEN_STATE)> handler) { screenHandlers_.push_back(std::move(handler)); }
    HudActions& hudActions() { return hudActions_; }

    // Screens

    SCREEN_STATE screenState() const { return screenStack_.back(); }
    bool isInClanVillage() const;
    /// The layer of the HUD over a visited farm.
    Node& visitLayer() const;
    /// The clan of the last clan visit.
    const records::otherClanVisitData& visitedClan() const { return visitedClan_; }

    /// These four switch the HUD at once; the ground has been switched before.
    void goToNormalMode();
    void goToOwnClanView();
    void goToVisitMode(const gameplay::OtherPlayerFarmState* farm);
    void goToClanVisitMode(records::otherClanVisitData clan);
    /// Returns, behind the curtain, to the screen that the player came from.
    void gotoPreviousScreenState();

    // Flying icons. The origin is a screen point.

    void addCoreResourceVisualizer(Vec2 origin, records::CORE_RESOURCE_TYPE type, int amount, bool perkBonus);
    void addProductFlowVisualizer(Vec2 origin, const std::string& productId, int primaryChange, int receivedChange);

private:
    UiManager() = default;

    void buildHud();
    void onGameLoaded();
    void onBuildingClicked(const events::BuildingClickedEvent& tap);

    void listenForJourneys();
    void onStartVisitFlowMessage(std::int64_t playerId);
    void onGoToClanModeMessage();
    void onStartClanVisitFlowMessage(int clanId);
    void arriveAt(SCREEN_STATE screen);
    void enter(SCREEN_STATE screen);

    void onVisualizeResourceFlowMessage(const messages::VisaulizeResourceFlowMessage& flow);

    Layer* uiLayer_ = nullptr;
    Ground* ground_ = nullptr;
    FarmHud* farmHud_ = nullptr;
    VisitHud* visitHud_ = nullptr;
    ClanHud* clanHud_ = nullptr;
    Node* socialFeedButton_ = nullptr;
    HudStorageBar* storageBar_ = nullptr;

    HudActions hudActions_;
    std::vector<std::shared_ptr<void>> kept_;
    std::map<std::string, BuildingTapHandler> buildingTaps_;
    std::vector<std::function<void()>> loadHandlers_;
    std::vector<std::function<void(SCREEN_STATE)>> screenHandlers_;

    std::vector<SCREEN_STATE> screenStack_{SCREEN_STATE::OWN_FARM}; ///< Holds each screen once at most.
    bool isReturning_ = false;
    const gameplay::OtherPlayerFarmState* lastVisitedFarmState_ = nullptr; ///< The server bridge owns it.
    records::otherClanVisitData visitedClan_;
};

} // namespace verdalune::display::ui
