/*
 * Maps a gift type to its picture and resource through a table.
 */
#include "display/ui/kit/Gifts.h"

namespace verdalune::display::ui::kit {

GiftLook lookOfGift(records::DAILY_QUEST_GIFT_TYPE type)
{
    using enum records::CORE_RESOURCE_TYPE;
    // Looked up by position, so the entries must keep the order of the enum's values.
    static constexpr GiftLook kLooks[] = {
        {"ui/storage_menu/gold.png", GOLD},   {"ui/storage_menu/iron.png", IRON},
        {"ui/storage_menu/stone.png", STONE}, {"ui/achievement_reward_rainbow.png", RAINBOW},
        {"ui/storage_menu/coin.png", COIN},   {"ui/storage_menu/rep.png", REPUTATION},
    };
    // A negative value would become a huge index, so one bound check covers both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kLooks) ? kLooks[index] : GiftLook{kLooks[0].picture, XP};
}

} // namespace verdalune::display::ui::kit
