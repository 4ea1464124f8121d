/*
 * Decides which menu a tap on a building or an animal opens, and keeps that menu on the screen.
 * onBuildingClicked closes the other menus, then picks by item type and by the state of the plot,
 * tree or factory; onAnimalClicked opens the progress popup for a working animal. Waits for crops,
 * fruit, construction and animals are packed into a Wait, which showWait displays in the same way
 * for all. After a menu opens, the camera is moved if it reaches off the screen.
 * animalProgressOpened_ links an animal's tap to the shelter's tap that follows it.
 */
#include "display/ui/production/BuildingMenus.h"

#include "Game.h"
#include "core/events/BuildingMenuEvents.h"
#include "core/events/CameraEvents.h"
#include "core/events/GroundEvents.h"
#include "data/GameData.h"
#include "display/ui/UiManager.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/production/AnimalMenu.h"
#include "display/ui/production/CropMenu.h"
#include "display/ui/production/CropProgressMenu.h"
#include "display/ui/production/FactoryMenu.h"
#include "display/ui/production/TreePlantMenu.h"
#include "gameplay/Gameplay.h"
#include "gameplay/MechanicCheck.h"
#include "gameplay/WorldState.h"
#include "utils/commonutils.h"

namespace verdalune::display::ui {
namespace {

using namespace records;
using data::GD_ITEM_TYPE;
using gameplay::Gameplay;
using gameplay::MechanicCheck;
using utils::commonutils::getTimeStamp;

constexpr Vec2 kProgressMenuLift{0, 50};
/// From the middle of an animal to the top of a popup under it.
constexpr float kUnderAnimal = 30;

const gameplay::WorldState& world()
{
    return gameplay::WorldState::getInstance();
}

const data::GameData& catalogue()
{
    return data::GameData::getInstance();
}

/// Only for a plot or a tree on which something grows.
ProcessingResource growthOn(unsigned buildingId)
{
    // The result of the search is used unchecked, and the end of the range mustn't be
    // dereferenced. cropWait and fruitWait, which call this, are reached only from the GROWING
    // cases.
    return *std::ranges::find(world().getProcessingResources(), buildingId, &ProcessingResource::buildingInstanceId);
}

bool hasProductToCollect(unsigned factoryId)
{
    const auto isReady = [](const FactoryProduct& order) { return order.state == OrderState::READY; };
    // Ready goods count only if there is room for them. With a full storage this is false, so
    // openAtFactory still opens the factory's menu.
    return std::ranges::any_of(world().getFactoryResources(factoryId), isReady) && world().getStorageFreeSpace() > 0;
}

} // namespace

BuildingMenus::BuildingMenus(UiManager& ui)
    : crop_(ui.add<CropMenu>(Row::BUILDING_BOUND_MENUS)), tree_(ui.add<TreePlantMenu>(Row::BUILDING_BOUND_MENUS)),
      animal_(ui.add<AnimalMenu>(Row::BUILDING_BOUND_MENUS)),
      progress_(ui.add<CropProgressMenu>(Row::BUILDING_BOUND_MENUS)),
      harvest_(ui.add<HarvestMenu>(Row::BUILDING_BOUND_MENUS)),
      factory_(ui.add<FactoryMenu>(Row::BUILDING_BOUND_MENUS)), ui_(ui)
{
}

void BuildingMenus::onBuildingClicked(const Tap& tap)
{
    const data::GdItem& item = *catalogue().getItem(world().getBuildingData(tap.buildingId).typeId);
    // The flag is read and cleared in one step, and only for a shelter, so one animal tap spares
    // the popup once. The animal's event has to come before its shelter's for this to work.
    const bool followsAnimalTap = item.type == GD_ITEM_TYPE::ANIMAL && std::exchange(animalProgressOpened_, false);
    closeAllBuildingBoundMenus(followsAnimalTap ? progress_ : nullptr);

    if (item.id == kGardenItem) {
        openAtGarden(tap);
    } else if (item.type == GD_ITEM_TYPE::FACTORY) {
        openAtFactory(tap);
    } else if (item.type == GD_ITEM_TYPE::TREE) {
        openAtTree(tap, item.id);
    } else if (item.type == GD_ITEM_TYPE::ANIMAL) {
        animal_->setParams(tap.buildingId);
        animal_->openMenu(tap.menuPosition, tap.buildingNode);
        // The shelter's menu may make the camera slide the farm. The popup over the animal is
        // moved by the same amount to stay beside it.
        const Vec2 slide = moveCameraForMenu(*animal_);
        if (progress_->isOpen())
            progress_->moveBy(slide);
    }
}

void BuildingMenus::onAnimalClicked(const events::AnimalClickedEvent& tap)
{
    // An animal that isn't working has no wait to show. The flag then stays as it was and no menu
    // is closed here.
    if (world().getAnimalSate(tap.buildingId, tap.animalIndex, getTimeStamp()) != ANIMAL_STATE::WORKING)
        return;
    animalProgressOpened_ = true;
    // The shelter's menu may stay open beside the popup; showWait sees to it that they don't
    // overlap.
    closeAllBuildingBoundMenus(animal_);
    showWait(tap.worldPosition, tap.animalNode, animalWait(tap.buildingId, tap.animalIndex));
    dispatchEvent(events::AnimalProgressMenuOpenedEvent{tap.buildingId, tap.animalIndex});
}

void BuildingMenus::closeAllBuildingBoundMenus(const Node* spared)
{
    // A new menu bound to a building has to be listed here, or it would stay open when another is
    // tapped. With null for the spared one, all are closed.
    kit::BuildingMenu* const menus[] = {crop_, factory_, harvest_, progress_, animal_, tree_};
    for (kit::BuildingMenu* menu : menus) {
        if (menu != spared)
            menu->closeMenu();
    }
}

void BuildingMenus::openAtGarden(const Tap& tap)
{
    // A withered plot gets the same sickle as a ripe one, and the wand besides.
    switch (world().getGardenState(tap.buildingId, getTimeStamp())) {
    case GardenState::EMPTY:
        show(*crop_, tap);
        dispatchEvent(events::CropMenuOpenedEvent{tap.buildingId});
        break;
    case GardenState::GROWING: openProgressMenu(tap, cropWait(tap.buildingId)); break;
    case GardenState::RIPE: openHarvestMenu(tap, HarvestMenu::Tool::SICKLE); break;
    case GardenState::WITHERED:
        openHarvestMenu(tap, HarvestMenu::Tool::SICKLE);
        harvest_->showWand();
        break;
    }
}

void BuildingMenus::openAtTree(const Tap& tap, const std::string& itemId)
{
    switch (world().getTreeState(tap.buildingId, getTimeStamp())) {
    case TreeState::BARE:
        // Contents are set before show, which measures the menu's resting box as soon as it is
        // open.
        tree_->setParams(itemId);
        show(*tree_, tap);
        break;
    case TreeState::GROWING: openProgressMenu(tap, fruitWait(tap.buildingId)); break;
    case TreeState::RIPE: openHarvestMenu(tap, HarvestMenu::Tool::HAND); break;
    }
}

void BuildingMenus::openAtFactory(const Tap& tap)
{
    const BUILDING_STATE state = world().getBuildingState(tap.buildingId);
    if (state == BUILDING_STATE::UNDER_CONSTRUCTION) {
        // An unclaimed factory, or one with goods that fit into the storage, gets no menu from
        // here.
        openProgressMenu(tap, constructionWait(tap.buildingId));
    } else if (state != BUILDING_STATE::UNCLAIMED && !hasProductToCollect(tap.buildingId)) {
        factory_->setParams(tap.buildingId);
        show(*factory_, tap);
        // Its queue hangs low on the right, where it would come down onto the social button.
        keepClearOfTheHudCorner(*factory_);
        dispatchEvent(events::FactoryMenuOpenedEvent{tap.buildingId});
    }
}

void BuildingMenus::openHarvestMenu(const Tap& tap, HarvestMenu::Tool tool)
{
    // Opened directly rather than through show, since this openMenu also takes the tool.
    harvest_->openMenu(tap.menuPosition, tap.buildingNode, tool);
    moveCameraForMenu(*harvest_);
}

void BuildingMenus::openProgressMenu(const Tap& tap, const Wait& wait)
{
    showWait(tap.menuPosition, tap.buildingNode, wait);
    dispatchEvent(events::ProgressMenuOpenedEvent{tap.buildingId});
}

// The skip callback copies the wait and the menu pointer, so it can run long after this call has
// ended. The menu gets the end of the wait as a time: a start of 1000 and a duration of 300 give
// 1300.
void BuildingMenus::showWait(Vec2 point, const Node* anchor, const Wait& wait)
{
    // The wait may have ended since the menu's last tick; the check then refuses, and nothing is left to do.
    const auto skip = [menu = progress_, wait] {
        if (!kit::allowedOrOfferRainbow(wait.checkSkip()))
            return;
        // Named so that it lives until skip has returned; a nameless temporary would be gone
        // before that call.
        const kit::ResourceFlow flow{kit::centreOf(*menu)};
        wait.skip();
    };
    progress_->openMenu(point + kProgressMenuLift, anchor);
    progress_->setParams(wait.start, wait.start + wait.duration, wait.name, wait.price, skip);
    // Over an animal at the back of its pen the popup would cover its shelter's menu; it hangs under the animal then.
    if (animal_->isOpen() && progress_->restingBox().intersects(animal_->restingBox())) {
        // How far the popup reaches above its own position. If that is 80 and the animal is at a
        // height of 500, the popup opens at 500 - 30 - 80 = 390 and its top is at 470, 30 below
        // the animal.
        const float reachAbove = progress_->restingBox().maxY() - progress_->worldPosition().y;
        progress_->openMenu(point - Vec2(0, kUnderAnimal + reachAbove), anchor);
    }
    moveCameraForMenu(*progress_);
}

void BuildingMenus::show(kit::BuildingMenu& menu, const Tap& tap)
{
    menu.openMenu(tap.menuPosition, tap.buildingNode);
    moveCameraForMenu(menu);
}

Vec2 BuildingMenus::moveCameraForMenu(kit::BuildingMenu& menu)
{
    const Vec2 offset = kit::offsetIntoScreen(menu.restingBox());
    if (offset != Vec2()) {
        // Worked out before the message is sent, because handling it can move the menu. With no
        // offset nothing is sent, and the caller gets a zero slide.
        const Vec2 onScreen = menu.position() + offset;
        dispatchEvent(messages::MoveCameraMessage{offset.x, offset.y, false});
        // A menu that follows its building has gone back to it; the camera slides the farm to where the menu stands.
        menu.setPosition(onScreen);
    }
    return offset;
}

void BuildingMenus::keepClearOfTheHudCorner(kit::BuildingMenu& menu) const
{
    const Node* corner = ui_.holder().findByName("social_button");
    // No button, or a hidden one, leaves nothing to avoid.
    if (corner == nullptr || !corner->isShown())
        return;
    const Rect box = menu.restingBox();
    const Rect button = corner->cascadeBox();
    if (!box.intersects(button))
        return;
    // The two shortest ways out: up until the menu's bottom meets the button's top, or left until
    // its right edge meets the button's left. With the menu's bottom at 90, its right edge at
    // 1150, and a button whose top is at 120 and left edge at 1100, that is 30 up or 50 left.
    const Vec2 up{0, button.maxY() - box.y};
    const Vec2 left{button.x - box.maxX(), 0};
    const bool upFits = box.maxY() + up.y <= Game::kDesignHeight;
    const bool leftFits = box.x + left.x >= 0;
    Vec2 offset;
    // The shorter way that keeps the menu on the screen wins, and up wins a tie. If neither fits,
    // the menu stays where it is, over the button.
    if (upFits && (!leftFits || up.length() <= left.length()))
        offset = up;
    else if (leftFits)
        offset = left;
    else
        return;
    const Vec2 clear = menu.position() + offset;
    dispatchEvent(messages::MoveCameraMessage{offset.x, offset.y, false});
    menu.setPosition(clear);
}

// The price is read once, as the popup opens. The two callbacks hold only the garden's id, so the
// check and the skip go by the state at the moment of the press.
BuildingMenus::Wait BuildingMenus::cropWait(unsigned gardenId)
{
    const ProcessingResource growth = growthOn(gardenId);
    const data::GdCrop& crop = *catalogue().getCrop(growth.typeId);
    return {.start = growth.startTime,
            .duration = crop.growTime,
            .name = crop.displayName,
            .price = world().getCropRainbowSkip(gardenId),
            .checkSkip = [=] { return MechanicCheck::getInstance().checkSkipCropGrowTime(gardenId); },
            .skip = [=] { Gameplay::getInstance().skipCropGrowTime(gardenId); }};
}

BuildingMenus::Wait BuildingMenus::fruitWait(unsigned treeId)
{
    const ProcessingResource growth = growthOn(treeId);
    const data::GdFruit& fruit = *catalogue().getFruit(growth.typeId);
    return {.start = growth.startTime,
            .duration = fruit.growTime,
            .name = fruit.displayName,
            .price = world().getFruitRainbowSkip(treeId),
            .checkSkip = [=] { return MechanicCheck::getInstance().checkSkipFruitGrowTime(treeId); },
            .skip = [=] { Gameplay::getInstance().skipFruitGrowTime(treeId); }};
}

BuildingMenus::Wait BuildingMenus::constructionWait(unsigned buildingId)
{
    const Building building = world().getBuildingData(buildingId);
    const data::GdItem& item = *catalogue().getItem(building.typeId);
    // Construction has no growth record: the start comes from the building itself and the length
    // from its catalogue item.
    return {.start = building.buildStartTime,
            .duration = item.buildTime,
            .name = item.displayName,
            .price = world().getBuildTimeRainbowSkip(buildingId),
            .checkSkip = [=] { return MechanicCheck::getInstance().checkSkipBuildingBuildTime(buildingId); },
            .skip = [=] { Gameplay::getInstance().skipBuildingBuildTime(buildingId); }};
}

BuildingMenus::Wait BuildingMenus::animalWait(unsigned shelterId, int slot)
{
    const std::string animalId = catalogue().getCoopAnimalId(world().getBuildingData(shelterId).typeId);
    // The length of the wait is that of the product this animal is making, while the name shown is
    // that of the animal. The product is dereferenced unchecked; onAnimalClicked lets only working
    // animals through to here.
    return {.start = world().getAnimalStartTime(shelterId, slot),
            .duration = catalogue().getFactoryProduct(world().getAnimalTargetProduct(shelterId, slot))->processTime,
            .name = catalogue().getAnimal(animalId)->displayName,
            .price = world().getAnimalRainbowSkip(shelterId, slot),
            .checkSkip = [=] { return MechanicCheck::getInstance().checkSkipAnimalTime(shelterId, slot); },
            .skip = [=] { Gameplay::getInstance().skipAnimalTime(shelterId, slot); }};
}

} // namespace verdalune::display::ui
