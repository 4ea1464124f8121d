/*
 * Builds a whole Catalogue from local JSON files. readPackagedCatalogue opens the game data, the
 * map, two separate descriptors and the clan buildings in turn, and the helpers fill the same
 * catalogue by reference. Small readers each turn one JSON object into one record and are handed
 * to Json::map for the lists. Records with graphics hold only asset names, so reading them opens
 * further descriptor files on the way. A file that cannot be read throws utils::JsonError, which
 * nothing here catches, so a caller gets a full catalogue or none.
 */
#include "data/CatalogueReaders.h"

#include "engine/storage/Files.h"
#include "utils/Json.h"

namespace verdalune::data {
namespace {

using utils::Json;

// readDescriptor asks for exactly this many points of the collision polygon; further ones in the
// file are ignored.
constexpr std::size_t kCollisionPoints = 8;
// Names are appended directly, so the closing slash has to stay.
const std::string kDescriptorFolder = "files/descriptors/";

// Throws rather than giving an empty document, so callers can use the result unchecked. The path
// goes into the error text and is also handed to the parser.
Json readFile(const std::string& path)
{
    const std::optional<std::string> text = engine::files::read(path);
    // Tests whether the read succeeded, not whether there is content: an empty file goes on to the
    // parser.
    if (!text)
        throw utils::JsonError(path + ": the file cannot be read");
    return Json::parse(*text, path);
}

// Takes a two-element array in order, so [12.5, 3] becomes {12.5, 3}.
engine::Vec2 readPoint(const Json& pair)
{
    return {pair.at(0).asFloat(), pair.at(1).asFloat()};
}

// Turns a bare asset name into a descriptor: "barn" is read from "files/descriptors/barn", with no
// extension added. Nothing is cached, so an asset named by two records is read twice.
AssetDescriptor readAsset(const Json& name)
{
    return readDescriptor(kDescriptorFolder + name.asString());
}

// Maps the type names that have a category of their own. Any other name, a misspelt or lower-case
// one included, becomes PROP without an error. The table is static and so is built only on the
// first call.
GD_ITEM_TYPE itemTypeNamed(const std::string& name)
{
    static const std::map<std::string, GD_ITEM_TYPE> types{{"FACTORY", GD_ITEM_TYPE::FACTORY},
                                                           {"SPECIAL", GD_ITEM_TYPE::SPECIAL},
                                                           {"TREE", GD_ITEM_TYPE::TREE},
                                                           {"ANIMAL", GD_ITEM_TYPE::ANIMAL}};
    const auto type = types.find(name);
    return type == types.end() ? GD_ITEM_TYPE::PROP : type->second;
}

GdItem readItem(const Json& item)
{
    // Designated initialisers must follow the order in which the struct declares its members, so a
    // reordering there has to be repeated here. The price list starts with the plain coin price as
    // its only entry; applyItem replaces it with the server's list.
    return {.id = item["type_id"].asString(),
            .displayName = item["display_name"].asString(),
            .description = item["description"].asString(),
            .type = itemTypeNamed(item["type"].asString()),
            .requiredLevel = item["required_level"].asInt(),
            .requiredCoin = item["required_coin"].asInt(),
            .requiredRainbow = item["required_rainbow"].asInt(),
            .buildTime = item["build_time"].asInt(),
            .rainbowSkip = item["rainbow_skip"].asInt(),
            .rewardXp = item["reward_xp"].asInt(),
            .prices = {item["required_coin"].asInt()},
            .sellPrice = item["sell_price"].asInt(),
            .sellable = item["sellable"].isTrue(),
            .unique = item["unique"].isTrue(),
            .icon = item["icon"].asString(),
            .descriptor = readAsset(item["graphics_asset"])};
}

// A crop needs three descriptors, one for each state it is drawn in, so each crop opens three
// files.
GdCrop readCrop(const Json& crop)
{
    const Json assets = crop["graphics_assets"];
    return {.id = crop["type_id"].asString(),
            .displayName = crop["display_name"].asString(),
            .requiredLevel = crop["required_level"].asInt(),
            .growTime = crop["grow_time"].asInt(),
            .decayTime = crop["decay_time"].asInt(),
            .reviveRainbow = crop["revive_rainbow"].asInt(),
            .rewardXp = crop["reward_xp"].asInt(),
            .valueTime = crop["value_time"].asInt(),
            .rainbowSkip = crop["rainbow_skip"].asInt(),
            .rainbowPrice = crop["rainbow_price"].asInt(),
            .meanPrice = crop["mean_price"].asInt(),
            .icon = crop["icon"].asString(),
            .isSack = crop["container_type"].asString() == "SACK",
            .ripeDescriptor = readAsset(assets["ripe"]),
            .unripeDescriptor = readAsset(assets["unripe"]),
            .decayedDescriptor = readAsset(assets["decayed"])};
}

// Sets no growTime; applyFruit fills that in from the server's entry. A fruit has a single
// requirement object, where a factory product has a list.
GdFruit readFruit(const Json& fruit)
{
    return {.id = fruit["type_id"].asString(),
            .treeId = fruit["tree_id"].asString(),
            .displayName = fruit["display_name"].asString(),
            .valueTime = fruit["value_time"].asInt(),
            .rainbowSkip = fruit["rainbow_skip"].asInt(),
            .meanPrice = fruit["mean_price"].asInt(),
            .rewardXp = fruit["reward_xp"].asInt(),
            .icon = fruit["icon"].asString(),
            .requirementProductId = fruit["requirement"]["type_id"].asString(),
            .requirementCount = fruit["requirement"]["count"].asInt(),
            .ripeDescriptor = readAsset(fruit["graphics_assets"]["ripe"]),
            .unripeDescriptor = readAsset(fruit["graphics_assets"]["unripe"])};
}

ProductReqirement readRequirement(const Json& requirement)
{
    return {requirement["product_id"].asString(), requirement["count"].asInt()};
}

// The recipe is a list of any length, each entry read by readRequirement in the order of the file.
GdFactoryProduct readFactoryProduct(const Json& product)
{
    return {.id = product["type_id"].asString(),
            .displayName = product["display_name"].asString(),
            .factoryId = product["factory_id"].asString(),
            .requiredLevel = product["required_level"].asInt(),
            .rewardXp = product["reward_xp"].asInt(),
            .processTime = product["process_time"].asInt(),
            .meanPrice = product["mean_price"].asInt(),
            .valueTime = product["value_time"].asInt(),
            .rainbowSkip = product["rainbow_skip"].asInt(),
            .requirements = product["requirements"].map(readRequirement),
            .icon = product["icon"].asString()};
}

// The icon comes from the key "animal_icon", not "icon" as in the other records. The products are
// plain ids here; applyCoop clears them when the server describes the coop, and
// applyFactoryProduct adds them again.
GdAnimal readAnimal(const Json& animal)
{
    return {.id = animal["type_id"].asString(),
            .coopId = animal["coop_type_id"].asString(),
            .displayName = animal["display_name"].asString(),
            .description = animal["description"].asString(),
            .requiredLevel = animal["required_level"].asInt(),
            .requiredCoin = animal["required_coin"].asInt(),
            .requiredRainbow = animal["required_rainbow"].asInt(),
            .prices = {animal["required_coin"].asInt()},
            .sellPrice = animal["sell_price"].asInt(),
            .rewardXp = animal["reward_xp"].asInt(),
            .icon = animal["animal_icon"].asString(),
            .descriptor = readAsset(animal["graphics_asset"]),
            .products = animal["products"].map(&Json::asString)};
}

GdClanProduct readClanProduct(const Json& product)
{
    return {.id = product["type_id"].asString(),
            .provinceCode = product["province_code"].asInt(),
            .meanPrice = product["mean_price"].asInt(),
            .productionTime = product["production_time"].asInt(),
            .name = product["display_name"].asString(),
            .icon = product["icon"].asString()};
}

// Serves the storage and the silo alike, so both lists in the game data must use the same keys.
StorgaSiloLevelsData readStoreLevel(const Json& store)
{
    return {.level = store["level"].asInt(),
            .capacity = store["capacity"].asInt(),
            .requiredGold = store["required_gold"].asInt(),
            .requiredIron = store["required_iron"].asInt(),
            .requiredStone = store["required_stone"].asInt(),
            .requiredCoin = store["required_coin"].asInt(),
            .requiredReputation = store["required_rep"].asInt()};
}

// Holds one descriptor for each listed asset, in the order of the file, so an index into the
// result matches the index in the JSON.
GdClanBuilding readClanBuilding(const Json& building)
{
    return {.id = building["type_id"].asString(),
            .displayName = building["display_name"].asString(),
            .descriptors = building["graphics_assets"].map(readAsset),
            .icon = building["icon"].asString()};
}

// Fills the product lists and, on the way, the productTypes map that applyProduct later uses to
// choose a record list. All kinds share this one map, so ids should not repeat between them: an id
// found under both crops and fruits would end up as FRUIT, the later of the two.
void readProducts(const Json& file, Catalogue& catalogue)
{
    // Generic over the record type; all it needs is an id member. The list is taken by value, so
    // returning it moves the records instead of copying them.
    const auto registered = [&](auto products, GdProductType type) {
        for (const auto& product : products)
            catalogue.productTypes[product.id] = type;
        return products;
    };
    catalogue.crops = registered(file["crops"].map(readCrop), GdProductType::CROP);
    catalogue.fruits = registered(file["fruits"].map(readFruit), GdProductType::FRUIT);
    catalogue.factoryProducts =
        registered(file["factory_products"].map(readFactoryProduct), GdProductType::FACTORY_PRODUCT);
    catalogue.animals = registered(file["animals"].map(readAnimal), GdProductType::ANIMAL);
    // The only list here that may be absent. Without the key, clanProducts is left as it was.
    if (file.has("clan_products"))
        catalogue.clanProducts = registered(file["clan_products"].map(readClanProduct), GdProductType::CLAN_PRODUCT);
}

// These settings lie at the top level of the game data, beside the lists. The reduction rate is
// read as a float because an int would lose its fraction.
void readSettings(const Json& file, Catalogue& catalogue)
{
    catalogue.dailyQuestMinLevel = file["daily_quest_min_level"].asInt();
    catalogue.globalQuestMinLevel = file["global_quest_min_level"].asInt();
    catalogue.currentQuestCoolDownTime = file["current_quest_cooldown_time"].asInt();
    catalogue.currentQuestCoolDownSkipRainbow = file["current_quest_cooldown_skip_rainbow"].asInt();
    catalogue.animalsPerHouse = file["number_of_animals_per_house"].asInt();
    catalogue.factoryInitialSlots = file["factory_initial_slot"].asInt();
    catalogue.factoryMaxSlots = file["factory_max_slot"].asInt();
    catalogue.productXpReductionRate = file["productx_xp_reduction_rate"].asFloat();
    catalogue.factorySlotPrices = file["factory_slots_price"].map(&Json::asInt);
    catalogue.productLevelXps = file["product_level_xps"].map(&Json::asInt);
}

// Fills two structures from one list: the records by level number, and the xp thresholds in the
// order of the file. The levels should therefore be listed in ascending order.
void readLevels(const Json& levels, Catalogue& catalogue)
{
    for (const Json& level : levels.elements()) {
        // The first level adds no threshold, as no level comes before it. Ten levels thus append
        // nine. The test has to run before the record below is stored, or the first level would be
        // counted too.
        if (!catalogue.levels.empty())
            appendLevelThreshold(catalogue.levelXps, level["xp"]);
        const int number = level["level"].asInt();
        // Keyed by the number in the file, not by position, so gaps are possible; levelAtOrBelow
        // bridges them.
        catalogue.levels[number] = {.level = number,
                                    .gardenCap = level["garden_cap"].asInt(),
                                    .rewardReputation = level["reward_rep"].asInt(),
                                    .factoryCap = level["factory_cap"].asInt(),
                                    .questSlots = level["quest_slots"].asInt()};
    }
}

// Each list is assigned and so replaces what was there, but the states and the levels are added
// one by one and count on a catalogue that starts out empty.
void readGameData(const Json& file, Catalogue& catalogue)
{
    catalogue.items = file["items"].map(readItem);
    readProducts(file, catalogue);
    readSettings(file, catalogue);
    catalogue.storageLevels = file["storage_level_data"].map(readStoreLevel);
    catalogue.siloLevels = file["silo_level_data"].map(readStoreLevel);
    readLevels(file["levels_data"], catalogue);
    for (const Json& state : file["states"].elements())
        catalogue.states.push_back({state["display_name"].asString(), state["code"].asInt()});
}

// Tiles carry a gid instead of a file name, and the image list ties each gid to its file. Tiles
// keep the order of the file. The flag hf is a number there: 0 gives false, anything else true.
void readMap(const Json& map, Catalogue& catalogue)
{
    for (const Json& image : map["tileImages"].elements())
        catalogue.mapTileImages.push_back({image["gid"].asInt(), image["fileName"].asString()});
    for (const Json& tile : map["tiles"].elements())
        catalogue.mapTiles.push_back(
            {tile["gid"].asInt(), tile["x"].asInt(), tile["y"].asInt(), tile["hf"].asInt() != 0});
}

} // namespace

// Takes the full path, where readAsset takes a name and adds the folder. The path is kept in the
// record.
AssetDescriptor readDescriptor(const std::string& path)
{
    const Json file = readFile(path);
    // The two grid numbers change places: a grid_size of [3, 5] in the file becomes {5, 3}. The
    // offset and the hotspot keep their order.
    AssetDescriptor descriptor{.descriptorPath = path,
                               .isSprite = file["type"].asString() == "SPRITE",
                               .targetPath = file["target_path"].asString(),
                               .drawOffset = readPoint(file["draw_offset"]),
                               .gridSize = {file["grid_size"].at(1).asInt(), file["grid_size"].at(0).asInt()},
                               .hotspot = readPoint(file["hotspot"])};
    for (std::size_t point = 0; point < kCollisionPoints; ++point)
        descriptor.collisionPolygon.push_back(readPoint(file["collision_polygon"].at(point)));
    return descriptor;
}

// Starts from an empty catalogue, which the appending readers rely on. The steps do not read each
// other's results.
Catalogue readPackagedCatalogue()
{
    Catalogue catalogue;
    readGameData(readFile("game_data.json"), catalogue);
    readMap(readFile("map/map.zqm"), catalogue);
    // These two descriptors belong to no record in the lists, so they are loaded by fixed names.
    catalogue.risedGardenDescriptor = readDescriptor(kDescriptorFolder + "special_garden_rised");
    catalogue.underConstructionDescriptor = readDescriptor(kDescriptorFolder + "special_under_construction");
    // The parsed document is a temporary that lives until the end of this statement, long enough
    // for map to copy everything into records.
    catalogue.clanBuildings = readFile("map/clan/clan_buildings.json")["clan_buildings"].map(readClanBuilding);
    return catalogue;
}

} // namespace verdalune::data
