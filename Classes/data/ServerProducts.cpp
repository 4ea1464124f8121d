/*
 * Updates a packaged catalogue in place with the server's lists. Items go first, because they fill
 * the map of server ids through which products then find their makers, and because they empty the
 * product lists of the animals that the products fill again. An entry whose id has no packaged
 * record asserts and is skipped. Once a list has been applied, items, crops, fruits and factory
 * products that the server did not name are removed, apart from a few fixed buildings.
 */
#include "data/CatalogueReaders.h"

#include "data/Search.h"
#include "utils/Json.h"

#include <set>

namespace verdalune::data {
namespace {

using utils::Json;
using Ids = std::set<std::string>;

constexpr const char* kUnknownClientId = "server sent an unknown clientId";

/// The server's product type of an entry that stands for no record of ours.
constexpr int kRecordlessProductType = 5;

/// Every farm has these, whether the server lists them or not.
const Ids kFixedBuildings{"item_special_silo",        "item_special_storage", "item_special_town_hall",
                          "item_special_clan_office", "item_special_mine",    "item_special_market"};

// Erasing moves the remaining records, so pointers from findBy do not survive it. It therefore
// runs after the entries have been applied.
template <class Record>
void keepOnly(std::vector<Record>& records, const Ids& ids)
{
    std::erase_if(records, [&](const Record& record) { return !ids.contains(record.id); });
}

/// Gives the updated item, or null for one that the packaged data does not know.
GdItem* applyItem(const Json& entry, Catalogue& catalogue)
{
    const std::string id = entry["clientId"].asString();
    // Stored before the record is looked up, so even an item without a packaged record has its
    // server id on file for readMaker.
    catalogue.itemServerIds[id] = entry["id"].asInt();
    GdItem* item = required(findBy(catalogue.items, &GdItem::id, id), kUnknownClientId);
    if (!item)
        return nullptr;
    item->displayName = entry["name"].asString();
    item->description = entry["description"].asString();
    item->rewardXp = entry["xp"].asInt();
    item->requiredLevel = entry["level"].asInt();
    item->requiredCoin = entry["coin"].asInt();
    item->requiredRainbow = entry["rainbow"].asInt();
    item->sellPrice = entry["sellPrice"].asInt();
    item->unique = entry["isUniq"].isTrue();
    item->sellable = entry["isSalable"].isTrue();
    item->buildTime = entry["buildTimeSecond"].asInt();
    item->rainbowSkip = entry["rainbowNeededForSkip"].asInt();
    // Replaces the single price that readItem put there.
    item->prices = entry["inflatedPrice"].map(&Json::asInt);
    return item;
}

// The slot fields describe one animal in the coop, not the building, which applyItem has already
// updated. The packaged product ids are cleared because applyFactoryProduct appends the server's;
// otherwise they would appear twice.
void applyCoop(const Json& entry, GdAnimal& animal)
{
    animal.requiredCoin = entry["slotCostByCoin"].asInt();
    animal.sellPrice = entry["slotSalePrice"].asInt();
    animal.rewardXp = entry["slotXp"].asInt();
    animal.prices = entry["slotInflatedPrice"].map(&Json::asInt);
    animal.products.clear();
}

void applyItems(const Json& data, Catalogue& catalogue)
{
    catalogue.itemServerIds.clear();
    for (const Json& entry : data["farms"].elements())
        applyItem(entry, catalogue);
    for (const Json& entry : data["factories"].elements()) {
        const GdItem* item = applyItem(entry, catalogue);
        // Coops arrive among the factories and are told apart by their packaged item type.
        if (!item || item->type != GD_ITEM_TYPE::ANIMAL)
            continue;
        // Looked up without required(), so a coop without an animal record is passed over
        // silently.
        if (GdAnimal* animal = findBy(catalogue.animals, &GdAnimal::coopId, item->id))
            applyCoop(entry, *animal);
    }
    for (const Json& entry : data["decorations"].elements()) {
        // An entry without the key counts as visible; only a value that is not true hides the
        // decoration.
        if (GdItem* item = applyItem(entry, catalogue))
            item->visible = !entry.has("visible") || entry["visible"].isTrue();
    }

    // Starts from a copy of the fixed buildings and adds every id seen in the three lists above.
    Ids kept = kFixedBuildings;
    for (const auto& [id, serverId] : catalogue.itemServerIds)
        kept.insert(id);
    keepOnly(catalogue.items, kept);
}

// The description stands in as the key when an entry has no clientId. Every lookup must use this
// function so that the ids agree.
std::string productKey(const Json& entry)
{
    return entry[entry.has("clientId") ? "clientId" : "description"].asString();
}

// The object maps server product numbers to amounts. If 17 is the server id of "wheat", {"17": 3}
// becomes {"wheat", 3}. productServerIds must be complete before this runs.
std::vector<ProductReqirement> readIngredients(const Json& entry, const Catalogue& catalogue)
{
    std::vector<ProductReqirement> ingredients;
    for (const auto& [key, count] : entry["productGenerationInfoes"].members())
        ingredients.push_back({clientIdOf(catalogue.productServerIds, numberOfKey(key, count)), count.asInt()});
    return ingredients;
}

// Relies on applyItems having filled itemServerIds.
std::string readMaker(const Json& entry, const Catalogue& catalogue)
{
    return clientIdOf(catalogue.itemServerIds, entry["factoryId"].asInt());
}

/// Finds the product's record and updates the fields that crops, fruits and goods share.
template <class Product>
Product* applyShared(const Json& entry, std::vector<Product>& products)
{
    Product* product = required(findBy(products, &Product::id, productKey(entry)), kUnknownClientId);
    if (!product)
        return nullptr;
    product->displayName = entry["name"].asString();
    product->rainbowSkip = entry["rainbowNeededForSkip"].asInt();
    product->rewardXp = entry["xp"].asInt();
    product->meanPrice = entry["sellPrice"].asInt();
    return product;
}

void applyCrop(const Json& entry, Catalogue& catalogue)
{
    GdCrop* crop = applyShared(entry, catalogue.crops);
    if (!crop)
        return;
    crop->requiredLevel = entry["level"].asInt();
    crop->growTime = entry["buildTimeSecond"].asInt();
    crop->decayTime = entry["expirySecond"].asInt();
    crop->rainbowPrice = entry["rainbowPrice"].asInt();
    crop->reviveRainbow = entry["rainbowNeededForRestore"].asInt();
}

void applyFactoryProduct(const Json& entry, Catalogue& catalogue)
{
    GdFactoryProduct* product = applyShared(entry, catalogue.factoryProducts);
    if (!product)
        return;
    product->requiredLevel = entry["level"].asInt();
    product->factoryId = readMaker(entry, catalogue);
    product->processTime = entry["buildTimeSecond"].asInt();
    product->requirements = readIngredients(entry, catalogue);
    // Runs after factoryId is set, since that decides which coop makes the product. Ordinary
    // factories match no animal.
    for (GdAnimal& animal : catalogue.animals) {
        if (animal.coopId == product->factoryId)
            animal.products.push_back(product->id);
    }
}

void applyFruit(const Json& entry, Catalogue& catalogue)
{
    GdFruit* fruit = applyShared(entry, catalogue.fruits);
    if (!fruit)
        return;
    const std::vector<ProductReqirement> ingredients = readIngredients(entry, catalogue);
    // Checked before front() is used below, which is undefined on an empty vector. Only the first
    // ingredient is kept, as a fruit has room for one.
    if (ingredients.empty())
        entry["productGenerationInfoes"].fail("expected what the tree consumes");
    fruit->treeId = readMaker(entry, catalogue);
    fruit->growTime = entry["buildTimeSecond"].asInt();
    fruit->requirementProductId = ingredients.front().productId;
    fruit->requirementCount = ingredients.front().count;
}

void applyProduct(const Json& entry, Catalogue& catalogue)
{
    const auto type = catalogue.productTypes.find(productKey(entry));
    // An unregistered key takes the crop path, where applyShared finds no record and asserts.
    // Animals and clan products keep their packaged values.
    switch (type == catalogue.productTypes.end() ? GdProductType::CROP : type->second) {
    case GdProductType::CROP: return applyCrop(entry, catalogue);
    case GdProductType::FACTORY_PRODUCT: return applyFactoryProduct(entry, catalogue);
    case GdProductType::FRUIT: return applyFruit(entry, catalogue);
    case GdProductType::ANIMAL:
    case GdProductType::CLAN_PRODUCT: return;
    }
}

void applyProducts(const std::vector<Json>& entries, Catalogue& catalogue)
{
    // A recipe may name a product that comes later in the list, so every id is learnt first.
    Ids listed;
    catalogue.productServerIds.clear();
    for (const Json& entry : entries) {
        listed.insert(productKey(entry));
        catalogue.productServerIds[productKey(entry)] = entry["id"].asInt();
    }
    // Entries of the recordless type have already left their id in the map, so recipes can name
    // them, but applying them would assert.
    for (const Json& entry : entries) {
        if (entry["productType"].asInt() != kRecordlessProductType)
            applyProduct(entry, catalogue);
    }
    // Animals and clan products are not filtered.
    keepOnly(catalogue.crops, listed);
    keepOnly(catalogue.factoryProducts, listed);
    keepOnly(catalogue.fruits, listed);
}

} // namespace

void applyServerItemsAndProducts(const Json& data, Catalogue& catalogue)
{
    // Must precede the products, which need the item ids and the emptied animal lists.
    applyItems(data, catalogue);
    applyProducts(data["products"].elements(), catalogue);
}

} // namespace verdalune::data
