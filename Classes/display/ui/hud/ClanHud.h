#pragma once

#include "display/Shorthands.h"
#include "engine/scene/Layer.h"
#include "gameplay/ClanRecords.h"

namespace verdalune::display::ui {

namespace kit {
class FillBar;
}

struct ClanProgress;
class HudClanFlag;

/// The HUD over a clan's village: its flag, name, level and golden eggs, and the way back. While it shows the player's
/// own clan it follows that clan's changes.
class ClanHud : public Layer, private EventListener
{
public:
    ClanHud(std::function<void()> onBack, std::function<void()> onLevelBar);

    void showOwnClan();
    void showOtherClan(const records::OtherClanRecord& clan);

private:
    /// Gives the bar's frame.
    Node& buildLevelBar();
    void onOwnClanChanged();
    void showClan(const std::string& name, const records::FlagParts& flag, int goldenEggs);
    void showNoClan();
    void showProgress(const std::string& name, const ClanProgress& progress);

    kit::FillBar* fill_ = nullptr;
    HudClanFlag* flag_ = nullptr;
    SystemLabel* name_ = nullptr;
    Label* level_ = nullptr;
    Label* eggs_ = nullptr;
    bool showsOwnClan_ = true;
};

} // namespace verdalune::display::ui
