/*
 * Holds the player's coin, rainbow, gold, iron, stone, reputation and experience, and raises an
 * event for each change. The plain resources go through one template that updates the count and
 * then dispatches, while experience goes through changeXp, which also detects a new level and
 * hands out its rewards. Levels gained online are remembered until fetchWhatNewLevelsUnlocked asks
 * the server for what they opened. Rewards and corrections from the server use the same paths as
 * ordinary gains and costs.
 */
#include "gameplay/WorldState.h"

#include "core/AnalyticsWrapper.h"
#include "core/events/FarmStateEvents.h"
#include "core/events/ResourceEvents.h"
#include "gameplay/events/RewardEvents.h"
#include "gameplay/state/Helpers.h"
#include "net/ServerBridge.h"

namespace verdalune::gameplay {

using namespace state;

namespace {

/// Changes a core resource and raises its event, with the change if the event carries one.
template <class Event>
void change(unsigned& resource, std::int64_t delta)
{
    // The event carries what changeCount reports, not the delta that was asked for. It is raised
    // even for a delta of 0.
    const int made = changeCount(resource, delta);
    if constexpr (std::is_empty_v<Event>)
        dispatchEvent(Event{});
    else
        dispatchEvent(Event{made});
}

/// Widens first, so that an unsigned amount does not wrap.
std::int64_t minus(std::int64_t amount)
{
    // For 5 the result is -5, where negating a 32-bit unsigned 5 would give 4294967291 and turn a
    // cost into a huge gain.
    return -amount;
}

} // namespace

void WorldState::addCoin(unsigned amount)
{
    change<COIN_CHANGED>(data_.coin, amount);
}

void WorldState::spendCoin(unsigned amount)
{
    change<COIN_CHANGED>(data_.coin, minus(amount));
}

void WorldState::addRainbow(unsigned amount)
{
    change<RAINBOW_CHANGED>(data_.rainbow, amount);
}

void WorldState::spendRainbow(unsigned amount)
{
    change<RAINBOW_CHANGED>(data_.rainbow, minus(amount));
}

void WorldState::addGold(unsigned amount)
{
    change<GOLD_CHANGED>(data_.gold, amount);
}

void WorldState::spendGold(unsigned amount)
{
    change<GOLD_CHANGED>(data_.gold, minus(amount));
}

void WorldState::addIron(unsigned amount)
{
    change<IRON_CHANGED>(data_.iron, amount);
}

void WorldState::spendIron(unsigned amount)
{
    change<IRON_CHANGED>(data_.iron, minus(amount));
}

void WorldState::addStone(unsigned amount)
{
    change<STONE_CHANGED>(data_.stone, amount);
}

void WorldState::spendStone(unsigned amount)
{
    change<STONE_CHANGED>(data_.stone, minus(amount));
}

void WorldState::addReputation(unsigned amount)
{
    change<CREDIT_CHANGED>(data_.reputation, amount);
}

void WorldState::spendReputation(unsigned amount)
{
    change<CREDIT_CHANGED>(data_.reputation, minus(amount));
}

void WorldState::addGift(DAILY_QUEST_GIFT_TYPE type, int amount)
{
    // Each case returns, so exactly one resource changes; a type outside these cases changes
    // nothing and raises no event.
    switch (type) {
    case DAILY_QUEST_GIFT_TYPE::GOLD: return change<GOLD_CHANGED>(data_.gold, amount);
    case DAILY_QUEST_GIFT_TYPE::IRON: return change<IRON_CHANGED>(data_.iron, amount);
    case DAILY_QUEST_GIFT_TYPE::STONE: return change<STONE_CHANGED>(data_.stone, amount);
    case DAILY_QUEST_GIFT_TYPE::RAINBOW: return change<RAINBOW_CHANGED>(data_.rainbow, amount);
    case DAILY_QUEST_GIFT_TYPE::COIN: return change<COIN_CHANGED>(data_.coin, amount);
    case DAILY_QUEST_GIFT_TYPE::REPUTATION: return change<CREDIT_CHANGED>(data_.reputation, amount);
    }
}

bool WorldState::onDailyQuestRewardReceived(const DailyQuestRewardReceived& event)
{
    addGift(event.giftType, event.amount);
    return true;
}

bool WorldState::onGiftCodeRewardReceived(const GiftCodeRewardReceivedEvent& event)
{
    addGift(event.giftType, event.amount);
    return true;
}

bool WorldState::onMineRewardRecieved(const MineRewardRecieved& event)
{
    change<GOLD_CHANGED>(data_.gold, event.gold);
    change<STONE_CHANGED>(data_.stone, event.stone);
    change<IRON_CHANGED>(data_.iron, event.iron);

    // The server's amounts include the perk. Its share of each is only noted, for the reward animation.
    const int boost = static_cast<int>(getClanPerkCurrentValue(data::GD_PERK_TYPE::MINE_OUTPUT_BOOST));
    // The share cannot exceed what was received: with a boost of 3 and 2 gold, 2 is noted. The
    // shares add up over several rewards, and the counts above are not raised again.
    perkBonuses_.gold += std::min(boost, event.gold);
    perkBonuses_.iron += std::min(boost, event.iron);
    perkBonuses_.stone += std::min(boost, event.stone);

    if (event.gold > 0)
        AnalyticsWrapper::trackEvent("gold_source_mine");
    if (event.stone > 0)
        AnalyticsWrapper::trackEvent("stone_source_mine");
    if (event.iron > 0)
        AnalyticsWrapper::trackEvent("iron_source_mine");
    return true;
}

int WorldState::getLevel() const
{
    // Each threshold reached adds one level, and the first one missed ends the search, so the list
    // has to be ascending. With thresholds 10 and 30, 9 experience is level 1, 10 is level 2 and
    // 30 is level 3.
    int level = 1;
    for (const int threshold : catalogue().getLevelXps()) {
        if (data_.xp < static_cast<unsigned>(threshold))
            break;
        ++level;
    }
    return level;
}

void WorldState::AddXp(int amount)
{
    changeXp(amount, LevelReputation::GRANT);
}

void WorldState::changeXp(std::int64_t delta, LevelReputation reputation)
{
    // The level is derived from the experience, so it must be read before the count changes.
    const int oldLevel = getLevel();
    changeCount(data_.xp, delta);
    if (getLevel() > oldLevel) {
        // Rewards are granted before LEVEL_UP goes out, so its listeners find them in place. A
        // loss of experience only raises XP_CHANGED.
        rewardLevelUp(oldLevel, reputation);
        dispatchEvent(LEVEL_UP{});
    }
    dispatchEvent(XP_CHANGED{});
}

void WorldState::rewardLevelUp(int oldLevel, LevelReputation reputation)
{
    const int level = getLevel();
    if (!online())
        generateMissingQuestSlots(level);
    else if (!levelKnownToServer_)
        levelKnownToServer_ = oldLevel;

    for (const data::GdCrop& crop : catalogue().getCropsData()) {
        if (crop.requiredLevel == level)
            addResource(crop.id, 1);
    }
    // Crops above are given in either case; only the reputation depends on the caller, because a
    // correction from the server brings its own reputation difference.
    if (reputation == LevelReputation::GRANT) {
        change<CREDIT_CHANGED>(data_.reputation, orEmpty(catalogue().getLevelData(level)).rewardReputation);
        AnalyticsWrapper::trackEvent("reputation_source_level_up");
    }
}

void WorldState::fetchWhatNewLevelsUnlocked()
{
    if (!levelKnownToServer_)
        return;
    // Emptied as it is read, so a second call without a new level sends no requests.
    const int oldLevel = *std::exchange(levelKnownToServer_, std::nullopt);
    const int level = getLevel();
    if (level >= catalogue().getCurrentQuestMinLevel())
        requestCurrentQuests();

    const int marketLevel = catalogue().getMarketData().minLevel;
    // Asked for only when the level was crossed: with a market level of 7, going from 6 to 8
    // requests it, going from 7 to 8 does not.
    if (oldLevel < marketLevel && level >= marketLevel)
        net::ServerBridge::getInstance().getOwnMarket(std::bind_front(&WorldState::setOwnMarket, this));
}

PlayerCoreResourcesRecord WorldState::getCurrentCoreResourcesState() const
{
    // Golden eggs belong to the clan's record, so without a clan they count as 0.
    return {.xp = static_cast<int>(data_.xp),
            .coin = static_cast<int>(data_.coin),
            .rainbow = static_cast<int>(data_.rainbow),
            .gold = static_cast<int>(data_.gold),
            .iron = static_cast<int>(data_.iron),
            .stone = static_cast<int>(data_.stone),
            .reputation = static_cast<int>(data_.reputation),
            .goldenEgg = hasClan() ? getClanData().goldenEggs : 0};
}

// Subtracts each difference, so 5 coins in the record lower the count by 5 and -5 raise it by 5.
// Reputation has its own entry, hence ALREADY_COUNTED: a level gained here must not grant it a
// second time.
void WorldState::applyClientServerCoreResourceDiff(PlayerCoreResourcesRecord diff)
{
    changeXp(minus(diff.xp), LevelReputation::ALREADY_COUNTED);
    change<COIN_CHANGED>(data_.coin, minus(diff.coin));
    change<RAINBOW_CHANGED>(data_.rainbow, minus(diff.rainbow));
    change<GOLD_CHANGED>(data_.gold, minus(diff.gold));
    change<STONE_CHANGED>(data_.stone, minus(diff.stone));
    change<IRON_CHANGED>(data_.iron, minus(diff.iron));
    change<CREDIT_CHANGED>(data_.reputation, minus(diff.reputation));
}

void WorldState::setPlayerName(std::string name)
{
    data_.playerName = std::move(name);
    dispatchEvent(PLAYER_NAME_CHANGED{});
}

void WorldState::setSpecialty(const std::string& productId)
{
    // Setting the same product again raises no event.
    if (productId == data_.specialty)
        return;
    data_.specialty = productId;
    dispatchEvent(specialtyChangedEvent{productId});
}

} // namespace verdalune::gameplay
