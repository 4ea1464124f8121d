#pragma once

#include "gameplay/FarmRecords.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace support {

/// Everything of the world state that a login should give back, one fact a line. Instance ids differ between logins,
/// so positions stand in for them.
class FarmFacts
{
public:
    explicit FarmFacts(std::int64_t now);

    /// Drops the facts that have these words in them.
    void forget(const std::string& words);
    /// The facts that the other lacks.
    std::vector<std::string> beyond(const FarmFacts& other) const;

private:
    template <class... Parts>
    void note(const Parts&... parts);
    void noteBuilding(const verdalune::gameplay::CommonDataTypes::Building& building, std::int64_t now);

    std::multiset<std::string> facts_;
};

} // namespace support
