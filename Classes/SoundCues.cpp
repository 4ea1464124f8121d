// Which event makes which sound. The events come from every layer, so this part of the sound manager lies at the top.

#include "core/SoundManager.h"
#include "core/events/ActionEvents.h"
#include "core/events/LifecycleEvents.h"
#include "core/events/ResourceEvents.h"
#include "core/events/SoundEvents.h"
#include "core/events/ViewMessages.h"
#include "data/GameData.h"
#include "display/events/BuildingEvents.h"
#include "engine/audio/Audio.h"
#include "gameplay/WorldState.h"

#include <unordered_map>

namespace verdalune::core {

namespace {

// Doubles as the fallback of soundOfItem, so an item without a sound of its own is heard as a
// plain button.
constexpr const char* kButtonSound = "1 Select Hud Button.ogg";
constexpr const char* kTreeSound = "27 Select Tree.ogg";

// Looks the id up in the table first and asks the catalogue for the item's type only when that
// finds nothing. Such an id must be known to the catalogue, since the item is used without a null
// check.
std::string soundOfItem(const std::string& itemId)
{
    // Built on the first call and kept for later ones. The file names are passed on letter by
    // letter, so their spelling and capitals must match the sound files.
    static const std::unordered_map<std::string, std::string> kBuildingSounds{
        {"item_factory_animal_food", "2 Select Factory Animal food.ogg"},
        {"item_factory_bakery", "3 Select Factory Bakery.ogg"},
        {"item_factory_butchery", "4 Select Factory Butchery.ogg"},
        {"item_factory_cakery", "5 Select Factory Cakery.ogg"},
        {"item_factory_cheese_maker", "6 Select Factory Chesse Maker.ogg"},
        {"item_factory_chocolate_maker", "7 Select chocolate Maker.ogg"},
        {"item_factory_coffee_maker", "8 factory coffee maker.ogg"},
        {"item_factory_coffee_shop", "9 select factory coffee shop.ogg"},
        {"item_factory_conserve", "10 select factory conserver.ogg"},
        {"item_factory_dairy", "11 select factory dairy.ogg"},
        {"item_factory_fast_food", "12 select factory fast food.ogg"},
        {"item_factory_kitchen", "13 select factory kitchen.ogg"},
        {"item_factory_loom", "14 select factory loom.ogg"},
        {"item_factory_sewing", "15 select factory sewing.ogg"},
        {"item_factory_sugar", "16 select factory sugar.ogg"},
        {"item_factory_hive", "17 select factory hive.ogg"},
        {"item_special_clan_office", "18 select clan office.ogg"},
        {"item_special_silo", "19 select silo.ogg"},
        {"item_special_storage", "20 select storage.ogg"},
        {"item_special_town_hall", "21 Select Town Hall.ogg"},
        {"item_special_garden", "23 select crop field.ogg"},
        {"item_animal_shelter_sheepshed", "24 Select sheepshed.ogg"},
        {"item_animal_shelter_cowshed", "25 Select CowShed.ogg"},
        {"item_animal_chicken_coop", "26 Select Chiken coop.ogg"},
    };
    if (const auto sound = kBuildingSounds.find(itemId); sound != kBuildingSounds.end())
        return sound->second;
    // A tree gets its sound by type, so a new kind of tree needs no entry in the table above.
    return data::GameData::getInstance().getItem(itemId)->type == data::GD_ITEM_TYPE::TREE ? kTreeSound : kButtonSound;
}

// Takes the bare file name and adds the folder: "30 harvest.ogg" is played as "sfx/30
// harvest.ogg".
void play(const std::string& fileName)
{
    engine::Audio::instance().playEffect("sfx/" + fileName);
}

} // namespace

// The event's contents are ignored; its arrival alone makes the sound.
template <class Event>
void SoundManager::playOn(const char* fileName)
{
    // The lambda keeps the pointer and not the text, so the name must outlive the listener, as a
    // string literal does.
    addListener<Event>([fileName] { play(fileName); });
}

void SoundManager::listenForCues()
{
    using namespace events::gameplay_events;
    using namespace events::gameplay_messages;

    // Music bypasses play, which starts effects, and therefore spells out its folder.
    addListener<GAME_INITIALIZED>([] { engine::Audio::instance().playMusic("sfx/bgm.mp3"); });
    // The event carries only the id of the building, so its item id is fetched from the world
    // state. A building of type "item_special_silo" plays "sfx/19 select silo.ogg".
    addListener<BuildingClickedEvent>([](const BuildingClickedEvent& event) {
        play(soundOfItem(gameplay::WorldState::getInstance().getBuildingData(event.buildingId).typeId));
    });
    playOn<LEVEL_UP>("35 Level up.ogg");
    playOn<CropPlantedEvent>("31 Plant seed.ogg");
    playOn<CropHarvestedEvent>("30 harvest.ogg");
    playOn<ReadyFactoryProductClaimedEvent>("29 claim processed products.ogg");
    playOn<OpenBuyFieldExtentionMenuMessage>(kButtonSound);
    playOn<SOUND_SYSTEM_PLAY_MENU_CLICK>("28 select menu items.ogg");
    playOn<SOUND_SYSTEM_PLAY_MENU_CANCEL>("32 Close_Back Hud.ogg");
}

} // namespace verdalune::core
