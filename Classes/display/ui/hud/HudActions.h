#pragma once

#include <functional>

namespace verdalune::display::ui {

/// What the HUD needs of the menus, which it does not know. Each family of screens fills in its own. The HUD itself
/// plays the click, checks the level and raises its events.
struct HudActions
{
    std::function<void()> openProfile = [] {};
    std::function<void()> openSpecialty = [] {};
    std::function<void()> openSpecialOffer = [] {};
    std::function<void()> openSocialFeed = [] {};
    std::function<void()> openDailyMissions = [] {};
    std::function<void()> openClanMenu = [] {};
    std::function<int()> countClaimableMissions = [] { return 0; };
};

} // namespace verdalune::display::ui
