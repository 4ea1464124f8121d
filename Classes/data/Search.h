#pragma once

#include "NolvAssert.h"

#include <algorithm>
#include <string>

namespace verdalune::data {

/// The first record of a list whose `field` equals `key`, or null.
template <class Records, class Field, class Key>
auto* findBy(Records& records, Field field, const Key& key)
{
    const auto found = std::ranges::find(records, key, field);
    return found == records.end() ? nullptr : &*found;
}

/// Passes a looked-up record on. A missing one asserts `complaint` in the name of the caller.
template <class Record>
Record* required(Record* record, const char* complaint, const char* file = __builtin_FILE(),
                 const char* function = __builtin_FUNCTION(), int line = __builtin_LINE())
{
    if (!record)
        nolv_assert(complaint, file, function, line);
    return record;
}

} // namespace verdalune::data
