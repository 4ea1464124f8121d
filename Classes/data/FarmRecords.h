#pragma once

// The catalogue's records of what stands, grows and is made on a farm. Times are in seconds.

#include "data/AssetDescriptor.h"

#include <string>
#include <vector>

namespace verdalune::data {

/// The kind of a placeable item. An ANIMAL item is a coop; the animals in it are GdAnimal records.
enum class GD_ITEM_TYPE
{
    PROP,
    FACTORY,
    SPECIAL,
    TREE,
    ANIMAL
};

/// The kind of a product id. ANIMAL is the animal itself: eggs and milk are factory products of a coop.
enum class GdProductType
{
    CROP,
    FACTORY_PRODUCT,
    FRUIT,
    ANIMAL,
    CLAN_PRODUCT
};

/// Where a product is kept.
enum class GdStorageType
{
    STORAGE,
    SILO
};

/// A building, factory, tree, coop or decoration that can be placed on the farm.
struct GdItem
{
    std::string id;
    std::string displayName;
    std::string description;
    GD_ITEM_TYPE type = GD_ITEM_TYPE::PROP;
    int requiredLevel = 0;
    int requiredCoin = 0;
    int requiredRainbow = 0;
    int buildTime = 0;
    int rainbowSkip = 0;
    int rewardXp = 0;
    std::vector<int> prices; ///< Coins for the first, second, third... one.
    int sellPrice = 0;
    bool sellable = false;
    bool unique = false;
    std::string icon;
    AssetDescriptor descriptor;
    bool visible = true; ///< Offered in the shop.
};

struct GdCrop
{
    std::string id;
    std::string displayName;
    int requiredLevel = 0;
    int growTime = 0;
    int decayTime = 0; ///< How long the ripe crop lasts before it withers.
    int reviveRainbow = 0;
    int rewardXp = 0;
    int valueTime = 0;
    int rainbowSkip = 0;
    int rainbowPrice = 0; ///< Of one missing seed.
    int meanPrice = 0;
    std::string icon;
    bool isSack = false; ///< Harvested into a sack, not a box.
    AssetDescriptor ripeDescriptor;
    AssetDescriptor unripeDescriptor;
    AssetDescriptor decayedDescriptor;
};

struct GdFruit
{
    std::string id;
    std::string treeId;
    std::string displayName;
    int valueTime = 0;
    int rainbowSkip = 0;
    int growTime = 15;
    int meanPrice = 0;
    int rewardXp = 0;
    std::string icon;
    std::string requirementProductId; ///< Consumed each time the tree starts growing.
    int requirementCount = 0;
    AssetDescriptor ripeDescriptor;
    AssetDescriptor unripeDescriptor;
};

struct ProductReqirement
{
    std::string productId;
    int count = 0;

    bool operator==(const ProductReqirement&) const = default;
};

/// A good made in a factory or a coop.
struct GdFactoryProduct
{
    std::string id;
    std::string displayName;
    std::string factoryId;
    int requiredLevel = 0;
    int rewardXp = 0;
    int processTime = 0;
    int meanPrice = 0;
    int valueTime = 0;
    int rainbowSkip = 0;
    std::vector<ProductReqirement> requirements;
    std::string icon;
};

struct GdAnimal
{
    std::string id;
    std::string coopId;
    std::string displayName;
    std::string description;
    int requiredLevel = 0;
    int requiredCoin = 0;
    int requiredRainbow = 0;
    std::vector<int> prices; ///< Coins for the first, second, third... one.
    int sellPrice = 0;
    int rewardXp = 0;
    std::string icon;
    AssetDescriptor descriptor;
    std::vector<std::string> products; ///< The factory products made in its coop.
};

/// What the factory of a clan from one province makes.
struct GdClanProduct
{
    std::string id;
    int provinceCode = 0;
    int meanPrice = 0;
    int productionTime = 0;
    std::string name;
    std::string icon;
};

struct GdClanBuilding
{
    std::string id;
    std::string displayName;
    std::vector<AssetDescriptor> descriptors;
    std::string icon;
};

/// A province that a clan may choose.
struct GdState
{
    std::string displayName;
    int code = 0;
};

struct gdMapTileImage
{
    int gid = 0;
    std::string fileName;
};

struct GdMapTile
{
    int gid = 0;
    int x = 0;
    int y = 0;
    bool flipped = false;
};

} // namespace verdalune::data
