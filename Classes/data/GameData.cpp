/*
 * Fills the catalogue in two passes, the packaged files first and the server's answer over them.
 * Both passes build a complete catalogue before setCatalogue swaps it in, so a reader that throws
 * leaves the current one in use. The rainbow packages are held apart from the catalogue and
 * survive the swap.
 */
#include "data/GameData.h"

#include "NolvAssert.h"
#include "core/events/EventChannel.h"
#include "core/events/LifecycleEvents.h"
#include "core/events/StoreEvents.h"
#include "data/CatalogueReaders.h"
#include "engine/base/Log.h"
#include "utils/Json.h"

#include <algorithm>

namespace verdalune::data {

namespace events = core::events;

GameData& GameData::getInstance()
{
    static GameData instance;
    return instance;
}

bool GameData::load()
{
    try {
        setCatalogue(readPackagedCatalogue());
        return true;
    } catch (const utils::JsonError& error) {
        nolv_assert(error.what());
        return false;
    }
}

bool GameData::loadFromServer(const std::string& answer)
{
    try {
        applyServerAnswer(utils::Json::parse(answer, "get_all"));
        return true;
    } catch (const utils::JsonError& error) {
        engine::logError(error.what());
        events::dispatchEvent(events::core_events::GETALL_FAILED{});
        return false;
    }
}

void GameData::applyServerAnswer(const utils::Json& answer)
{
    // The readers work on this copy because either may throw after it has changed some records.
    Catalogue updated = data_;
    applyServerItemsAndProducts(answer["data"], updated);
    applyServerRules(answer["data"], updated);
    setCatalogue(std::move(updated));
    // Smallest package first; packages with equal counts keep their order.
    std::ranges::stable_sort(rainbowPackages_, {}, &RainbowPackage::rainbowCount);
}

bool GameData::loadDescriptor(const std::string& path, AssetDescriptor& descriptor) const
{
    try {
        descriptor = readDescriptor(path);
        return true;
    } catch (const utils::JsonError& error) {
        nolv_assert(error.what());
        return false;
    }
}

void GameData::setRainbowPackages(std::vector<RainbowPackage> packages)
{
    rainbowPackages_ = std::move(packages);
    events::dispatchEvent(events::gameplay_events::SHOP_PACKAGES_LOADED{});
}

void GameData::setCatalogue(Catalogue catalogue)
{
    data_ = std::move(catalogue);
    // The index points into data_.items, so it must be rebuilt after each replacement. If an id
    // occurs twice, emplace keeps the first item.
    itemsById_.clear();
    for (const GdItem& item : data_.items)
        itemsById_.emplace(item.id, &item);
    loaded_ = true;
}

} // namespace verdalune::data
