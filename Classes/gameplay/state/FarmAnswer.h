#pragma once

#include "NolvAssert.h"
#include "gameplay/SocialRecords.h"
#include "net/ItemPosition.h"
#include "utils/Json.h"

#include <string>
#include <vector>

/// The pieces that the server's two descriptions of a farm, the login answer and the visit answer, have in common.
/// Each reader throws `utils::JsonError` for a value it cannot use.
namespace verdalune::gameplay::state {

/// These two stand in the same place on every farm.
inline constexpr net::ItemPosition kMinePosition{8, 212};
inline constexpr net::ItemPosition kMarketPosition{-11, 143};

// Placed items and production slots are arrays. These are the positions of their fields.
namespace plot {
inline constexpr std::size_t kServerId = 0;
inline constexpr std::size_t kPosition = 1;
inline constexpr std::size_t kProduct = 2;
inline constexpr std::size_t kStartTime = 3;
inline constexpr std::size_t kOutcomeXp = 4;
} // namespace plot

namespace slot_building {
inline constexpr std::size_t kServerId = 0;
inline constexpr std::size_t kItem = 1;
inline constexpr std::size_t kBuildStart = 2;
inline constexpr std::size_t kPosition = 3;
inline constexpr std::size_t kSlotCount = 4;
} // namespace slot_building

namespace production_slot {
inline constexpr std::size_t kId = 0;
inline constexpr std::size_t kProduct = 1;
inline constexpr std::size_t kStartTime = 2;
inline constexpr std::size_t kSettable = 3;
inline constexpr std::size_t kOutcomeXp = 4;
} // namespace production_slot

namespace decoration {
inline constexpr std::size_t kServerId = 0;
inline constexpr std::size_t kItem = 1;
inline constexpr std::size_t kPosition = 2;
} // namespace decoration

struct PlacedItem
{
    std::string itemId;
    net::ItemPosition position;
};

/// Passes on a member that may be null but must be there.
utils::Json present(const utils::Json& member);

/// Runs `read`. If what it reads is unusable, that is reported and the rest of the answer still counts.
template <class Read>
void skipIfBad(Read read)
{
    try {
        read();
    } catch (const utils::JsonError& error) {
        nolv_assert(error.what());
    }
}

/// Hands `read` each entry of a list, which may be null, skipping the unusable ones.
template <class Read>
void forEachEntry(const utils::Json& list, Read read)
{
    for (const utils::Json& entry : present(list).elementsOrEmpty())
        skipIfBad([&] { read(entry); });
}

/// Appends what `read` makes of each usable entry.
template <class Record, class Read>
void appendEntries(std::vector<Record>& records, const utils::Json& list, Read read)
{
    forEachEntry(list, [&](const utils::Json& entry) { records.push_back(read(entry)); });
}

/// The server writes null or 0 for no product.
bool namesProduct(const utils::Json& number);
std::string readProduct(const utils::Json& number);
std::string readItem(const utils::Json& number);
net::ItemPosition readPosition(const utils::Json& code);

// These read members of the answer's "data".

/// The server counts experience from the start of the level, the game from the start of the farm.
int readTotalXp(const utils::Json& data);
CommonDataTypes::Avatar readAvatar(const utils::Json& data);
std::vector<int> readExtensions(const utils::Json& data);
std::vector<PlacedItem> readSpecialBuildings(const utils::Json& data);

} // namespace verdalune::gameplay::state
