// The lookups of items, the map and products.

#include "data/GameData.h"

#include "data/CatalogueReaders.h"
#include "data/Search.h"

#include <optional>

namespace verdalune::data {
namespace {

constexpr const char* kNotLoaded = "data is not loaded";
constexpr const char* kCropsNotLoaded = "data is not loaded to game dta when attempting to get crops data";

/// A placeable thing is better drawn as the wrong one than not at all.
template <class Record>
const Record* findOrFirst(const std::vector<Record>& records, const std::string& id, const char* complaint,
                          const char* function = __builtin_FUNCTION())
{
    // Only a failed search goes on to the assertion and the substitute record.
    if (const Record* record = findBy(records, &Record::id, id))
        return record;
    // The default argument __builtin_FUNCTION() is evaluated where findOrFirst is called, so the
    // assertion carries the name of the getter, such as getItem. With no records at all there is
    // nothing to substitute and the result is null.
    nolv_assert(complaint + id, __FILE__, function);
    return records.empty() ? nullptr : &records.front();
}

/// What a product shows, whatever its kind.
struct ProductFacts
{
    std::string icon;
    std::string name;
    int meanPrice = 0;
    int rewardXp = 0;
};

// Copies the shared facts out of one list, whatever its record type. An absent id gives nullopt
// and no assertion, which leaves the complaint to factsOf.
template <class Product>
std::optional<ProductFacts> factsIn(const std::vector<Product>& products, const std::string& id)
{
    const Product* product = findBy(products, &Product::id, id);
    if (!product)
        return std::nullopt;
    // GdClanProduct has `name` instead of `displayName` and no `rewardXp`, so the branches must be
    // separated at compile time. The experience of a clan product stays at the default 0.
    if constexpr (std::is_same_v<Product, GdClanProduct>)
        return ProductFacts{product->icon, product->name, product->meanPrice};
    else
        return ProductFacts{product->icon, product->displayName, product->meanPrice, product->rewardXp};
}

// The kind picks the one list that is searched; an id stored under another kind is not found.
std::optional<ProductFacts> factsOfKind(const Catalogue& catalogue, GdProductType type, const std::string& id)
{
    switch (type) {
    case GdProductType::CROP: return factsIn(catalogue.crops, id);
    case GdProductType::FACTORY_PRODUCT: return factsIn(catalogue.factoryProducts, id);
    case GdProductType::FRUIT: return factsIn(catalogue.fruits, id);
    case GdProductType::CLAN_PRODUCT: return factsIn(catalogue.clanProducts, id);
    // GdAnimal has no mean price, so factsIn cannot be used on it. Animals leave the switch and
    // give nullopt, which factsOf tells apart from a missing record.
    case GdProductType::ANIMAL: break;
    }
    return std::nullopt;
}

/// Asserts in the name of `lookup` and gives empty facts for an animal, an unknown id or one that the server dropped.
ProductFacts factsOf(const Catalogue& catalogue, const std::string& id, const std::string& lookup)
{
    const auto type = catalogue.productTypes.find(id);
    if (type != catalogue.productTypes.end()) {
        // A known type does not promise a record. An id that has a type but is in no list falls
        // through to the last assertion, while an animal gets its own message.
        if (std::optional<ProductFacts> facts = factsOfKind(catalogue, type->second, id))
            return *std::move(facts);
        if (type->second == GdProductType::ANIMAL) {
            nolv_assert(lookup + " fell to invalid branch", __FILE__, lookup);
            return {};
        }
    }
    nolv_assert("invalid product id passed to " + lookup, __FILE__, lookup);
    return {};
}

} // namespace

// The loaded check only reports; the list is returned either way.
const std::vector<GdItem>& GameData::getItemsData() const
{
    if (!loaded_)
        nolv_assert("data is not loaded to game data when attepmpting to get buildings data");
    return data_.items;
}

const GdItem* GameData::getItem(const std::string& id) const
{
    // Frequent lookups end here, in the index that setCatalogue builds. Only a miss goes on to
    // findOrFirst, which asserts and substitutes the first item.
    if (const auto indexed = itemsById_.find(id); indexed != itemsById_.end())
        return indexed->second;
    return findOrFirst(data_.items, id, "Invalid building id requested ");
}

const GdClanBuilding* GameData::getClanBuilding(const std::string& id) const
{
    return findOrFirst(data_.clanBuildings, id, "Invalid clan building id requested ");
}

const std::vector<GdMapTile>& GameData::getMapTiles() const
{
    if (!loaded_)
        nolv_assert("data is not loaded to game dta when attempting to get map tile data");
    return data_.mapTiles;
}

const gdMapTileImage* GameData::getMapTileImage(int gid) const
{
    return required(findBy(data_.mapTileImages, &gdMapTileImage::gid, gid), "invalid map tile gid");
}

const std::vector<GdCrop>& GameData::getCropsData() const
{
    if (!loaded_)
        nolv_assert(kCropsNotLoaded);
    return data_.crops;
}

const GdCrop* GameData::getCrop(const std::string& id) const
{
    return required(findBy(data_.crops, &GdCrop::id, id), "Invalid crop id requested");
}

const std::vector<GdFruit>& GameData::getFruitsData() const
{
    if (!loaded_)
        nolv_assert(kCropsNotLoaded);
    return data_.fruits;
}

const GdFruit* GameData::getFruit(const std::string& id) const
{
    if (!loaded_)
        nolv_assert(kNotLoaded);
    return findBy(data_.fruits, &GdFruit::id, id);
}

const GdFruit* GameData::getTreeFruit(const std::string& treeId) const
{
    return required(findBy(data_.fruits, &GdFruit::treeId, treeId), "invalid fruit");
}

const std::vector<GdFactoryProduct>& GameData::getFactoryProducts() const
{
    if (!loaded_)
        nolv_assert(kNotLoaded);
    return data_.factoryProducts;
}

// The pointers lead into the catalogue, so they must not be kept across a load. An unknown factory
// gives an empty list without an assertion.
std::vector<const GdFactoryProduct*> GameData::getFactoryProducts(const std::string& factoryId) const
{
    std::vector<const GdFactoryProduct*> products;
    for (const GdFactoryProduct& product : data_.factoryProducts) {
        if (product.factoryId == factoryId)
            products.push_back(&product);
    }
    // Products with required levels 5, 2, 5 come out as 2, 5, 5, and the two at level 5 keep their
    // catalogue order.
    std::ranges::stable_sort(products, {}, &GdFactoryProduct::requiredLevel);
    return products;
}

const GdFactoryProduct* GameData::getFactoryProduct(const std::string& id) const
{
    return findBy(data_.factoryProducts, &GdFactoryProduct::id, id);
}

const GdAnimal* GameData::getAnimal(const std::string& id) const
{
    return required(findBy(data_.animals, &GdAnimal::id, id), "invalid animal type passed to getAnimal");
}

// Goes by the animal records, not by the type table that getProductType reads, so an id typed as
// ANIMAL without a record gives false here.
bool GameData::isAnimal(const std::string& id) const
{
    return findBy(data_.animals, &GdAnimal::id, id) != nullptr;
}

std::string GameData::getCoopAnimalId(const std::string& coopId) const
{
    const GdAnimal* animal =
        required(findBy(data_.animals, &GdAnimal::coopId, coopId), "invalid coop_id  passed to getcoopAnimalId");
    // A failed search leaves a null pointer, so the id may be read only after this test.
    return animal ? animal->id : "";
}

const GdClanProduct* GameData::getClanProduct(const std::string& id) const
{
    return required(findBy(data_.clanProducts, &GdClanProduct::id, id), "invalid branch");
}

const GdClanProduct* GameData::getClanProductByProviceCode(int code) const
{
    return required(findBy(data_.clanProducts, &GdClanProduct::provinceCode, code), "invalid branch");
}

// Tests the type table alone. A valid id may still have no record, in which case the getters built
// on factsOf assert.
bool GameData::isProductIdValid(const std::string& id) const
{
    return data_.productTypes.contains(id);
}

// The fallback is silent, so a caller that must tell a crop from an unknown id has to ask
// isProductIdValid first.
GdProductType GameData::getProductType(const std::string& id) const
{
    const auto type = data_.productTypes.find(id);
    return type == data_.productTypes.end() ? GdProductType::CROP : type->second;
}

std::vector<std::string> GameData::getAllProductIds() const
{
    std::vector<std::string> ids;
    // Ids are taken whatever their type, so callers that want one kind must filter them.
    for (const auto& [id, type] : data_.productTypes)
        ids.push_back(id);
    return ids;
}

GdStorageType GameData::getProductStorageType(const std::string& id) const
{
    const GdProductType type = getProductType(id);
    if (type == GdProductType::CLAN_PRODUCT)
        nolv_assert("invalid product");
    // Crops and fruits go to the silo and everything else to storage. An unknown id counts as a
    // crop and so gives SILO, while a clan product asserts and then gives STORAGE.
    return type == GdProductType::CROP || type == GdProductType::FRUIT ? GdStorageType::SILO : GdStorageType::STORAGE;
}

std::string GameData::getProductIcon(const std::string& id) const
{
    // `__func__` is the plain method name, so an unknown id is reported as "invalid product id
    // passed to getProductIcon". The getters below do the same.
    return factsOf(data_, id, __func__).icon;
}

std::string GameData::getProductName(const std::string& id) const
{
    return factsOf(data_, id, __func__).name;
}

int GameData::getProductMeanPrice(const std::string& id) const
{
    return factsOf(data_, id, __func__).meanPrice;
}

int GameData::getProductRewardXp(const std::string& id) const
{
    const GdProductType type = getProductType(id);
    // Clan products must be stopped here: factsOf would find their record and give 0 without
    // complaint. An unknown id passes as a crop and is reported by factsOf.
    if (type == GdProductType::ANIMAL || type == GdProductType::CLAN_PRODUCT) {
        nolv_assert("getProductIcon fell to invalid branch");
        return 0;
    }
    return factsOf(data_, id, __func__).rewardXp;
}

std::string GameData::getItemClientId(int serverId) const
{
    // The map is keyed by client id, so this direction has to search by the mapped number.
    return clientIdOf(data_.itemServerIds, serverId);
}

std::string GameData::getProductClientId(int serverId) const
{
    return clientIdOf(data_.productServerIds, serverId);
}

} // namespace verdalune::data
