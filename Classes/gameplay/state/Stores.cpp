/*
 * Counts, adds and takes the farm's products, which lie in two stocks: its own resources, one
 * level per product, and received products, kept per product and level. Changes are made first and
 * announced afterwards, so listeners read the final stock. The count events carry separate deltas
 * for the two stocks; onProductCountChanged sums these per product until
 * getProductsChangeRecordAndResetIt hands them over. Silo and storage space is worked out from the
 * own stock alone, while received products have a capacity of their own.
 */
#include "gameplay/WorldState.h"

#include "core/events/ResourceEvents.h"
#include "gameplay/state/Helpers.h"

namespace verdalune::gameplay {

using namespace state;

using data::GdProductType;
using data::GdStorageType;

namespace {

bool isSiloGood(const std::string& productId)
{
    const GdProductType kind = catalogue().getProductType(productId);
    return kind == GdProductType::CROP || kind == GdProductType::FRUIT;
}

bool isStorageGood(const std::string& productId)
{
    return catalogue().getProductType(productId) == GdProductType::FACTORY_PRODUCT;
}

/// The units of the entries whose product id satisfies `counts`.
template <class Entry, class Predicate>
int unitsIf(const std::vector<Entry>& entries, Predicate counts)
{
    unsigned units = 0;
    for (const Entry& entry : entries) {
        if (counts(entry.typeId))
            units += entry.count;
    }
    return static_cast<int>(units);
}

template <class Entry>
int unitsOf(const std::vector<Entry>& entries, const std::string& productId)
{
    return unitsIf(entries, [&](const std::string& id) { return id == productId; });
}

template <class Entry>
int allUnits(const std::vector<Entry>& entries)
{
    return unitsIf(entries, [](const std::string&) { return true; });
}

// A received entry is identified by product and level together, so one product may have several
// entries. Gives null if that pair is absent.
ReceivedProduct* findReceived(WorldStateData& farm, const std::string& productId, int level)
{
    return findIf(farm.receivedProducts,
                  [&](const ReceivedProduct& entry) { return entry.typeId == productId && entry.level == level; });
}

/// Takes what there is of one requirement, the highest level first; at equal levels received units go first.
void takeHighestLevels(WorldStateData& farm, const Resource& wanted, int ownLevel, ConsumedProductsRecord& consumed)
{
    struct Source
    {
        unsigned* count;
        int level;
        bool received;
    };
    // The sources point into the farm's vectors, so nothing may be inserted or erased there until
    // the loop below has finished. Emptied entries therefore stay at zero for eraseEmptyEntries.
    std::vector<Source> sources;
    for (ReceivedProduct& entry : farm.receivedProducts) {
        if (entry.typeId == wanted.typeId)
            sources.push_back({&entry.count, entry.level, true});
    }
    if (Resource* own = findBy(farm.resources, &Resource::typeId, wanted.typeId))
        sources.push_back({&own->count, ownLevel, false});
    // Received entries were pushed before the own stock, and the stable sort keeps that order at
    // equal levels. With 2 received at level 5, 2 received at level 3 and 4 own at level 3, a
    // request for 5 takes 2, 2 and 1.
    std::stable_sort(sources.begin(), sources.end(),
                     [](const Source& a, const Source& b) { return a.level > b.level; });

    unsigned missing = wanted.count;
    for (const Source& source : sources) {
        const unsigned taken = std::min(*source.count, missing);
        if (taken == 0)
            continue;
        *source.count -= taken;
        missing -= taken;
        if (source.received)
            consumed.secondaryStock.push_back({wanted.typeId, taken, source.level});
        else
            consumed.primaryStock.push_back({wanted.typeId, taken});
    }
}

// Run this only once no pointer to an entry is needed any more, since erasing moves the entries
// behind it.
void eraseEmptyEntries(WorldStateData& farm)
{
    eraseBy(farm.resources, &Resource::count, 0U);
    eraseBy(farm.receivedProducts, &ReceivedProduct::count, 0U);
}

void announceTakenFrom(const std::vector<Resource>& primaryStock)
{
    // The catalogue's storage type decides here, and each store is announced at most once however
    // many products were taken from it.
    const auto anyKeptIn = [&](GdStorageType store) {
        return findIf(primaryStock,
                      [&](const Resource& entry) { return catalogue().getProductStorageType(entry.typeId) == store; });
    };
    if (anyKeptIn(GdStorageType::SILO))
        dispatchEvent(SILO_CHANGED{});
    if (anyKeptIn(GdStorageType::STORAGE))
        dispatchEvent(STORAGE_CHANGED{});
}

} // namespace

void WorldState::addResource(const std::string& productId, int count)
{
    Resource& entry = stockEntry(data_.resources, productId);
    // changeCount returns the change it really made, so the old count below is derived from that
    // and not from the requested amount.
    const int added = changeCount(entry.count, count);
    const int newCount = static_cast<int>(entry.count);
    if (isSiloGood(productId))
        dispatchEvent(SILO_CHANGED{});
    else
        dispatchEvent(STORAGE_CHANGED{});
    dispatchEvent(ProductCountChangedEvent{productId, newCount, newCount - added, added, 0});
}

int WorldState::getResourceCount(const std::string& productId, PRODUCT_COUNTING_METHOD method) const
{
    const bool withReceived = method == PRODUCT_COUNTING_METHOD::WITH_RECEIVED;
    return unitsOf(data_.resources, productId) + (withReceived ? unitsOf(data_.receivedProducts, productId) : 0);
}

ConsumedProductsRecord WorldState::removeHigherLevelProducts(const std::vector<Resource>& requirements)
{
    ConsumedProductsRecord consumed;
    std::vector<ProductCountChangedEvent> changes;
    for (const Resource& wanted : requirements) {
        const std::string& id = wanted.typeId;
        // Both counts are read afresh for each requirement, so a second one for the same product
        // starts from what the first has left.
        const int own = unitsOf(data_.resources, id);
        const int received = unitsOf(data_.receivedProducts, id);
        const int asked = static_cast<int>(wanted.count);
        takeHighestLevels(data_, wanted, getProductLevel(id), consumed);
        // Totals span both stocks, while the deltas are measured per stock. With 3 own, 2 received
        // at a higher level and 4 asked, the event says 1 now, 5 before, -2 own and -2 received.
        changes.push_back({id, own + received - asked, own + received, unitsOf(data_.resources, id) - own,
                           unitsOf(data_.receivedProducts, id) - received});
    }
    eraseEmptyEntries(data_);

    for (const auto& change : changes)
        dispatchEvent(change);
    if (!consumed.secondaryStock.empty())
        dispatchEvent(RECEIVED_PRODUCTS_CHANGED{});
    announceTakenFrom(consumed.primaryStock);
    return consumed;
}

int WorldState::getLevelAvg(const ConsumedProductsRecord& consumed) const
{
    // Each entry counts once while the divisor is the units. The server's rewards rest on the same figure.
    int levels = 0;
    for (const Resource& entry : consumed.primaryStock)
        levels += getProductLevel(entry.typeId);
    for (const ReceivedProduct& entry : consumed.secondaryStock)
        levels += entry.level;
    const int units = allUnits(consumed.primaryStock) + allUnits(consumed.secondaryStock);
    // Nothing consumed gives 0 instead of a division by zero, and the cast drops the fraction. An
    // entry of 2 units at level 5 and one of 2 units at level 4 give 9 / 4, so 2.
    return units == 0 ? 0 : static_cast<int>(static_cast<float>(levels) / static_cast<float>(units));
}

bool WorldState::onProductCountChanged(const ProductCountChangedEvent& event)
{
    using Change = playerProductsChangeRecord::ChangedProductRecord;
    // Changes to one product add up: +5 and then -2 leave a delta of 3. Changes that cancel out
    // keep their entry with a delta of 0.
    if (Change* change = findBy(productChanges_.changes, &Change::typeId, event.productKey)) {
        change->primaryDelta += event.storageDelta;
        change->receivedDelta += event.receivedDelta;
    } else {
        productChanges_.changes.push_back({event.productKey, event.storageDelta, event.receivedDelta});
    }
    return true;
}

playerProductsChangeRecord WorldState::getProductsChangeRecordAndResetIt()
{
    // The exchange leaves an empty record behind, so each change is handed out once.
    return std::exchange(productChanges_, {});
}

int WorldState::getSiloFilledSpace() const
{
    return unitsIf(data_.resources, isSiloGood);
}

int WorldState::getStorageFilledSpace() const
{
    return unitsIf(data_.resources, isStorageGood);
}

int WorldState::getSiloFreeSpace() const
{
    // Goes below zero when the silo holds more than its level allows, as addResource does not
    // check for room.
    return catalogue().GetSiloCapForLevel(data_.siloLevel) - getSiloFilledSpace();
}

int WorldState::getStorageFreeSpace() const
{
    return catalogue().GetStorageCapForLevel(data_.storageLevel) - getStorageFilledSpace();
}

void WorldState::setSiloLevel(int level)
{
    data_.siloLevel = level;
    dispatchEvent(SILO_LEVEL_CHANGED{});
}

void WorldState::setStorageLevel(int level)
{
    data_.storageLevel = level;
    dispatchEvent(STORAGE_LEVEL_CHANGED{});
}

int WorldState::getReceivedProducsFreeSpace() const
{
    return data_.receivedProductsCapacity - allUnits(data_.receivedProducts);
}

int WorldState::getNextReceivedProductsSlotPrice() const
{
    const std::vector<int>& prices = catalogue().getReceivedProductsSlotPrices();
    // A local farm may start with fewer places than the server gives.
    const int bought = std::max(0, data_.receivedProductsCapacity - catalogue().getReceivedProductsInitiaSlotCount());
    if (hasIndex(prices, bought))
        return prices[bought];
    nolv_assert("invalid state or data");
    return 0;
}

void WorldState::addReceivedProductSlot()
{
    ++data_.receivedProductsCapacity;
    dispatchEvent(RECEIVED_PRODUCTS_CHANGED{});
}

void WorldState::addProductToReceivedProducts(const std::string& productId, int level, int count)
{
    ReceivedProduct* entry = findReceived(data_, productId, level);
    if (!entry)
        entry = &data_.receivedProducts.emplace_back(ReceivedProduct{productId, 0, level});
    const int added = changeCount(entry->count, count);
    // The entry pointer is dead after this erase, so the applied change is taken from it first.
    // The erase also drops an entry that ended at zero.
    eraseBy(data_.receivedProducts, &ReceivedProduct::count, 0U);

    const int newCount = getResourceCount(productId, PRODUCT_COUNTING_METHOD::WITH_RECEIVED);
    dispatchEvent(ProductCountChangedEvent{productId, newCount, newCount - added, 0, added});
    dispatchEvent(RECEIVED_PRODUCTS_CHANGED{});
}

void WorldState::removeProductForDonation(const std::string& productId, bool fromReceived, int level)
{
    takeUnits(productId, 1, fromReceived, level, __func__);
}

void WorldState::removeProductForMarket(const std::string& productId, int count, bool fromReceived, int level)
{
    // Received products go to the market one at a time; only the own stock may give several units
    // in one call.
    if (fromReceived && count != 1)
        nolv_assert("invalid parametere");
    takeUnits(productId, count, fromReceived, level, __func__);
}

void WorldState::takeUnits(const std::string& productId, int count, bool fromReceived, int level, const char* caller)
{
    // This test also does the taking: changeCount lowers the entry, and a result other than -count
    // means that it held too few.
    const auto fallsShort = [&](auto* entry) { return entry && changeCount(entry->count, -count) != -count; };
    const bool tooFew = fromReceived ? fallsShort(findReceived(data_, productId, level))
                                     : fallsShort(findBy(data_.resources, &Resource::typeId, productId));
    eraseEmptyEntries(data_);
    if (tooFew)
        nolv_assert("invalid call", __FILE__, caller);

    if (fromReceived)
        dispatchEvent(RECEIVED_PRODUCTS_CHANGED{});
    else
        announceTakenFrom({{productId}});
    // Units of both stocks and all levels count. Selling 2 of 5 own units with 1 received leaves
    // 4, so the event says 4 now, 6 before, -2 own and 0 received.
    const int left = getResourceCount(productId, PRODUCT_COUNTING_METHOD::WITH_RECEIVED);
    dispatchEvent(
        ProductCountChangedEvent{productId, left, left + count, fromReceived ? 0 : -count, fromReceived ? -count : 0});
}

} // namespace verdalune::gameplay
