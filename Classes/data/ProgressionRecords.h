#pragma once

// The catalogue's records of levels, land, mines, quests, achievements and avatars. Times are in seconds.

#include <string>
#include <vector>

namespace verdalune::data {

struct PerLevelData
{
    int level = 0;
    int gardenCap = 0;
    int rewardReputation = 0;
    int factoryCap = 0;
    int questSlots = 0;
};

/// One level of the storage or the silo, with the cost of upgrading to it.
struct StorgaSiloLevelsData
{
    int level = 0;
    int capacity = 0;
    int requiredGold = 0;
    int requiredIron = 0;
    int requiredStone = 0;
    int requiredCoin = 0;
    int requiredReputation = 0;
};

struct FieldExtentionPriceData
{
    int index = 0; ///< 1 for the first extension bought.
    int reputation = 0;
    int coin = 0;
    int stone = 0;
    int iron = 0;
    int gold = 0;
};

struct MinePlan
{
    int id = 0;
    int requiredLevel = 0;
    int coinCost = 0;
    int rainbowSkipPrice = 0; ///< For a whole run.
    int duration = 0;
    float stoneShare = 0; ///< Fractions of the output, 0 to 1.
    float ironShare = 0;
    float goldShare = 0;
    bool active = true;
};

struct StoryQuestItem
{
    std::string productId;
    int count = 0;
};

struct StoryQuestDialog
{
    std::string character;
    std::string text;
    bool flip = false;
};

struct StoryQuest
{
    int id = 0;
    int coinReward = 0;
    int xpReward = 0;
    std::vector<StoryQuestItem> items;
    std::vector<StoryQuestDialog> dialogues;
};

/// The counter that an achievement measures. The names are also the ends of the ids of their descriptions.
enum class ACHIEVEMENT_TYPE
{
    none,
    crop_generated,
    market_sales,
    market_sales_in_one_day,
    daily_quest_submited,
    continuous_daily_quest_submited,
    participation_global_quest,
    donation,
    revive_other_farms,
    xp_gained,
    coin_gained,
    silo_level,
    stock_level,
    factory_count,
    decoration_count,
    friend_count,
    clan_joined,
    product_expertise,
    player_level,
    gift_boxes_opened,
    current_quest_submited,
    factory_product_generated,
    fruit_generated,
    livestock_product_generated,
    tree_bought,
    animal_bought,
    field_extentions_unlocked,
    reputation_gained,
};

inline constexpr int kAchievementTypeCount = static_cast<int>(ACHIEVEMENT_TYPE::reputation_gained);
inline constexpr int kNoAvatarPart = -1;

struct GdAchievementLevel
{
    int id = 0;
    int levelNumber = 0; ///< 1 for the smallest target.
    int targetValue = 0;
    int rainbowReward = 0;
    int avatarPartId = 0; ///< A further reward, or kNoAvatarPart.
};

struct GdAchievement
{
    ACHIEVEMENT_TYPE type = ACHIEVEMENT_TYPE::none;
    std::vector<GdAchievementLevel> levels; ///< Ascending by target.
};

enum class AVATAR_PART_TYPE
{
    PATTERN,
    STICKER,
    COLOR
};

enum class AvatarObtainKind
{
    FREE,
    NOT_FOR_SALE,
    RAINBOW
};

struct AvatarPart
{
    int id = 0;
    AVATAR_PART_TYPE type = AVATAR_PART_TYPE::PATTERN;
    AvatarObtainKind obtainKind = AvatarObtainKind::FREE;
    int price = 0; ///< In rainbow.
};

} // namespace verdalune::data
