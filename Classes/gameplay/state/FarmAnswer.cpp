/*
 * Turns raw values of the server's farm answers into the game's own terms: client ids, positions,
 * total experience, extension numbers and placed buildings. The readers check ranges and catalogue
 * entries while converting, and report what they cannot use through the JSON value itself, so that
 * the error belongs to the offending member.
 */
#include "gameplay/state/FarmAnswer.h"

#include "gameplay/state/Helpers.h"

namespace verdalune::gameplay::state {

using namespace CommonDataTypes;
using utils::Json;

Json present(const Json& member)
{
    if (!member.exists())
        member.fail("missing");
    return member;
}

bool namesProduct(const Json& number)
{
    return number.intOr(0) != 0;
}

std::string readProduct(const Json& number)
{
    std::string id = catalogue().getProductClientId(number.asInt());
    if (id.empty())
        number.fail("unknown product");
    return id;
}

std::string readItem(const Json& number)
{
    std::string id = catalogue().getItemClientId(number.asInt());
    if (id.empty())
        number.fail("unknown item");
    return id;
}

net::ItemPosition readPosition(const Json& code)
{
    // Negative codes are refused before unpacking.
    return net::ItemPosition::unpack(code.asIntBetween(0, std::numeric_limits<int>::max()));
}

int readTotalXp(const Json& data)
{
    const std::vector<int>& thresholds = catalogue().getLevelXps();
    // There is one level more than there are thresholds, so the upper bound keeps the index `level
    // - 2` inside the list. With thresholds 10 and 30, level 3 and 5 experience give 30 + 5 = 35.
    const int level = data["level"].asIntBetween(0, static_cast<int>(thresholds.size()) + 1);
    const int earlierLevels = level > 1 ? thresholds[level - 2] : 0;
    // The bounds keep the sum from falling below 0 or overflowing an int; a negative value down to
    // minus the earlier levels is accepted.
    return earlierLevels + data["xp"].asIntBetween(-earlierLevels, std::numeric_limits<int>::max() - earlierLevels);
}

Avatar readAvatar(const Json& data)
{
    const Avatar standard;
    return {.backgroundId = data["avatarBackgroundId"].intOr(standard.backgroundId),
            .colorId = data["avatarColorId"].intOr(standard.colorId),
            .foregroundId = data["avatarForegroundId"].intOr(standard.foregroundId)};
}

std::vector<int> readExtensions(const Json& data)
{
    constexpr int kExtensionCount = 54;
    const auto bits = static_cast<std::uint64_t>(data["fieldExtention"].asInt64());
    std::vector<int> extensions;
    for (int bit = 0; bit < kExtensionCount; ++bit) {
        // Bit 0 stands for extension 1, so a value of 5 gives extensions 1 and 3.
        if ((bits >> bit) & 1U)
            extensions.push_back(bit + 1);
    }
    return extensions;
}

std::vector<PlacedItem> readSpecialBuildings(const Json& data)
{
    const Json positions = data["specialBuildingsPosition"];
    std::vector<PlacedItem> buildings;
    for (const char* movable : {kSiloItem, kStorageItem, kClanOfficeItem, kTownHallItem})
        buildings.push_back({movable, readPosition(positions.at(buildings.size()))});
    buildings.push_back({kMineItem, kMinePosition});
    buildings.push_back({kMarketItem, kMarketPosition});
    return buildings;
}

} // namespace verdalune::gameplay::state
