// The lookups of levels, mines, quests, achievements, rewards and clans.

#include "data/GameData.h"

#include "data/Search.h"
#include "data/StringsData.h"
#include "utils/StringUtils.h"

#include <array>

namespace verdalune::data {
namespace {

// The complaint shared by the lookups that hand it to required() after placeOf;
// getAchievementDescription asserts a wording of its own.
constexpr const char* kInvalidAchievement = "invalid achievement id";

/// In the order of ACHIEVEMENT_TYPE, from 1.
constexpr std::array<const char*, kAchievementTypeCount> kAchievementNames{"crop_generated",
                                                                           "market_sales",
                                                                           "market_sales_in_one_day",
                                                                           "daily_quest_submited",
                                                                           "continuous_daily_quest_submited",
                                                                           "participation_global_quest",
                                                                           "donation",
                                                                           "revive_other_farms",
                                                                           "xp_gained",
                                                                           "coin_gained",
                                                                           "silo_level",
                                                                           "stock_level",
                                                                           "factory_count",
                                                                           "decoration_count",
                                                                           "friend_count",
                                                                           "clan_joined",
                                                                           "product_expertise",
                                                                           "player_level",
                                                                           "gift_boxes_opened",
                                                                           "current_quest_submited",
                                                                           "factory_product_generated",
                                                                           "fruit_generated",
                                                                           "livestock_product_generated",
                                                                           "tree_bought",
                                                                           "animal_bought",
                                                                           "field_extentions_unlocked",
                                                                           "reputation_gained"};

// Finds the first level above the request and steps back one, so a level without a record of its
// own takes the nearest lower one. With records for 1, 2 and 5, a request for 4 stops at 5 and
// gives 2, and a request for 9 gives 5. The record is returned by value, so a failed lookup can
// still answer with zeros.
PerLevelData levelAtOrBelow(const std::map<int, PerLevelData>& levels, int level)
{
    const auto above = levels.upper_bound(level);
    // begin() here means that the map is empty or starts above the request. There is then nothing
    // to step back to, and std::prev would be undefined.
    if (above != levels.begin())
        return std::prev(above)->second;
    nolv_assert("invalid level");
    return {};
}

// Compares the level fields, so the list need not be sorted. The empty case is split off because
// std::ranges::max needs at least one element.
int highestLevel(const std::vector<StorgaSiloLevelsData>& levels)
{
    return levels.empty() ? 0 : std::ranges::max(levels, {}, &StorgaSiloLevelsData::level).level;
}

// An achievement together with one of its levels. Both pointers are set or both are null, so
// testing one is enough. They point into the vectors that were searched and last only while those
// stay unchanged.
struct AchievementPlace
{
    const GdAchievement* achievement = nullptr;
    const GdAchievementLevel* level = nullptr;
};

// Searches the levels of each achievement in turn and stops at the first match. A level id is
// therefore expected to be unique across all achievements, not just within one.
AchievementPlace placeOf(const std::vector<GdAchievement>& achievements, int levelId)
{
    for (const GdAchievement& achievement : achievements) {
        if (const GdAchievementLevel* level = findBy(achievement.levels, &GdAchievementLevel::id, levelId))
            return {&achievement, level};
    }
    return {};
}

} // namespace

// Needs an exact match, unlike the cap and quest slot lookups, which fall back to a lower level. A
// missing level asserts and gives null.
const PerLevelData* GameData::getLevelData(int level) const
{
    const auto found = data_.levels.find(level);
    return required(found == data_.levels.end() ? nullptr : &found->second, "invalid level");
}

// Goes through levelAtOrBelow, so a player above the last listed level keeps that level's cap. The
// factory cap and the quest slots work the same way.
int GameData::getGardenCapForLevel(int level) const
{
    return levelAtOrBelow(data_.levels, level).gardenCap;
}

int GameData::getFacoryCapForLevel(int level) const
{
    return levelAtOrBelow(data_.levels, level).factoryCap;
}

int GameData::getNumberOfQuestSlotsForLevel(int level) const
{
    return levelAtOrBelow(data_.levels, level).questSlots;
}

// Here the level is that of the storage itself and must match exactly. An unlisted one asserts in
// getStorageLevelData and counts as a capacity of 0.
int GameData::GetStorageCapForLevel(int level) const
{
    const StorgaSiloLevelsData* storage = getStorageLevelData(level);
    return storage ? storage->capacity : 0;
}

int GameData::GetSiloCapForLevel(int level) const
{
    const StorgaSiloLevelsData* silo = getSiloLevelData(level);
    return silo ? silo->capacity : 0;
}

const StorgaSiloLevelsData* GameData::getStorageLevelData(int level) const
{
    return required(findBy(data_.storageLevels, &StorgaSiloLevelsData::level, level), "invalid storage level");
}

const StorgaSiloLevelsData* GameData::getSiloLevelData(int level) const
{
    return required(findBy(data_.siloLevels, &StorgaSiloLevelsData::level, level), "invalid silo level");
}

// Gives 0 when no storage levels are loaded; the silo counterpart does the same.
int GameData::getStorageMaxLevel() const
{
    return highestLevel(data_.storageLevels);
}

int GameData::getSiloMaxLevel() const
{
    return highestLevel(data_.siloLevels);
}

// Matches the record's index field, which starts at 1, and not the position in the list.
const FieldExtentionPriceData* GameData::getNthExtentionPriceData(int n) const
{
    return required(findBy(data_.fieldExtentionPrices, &FieldExtentionPriceData::index, n), "invalid extention number");
}

const MinePlan* GameData::getMinePlan(int id) const
{
    return required(findBy(data_.minePlans, &MinePlan::id, id), "invalid plan id");
}

const StoryQuest* GameData::getStoryQuest(int id) const
{
    return required(findBy(data_.storyQuests, &StoryQuest::id, id), "Invalid story quest requested");
}

// Returns a copy, so the result outlives changes to the catalogue. An unknown id asserts and gives
// a default level, whose id is 0.
GdAchievementLevel GameData::getAchievement(int levelId) const
{
    const GdAchievementLevel* level = required(placeOf(data_.achievements, levelId).level, kInvalidAchievement);
    return level ? *level : GdAchievementLevel{};
}

// The type belongs to the achievement and not to its level, so the owner found by placeOf is
// asked. ACHIEVEMENT_TYPE::none stands for an unknown id.
ACHIEVEMENT_TYPE GameData::getAchievementType(int levelId) const
{
    const GdAchievement* owner = required(placeOf(data_.achievements, levelId).achievement, kInvalidAchievement);
    return owner ? owner->type : ACHIEVEMENT_TYPE::none;
}

// The last level answers with its own id, which lets a caller recognise the end. With level ids
// 11, 12 and 13, an argument of 11 gives 12 and 13 gives 13. An unknown id asserts and gives 0.
int GameData::getNextLevelAchievemnetId(int levelId) const
{
    const auto [achievement, level] = placeOf(data_.achievements, levelId);
    // Testing the level also covers the achievement, which is dereferenced below, because placeOf
    // sets both or neither.
    if (!required(level, kInvalidAchievement))
        return 0;
    // Compares addresses, which works because placeOf points at the element inside this very
    // vector and not at a copy. For the same reason std::next on the pointer reaches the following
    // level.
    return level == &achievement->levels.back() ? levelId : std::next(level)->id;
}

// Builds a text id from the achievement's type and fills the level's target into the text found
// under it.
std::string GameData::getAchievementDescription(int levelId) const
{
    const auto [achievement, level] = placeOf(data_.achievements, levelId);
    const int type = achievement ? static_cast<int>(achievement->type) : 0;
    // An id that was not found and an achievement of type none both arrive here as 0. Past this
    // check the type is 1 to 27, so the index below is 0 to 26 and the level pointer is set.
    if (type < 1 || type > kAchievementTypeCount) {
        nolv_assert("invlaid achievement id");
        return "";
    }
    // The names start at index 0 and the types at 1. Type 11, silo_level, reads index 10 and gives
    // "achievement_desc_silo_level".
    const std::string textId = std::string("achievement_desc_") + kAchievementNames[type - 1];
    // The text itself is the format and the target its single argument, so a placeholder in it
    // must suit an int.
    return utils::StringUtils::stringFormat(StringsData::getInstance().getString(textId), level->targetValue);
}

// Does not assert: an unknown id quietly gives a default mission, so callers must be ready for
// one.
GdDailyMission GameData::getDailyMission(int id) const
{
    const GdDailyMission* mission = findBy(data_.dailyMissions, &GdDailyMission::id, id);
    return mission ? *mission : GdDailyMission{};
}

// Gives the id of a text, not the text itself. An unlisted kind gives an empty string without an
// assertion.
std::string GameData::getDailyMissionText(int kind) const
{
    switch (kind) {
    case daily_missions::kHarvestCrop: return "daily_mission_harvest_crops_text";
    case daily_missions::kSubmitCurrentQuest: return "daily_mission_current_quest_text";
    case daily_missions::kDonateProduct: return "daily_mission_donate_product_text";
    case daily_missions::kReviveOtherFarm: return "daily_mission_revive_others_text";
    case daily_missions::kCollectFactoryProduct: return "daily_mission_factory_product_text";
    case daily_missions::kBuyFromMarket: return "daily_mission_shop_market_text";
    default: return "";
    }
}

const CoreResourceRainbowPrice* GameData::getCoreResourceRainbowPriceRecord(TO_BUY_CORE_RESOURCE_TYPE resource) const
{
    return required(findBy(data_.rainbowPrices, &CoreResourceRainbowPrice::resource, resource), "no record found");
}

// The loop does not stop at the first match, so the last reward within reach wins and the list
// must ascend by member count. With 10 eggs from 5 members and 25 from 10, a clan of 12 gets 25
// and a clan of 4 gets 0.
int GameData::getclanQuestRewardGodenEgg(int memberCount) const
{
    int goldenEggs = 0;
    for (const ClanQuestGoldenEggReward& reward : data_.clanQuestGoldenEggs) {
        if (reward.memberCount <= memberCount)
            goldenEggs = reward.goldenEggs;
    }
    return goldenEggs;
}

// The level is the number of thresholds reached, which requires them in ascending order. With
// thresholds 0, 100 and 300, 99 eggs give level 1 and 100 give level 2, since a threshold that is
// met exactly counts.
int GameData::getClanLevelByGoldenEgg(int goldenEggs) const
{
    const std::vector<int>& thresholds = data_.clanLevelGoldenEggs;
    const auto outOfReach = std::ranges::find_if(thresholds, [&](int threshold) { return threshold > goldenEggs; });
    // When every threshold is reached the search ends at end(), and the distance is the size of
    // the list, the highest level.
    return static_cast<int>(outOfReach - thresholds.begin());
}

} // namespace verdalune::data
