#pragma once

#include "display/Shorthands.h"
#include "display/events/BuildingEvents.h"
#include "display/ui/production/HarvestMenu.h"
#include "gameplay/FarmRecords.h"
#include "gameplay/MechanicCheckResult.h"

namespace verdalune::display::ui {

class AnimalMenu;
class CropMenu;
class CropProgressMenu;
class FactoryMenu;
class TreePlantMenu;
class UiManager;

/// Turns a tap on a plot, a tree, a factory, a shelter or an animal into the menu that belongs to it, and slides the
/// farm when that menu would stick out of the screen.
class BuildingMenus
{
public:
    /// Builds the six menus.
    explicit BuildingMenus(UiManager& ui);

    const FactoryMenu& factoryMenu() const { return *factory_; }

    void onBuildingClicked(const events::BuildingClickedEvent& tap);
    void onAnimalClicked(const events::AnimalClickedEvent& tap);
    void closeAllBuildingBoundMenus(const Node* spared = nullptr);

private:
    using Tap = events::BuildingClickedEvent;

    /// Something that takes time, and how rainbow ends it.
    struct Wait
    {
        std::int64_t start = 0;
        int duration = 0;
        std::string name;
        int price = 0;
        std::function<gameplay::MECHANIC_CHECK_RESULT()> checkSkip;
        std::function<void()> skip;
    };

    static Wait cropWait(unsigned gardenId);
    static Wait fruitWait(unsigned treeId);
    static Wait constructionWait(unsigned buildingId);
    static Wait animalWait(unsigned shelterId, int slot);

    void openAtGarden(const Tap& tap);
    void openAtTree(const Tap& tap, const std::string& itemId);
    void openAtFactory(const Tap& tap);
    void openHarvestMenu(const Tap& tap, HarvestMenu::Tool tool);
    void openProgressMenu(const Tap& tap, const Wait& wait);
    void showWait(Vec2 point, const Node* anchor, const Wait& wait);

    static void show(kit::BuildingMenu& menu, const Tap& tap);
    /// Moves an open menu onto the screen and the farm along with it, and gives the offset.
    static Vec2 moveCameraForMenu(kit::BuildingMenu& menu);
    /// Moves an open menu and the farm off the HUD's social button in the screen's corner, the shorter way that keeps
    /// the menu on the screen.
    void keepClearOfTheHudCorner(kit::BuildingMenu& menu) const;

    CropMenu* crop_;
    TreePlantMenu* tree_;
    AnimalMenu* animal_;
    CropProgressMenu* progress_;
    HarvestMenu* harvest_;
    FactoryMenu* factory_;
    const UiManager& ui_;
    /// A touch on a working animal goes on to become a tap on its shelter, which must not close the animal's menu.
    bool animalProgressOpened_ = false;
};

} // namespace verdalune::display::ui
