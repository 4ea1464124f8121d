// The lookups of avatar parts and clan flags.

#include "data/GameData.h"

#include "data/Search.h"

namespace verdalune::data {
namespace {

constexpr const char* kInvalidAvatarPart = "invalid avatar part id";

// Pattern ids run from 101 to 160. Those up to 123 have a background and 124 to 160 have none.
constexpr int kFirstPattern = 101;
constexpr int kLastPatternWithBackground = 123;
constexpr int kLastPattern = 160;
// The id of the first entry of kAvatarColors. Ids follow the table's order, so 303 is its third
// colour, and inserting an entry in the middle would shift the ids after it.
constexpr int kFirstAvatarColor = 301;

// clang-format off
constexpr engine::Color kAvatarColors[] = {
    {255, 255, 255}, {41, 51, 117}, {71, 72, 147}, {165, 154, 199}, {56, 127, 157}, {80, 172, 202},
    {173, 217, 232}, {88, 48, 77}, {129, 181, 84}, {167, 201, 123}, {206, 199, 78}, {245, 231, 92},
    {244, 238, 147}, {191, 91, 62}, {231, 130, 75}, {246, 199, 108}, {187, 60, 59}, {219, 76, 71},
    {233, 155, 104}, {146, 56, 104}, {192, 96, 157}, {203, 129, 173},
};

/// Sixteen hues, each from dark to light.
constexpr engine::Color kClanFlagColors[GameData::kClanFlagColorCount] = {
    {182, 28, 28}, {211, 47, 46}, {244, 66, 54}, {229, 115, 115}, {255, 205, 210},
    {74, 20, 140}, {122, 31, 162}, {156, 39, 179}, {185, 104, 199}, {225, 190, 232},
    {27, 35, 124}, {49, 62, 157}, {64, 81, 179}, {121, 134, 202}, {197, 200, 231},
    {5, 87, 155}, {10, 136, 207}, {13, 169, 243}, {74, 196, 247}, {178, 228, 251},
    {0, 75, 62}, {1, 119, 107}, {0, 150, 135}, {75, 180, 173}, {177, 222, 219},
    {51, 103, 32}, {102, 158, 60}, {142, 192, 70}, {173, 212, 131}, {221, 235, 200},
    {244, 125, 27}, {249, 191, 51}, {254, 233, 69}, {254, 240, 120}, {254, 249, 192},
    {229, 80, 5}, {245, 123, 11}, {254, 150, 14}, {254, 181, 79}, {254, 223, 178},
    {57, 38, 40}, {92, 63, 55}, {121, 84, 69}, {161, 134, 125}, {214, 203, 199},
    {141, 11, 81}, {194, 23, 93}, {234, 30, 99}, {241, 97, 146}, {249, 187, 208},
    {48, 27, 146}, {83, 45, 166}, {103, 59, 183}, {150, 117, 206}, {208, 196, 232},
    {18, 71, 159}, {29, 118, 209}, {37, 150, 241}, {100, 181, 244}, {186, 221, 249},
    {1, 95, 97}, {2, 150, 165}, {3, 187, 212}, {77, 207, 227}, {179, 234, 239},
    {26, 93, 33}, {55, 141, 62}, {74, 175, 82}, {127, 198, 131}, {199, 229, 202},
    {252, 111, 9}, {254, 158, 15}, {253, 192, 24}, {252, 213, 80}, {254, 235, 180},
    {32, 32, 32}, {96, 96, 96}, {116, 116, 116}, {187, 187, 187}, {237, 237, 237},
};
// clang-format on

} // namespace

const AvatarPart* GameData::getAvatarPart(int id) const
{
    return required(findBy(data_.avatarParts, &AvatarPart::id, id), kInvalidAvatarPart);
}

std::vector<AvatarPart> GameData::getAvatarParts(AVATAR_PART_TYPE type) const
{
    // Filters a copy, so the catalogue stays whole and the result remains usable after another
    // load. The parts keep their catalogue order.
    std::vector<AvatarPart> parts = data_.avatarParts;
    std::erase_if(parts, [&](const AvatarPart& part) { return part.type != type; });
    return parts;
}

std::string GameData::getAvatarPartTextureName(int id) const
{
    // Uses findBy directly so that one assertion covers both an unknown id and a colour, which has
    // no texture.
    const AvatarPart* part = findBy(data_.avatarParts, &AvatarPart::id, id);
    if (!part || part->type == AVATAR_PART_TYPE::COLOR) {
        nolv_assert(kInvalidAvatarPart);
        return "";
    }
    // The folder follows the type in the record, not the range of the id: a PATTERN with id 105
    // gives "ui/patterns/105.png", and the types left over go to the stickers.
    return (part->type == AVATAR_PART_TYPE::PATTERN ? "ui/patterns/" : "ui/stickers/") + std::to_string(id) + ".png";
}

engine::Color GameData::getAvatarColorValue(int id) const
{
    // The lower bound is tested first, so the subtraction cannot give a negative index. The 22
    // colours make 301 to 322 valid, whether or not the catalogue lists such a part.
    if (id >= kFirstAvatarColor && id - kFirstAvatarColor < std::ssize(kAvatarColors))
        return kAvatarColors[id - kFirstAvatarColor];
    nolv_assert("invalid avatar color id");
    return engine::colors::kBlack;
}

bool GameData::doesAvatarPatternHaveBackground(int id) const
{
    // Decided by the id alone, without a look at the catalogue. A pattern added outside these
    // ranges needs the constants changed.
    if (id >= kFirstPattern && id <= kLastPattern)
        return id <= kLastPatternWithBackground;
    nolv_assert(kInvalidAvatarPart);
    return false;
}

engine::Color GameData::getClanFlagColor(int index) const
{
    // Each hue takes five entries, so index 7 is the third shade of the second hue, {156, 39,
    // 179}. Stored indices depend on this order.
    if (index >= 0 && index < kClanFlagColorCount)
        return kClanFlagColors[index];
    nolv_assert("invalid clan flag color index");
    return engine::colors::kBlack;
}

std::string GameData::getClanFlagPatternPath(int index) const
{
    // Index 3 gives "ui/clan_menu_flag_patterns/3.png". The path is built for any index, without a
    // range test or assertion.
    return "ui/clan_menu_flag_patterns/" + std::to_string(index) + ".png";
}

} // namespace verdalune::data
