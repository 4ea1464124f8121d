#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

namespace kit {
class CountBadge;
}

struct HudActions;
class LevelBar;
class ResourceCounter;
class SpecialOfferPanel;
class SpecialtyButton;

/// The counters, badges and buttons around the player's own farm. It follows the world state's events.
class FarmHud : public Node, private EventListener
{
public:
    explicit FarmHud(const HudActions& actions) : actions_(actions) {}
    bool init();

    /// Shows the world state as it is, without counting up.
    void refresh();

    // Where gains fly to.
    const Node& coinLabel() const;
    const Node& rainbowLabel() const;
    const Node& levelLabel() const;

    const Button& socialButton() const { return *socialButton_; }

private:
    void buildLevelBar();
    void buildCounters();
    void buildCornerButtons();
    void buildGoalButtons();

    void onShopPressed();
    void onDailyMissionsPressed();
    void onCoinChanged();
    void onRainbowChanged();
    void onXpChanged();
    void onPlayerNameChanged();
    void onClanLeft();
    void onLevelUp();
    void onDailyMissionNotification(bool show);
    void onOwnClanDataUpdated();
    void updateProfileMenuNotification();

    const HudActions& actions_;
    LevelBar* levelBar_ = nullptr;
    ResourceCounter* coins_ = nullptr;
    ResourceCounter* rainbow_ = nullptr;
    SpecialOfferPanel* specialOffer_ = nullptr;
    SpecialtyButton* specialty_ = nullptr;
    Button* shopButton_ = nullptr;
    Button* socialButton_ = nullptr;
    Button* missionButton_ = nullptr;
    kit::CountBadge* profileBadge_ = nullptr;
    kit::CountBadge* shopBadge_ = nullptr;
    kit::CountBadge* missionBadge_ = nullptr;
};

} // namespace verdalune::display::ui
