/*
 * Helpers that reject malformed numbers through the value they belong to, add up experience steps
 * and look client ids up by server id.
 */
#include "data/CatalogueReaders.h"

#include "data/Search.h"
#include "utils/Json.h"

#include <charconv>
#include <limits>

namespace verdalune::data {

int numberOfKey(const std::string& key, const utils::Json& value)
{
    int number = 0;
    const char* const end = key.data() + key.size();
    const auto result = std::from_chars(key.data(), end, number);
    // Parsing "12a" succeeds with 12 but stops before the end, so both tests are needed.
    if (result.ec != std::errc() || result.ptr != end)
        value.fail("expected a number as its name");
    return number;
}

void appendLevelThreshold(std::vector<int>& thresholds, const utils::Json& xp)
{
    const int total = thresholds.empty() ? 0 : thresholds.back();
    // Steps of 10 and 15 give thresholds 10 and 25; the upper bound keeps the sum within int.
    thresholds.push_back(total + xp.asIntBetween(0, std::numeric_limits<int>::max() - total));
}

std::string clientIdOf(const Catalogue::ServerIds& ids, int serverId)
{
    const auto* entry = findBy(ids, &Catalogue::ServerIds::value_type::second, serverId);
    return entry ? entry->first : "";
}

} // namespace verdalune::data
