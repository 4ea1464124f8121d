#pragma once

#include "data/Catalogue.h"

namespace support {

/// The ids of the small catalogue.
namespace ids {
inline const std::string kWheat = "crop_wheat";
inline const std::string kCorn = "crop_corn";
inline const std::string kApple = "fruit_apple";
inline const std::string kBread = "product_bread";
inline const std::string kCake = "product_cake";
inline const std::string kEgg = "product_egg";
inline const std::string kHen = "animal_hen";
inline const std::string kSaffron = "clan_saffron";
inline const std::string kGarden = "item_special_garden";
inline const std::string kBakery = "item_bakery";
inline const std::string kCoop = "item_coop";
inline const std::string kAppleTree = "item_apple_tree";
inline const std::string kBench = "item_bench";
inline const std::string kFountain = "item_fountain";
} // namespace ids

/// A catalogue with one or two of everything, in round numbers. The source file is its documentation.
verdalune::data::Catalogue smallCatalogue();

/// Makes `smallCatalogue()` the game's catalogue.
void installSmallCatalogue();

} // namespace support
