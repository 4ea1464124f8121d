#pragma once

// What the sources of the world state share. Nothing outside this folder includes it.

#include "NolvAssert.h"
#include "core/events/EventChannel.h"
#include "data/Search.h"
#include "gameplay/FarmRecords.h"
#include "gameplay/Surroundings.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace verdalune::core::events::gameplay_events {
}

namespace verdalune::gameplay::state {

using namespace core::events::gameplay_events;
using namespace surroundings;
using core::events::dispatchEvent;
using data::findBy;

/// The product experience that a quest made on the device asks for.
inline constexpr int kQuestXpBudget = 40;

/// The start time that makes a wait over: one second early, since some waits end only after their last second.
inline int startOfFinishedWait(int duration)
{
    return static_cast<int>(now() - duration - 1);
}

inline std::int64_t endOf(int startTime, int duration)
{
    return std::int64_t{startTime} + duration;
}

/// Stands an empty record in for one that was not found.
template <class Record>
const Record& orEmpty(const Record* record)
{
    static const Record empty{};
    return record ? *record : empty;
}

inline const data::GdItem& itemOf(const std::string& id)
{
    return orEmpty(catalogue().getItem(id));
}

inline const data::GdCrop& cropOf(const std::string& id)
{
    return orEmpty(catalogue().getCrop(id));
}

inline const data::GdFruit& fruitOf(const std::string& id)
{
    return orEmpty(catalogue().getFruit(id));
}

inline const data::GdFactoryProduct& factoryProductOf(const std::string& id)
{
    return orEmpty(catalogue().getFactoryProduct(id));
}

/// The first record that satisfies `matches`, or null.
template <class List, class Predicate>
auto* findIf(List& records, Predicate matches)
{
    const auto found = std::find_if(records.begin(), records.end(), matches);
    return found == records.end() ? nullptr : &*found;
}

template <class List, class Field, class Value>
void eraseBy(List& records, Field field, const Value& value)
{
    std::erase_if(records, [&](const auto& record) { return record.*field == value; });
}

/// Erases a record of the list; null erases nothing.
template <class Record>
void eraseRecord(std::vector<Record>& records, const Record* record)
{
    if (record)
        records.erase(records.begin() + (record - records.data()));
}

template <class List, class Predicate>
int countIf(const List& records, Predicate matches)
{
    return static_cast<int>(std::count_if(records.begin(), records.end(), matches));
}

inline bool contains(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

inline bool hasIndex(const std::vector<int>& list, int index)
{
    return index >= 0 && index < std::ssize(list);
}

/// Changes a count without letting it wrap, and gives the change that was made.
inline int changeCount(unsigned& count, std::int64_t delta)
{
    const std::int64_t before = count;
    count = static_cast<unsigned>(std::clamp<std::int64_t>(before + delta, 0, std::numeric_limits<unsigned>::max()));
    return static_cast<int>(count - before);
}

/// The stock's entry for a product, appended if it has none.
inline CommonDataTypes::Resource& stockEntry(std::vector<CommonDataTypes::Resource>& stock,
                                             const std::string& productId)
{
    auto* entry = findBy(stock, &CommonDataTypes::Resource::typeId, productId);
    return entry ? *entry : stock.emplace_back(CommonDataTypes::Resource{productId, 0});
}

/// Each one owned makes the next dearer, until the list runs out.
inline int priceOfNext(const std::vector<int>& prices, int owned)
{
    if (prices.empty()) {
        nolv_assert("empty price list");
        return 0;
    }
    return prices[std::min(static_cast<std::size_t>(owned), prices.size() - 1)];
}

} // namespace verdalune::gameplay::state
