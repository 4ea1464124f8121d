/*
 * Fills the player's quest slots with random quests and keeps the story and daily quests. A
 * generated quest picks a few unlocked products, raises their counts until an XP budget is met,
 * and then draws its rewards from the XP reached. Slots can also be replaced as a whole by the
 * server's answer. Story, daily, clan and slot quests share one test of whether the player holds
 * the items.
 */
#include "gameplay/WorldState.h"

#include "core/events/QuestStateEvents.h"
#include "engine/base/Random.h"
#include "gameplay/SkipPrice.h"
#include "gameplay/state/Helpers.h"
#include "net/ServerBridge.h"

namespace verdalune::gameplay {

using namespace state;

namespace {

constexpr int kMostQuestItems = 4;
constexpr double kLeastRewardFactor = 3.5;
constexpr float kRewardSpread = 0.25F;

int randomIndex(std::ptrdiff_t size)
{
    return engine::random::between(0, static_cast<int>(size) - 1);
}

/// One unit each of a few products that are worth something, but less than the budget.
std::vector<QuestItem> pickItems(std::vector<std::string> products, int xpBudget)
{
    // Each product is swapped with one at or before its place, which shuffles the list evenly. The
    // list is a by-value copy, so the caller's order is untouched.
    for (int i = 1; i < std::ssize(products); ++i)
        std::swap(products[i], products[randomIndex(i + 1)]);
    // This is an upper limit; the quest gets fewer items when not enough products pass the XP test
    // below.
    const int wanted = engine::random::between(1, std::min(static_cast<int>(products.size()), kMostQuestItems));

    std::vector<QuestItem> items;
    for (const std::string& product : products) {
        const int xp = catalogue().getProductRewardXp(product);
        if (xp > 0 && xp < xpBudget && std::ssize(items) < wanted)
            items.push_back({product, 1});
    }
    return items;
}

/// Both rewards lie within a quarter of the same base, on opposite sides of it.
void drawRewards(CurrentQuest& quest, int productXp)
{
    // With a productXp of 100 and a draw of 0.5 the base is 400. A second draw of 0.4 gives a
    // spread of 400 * 0.1 = 40, so the rewards become 360 and 440. Whichever reward is raised, the
    // other falls by the same amount.
    const auto base = static_cast<float>(static_cast<int>(productXp * (engine::random::real() + kLeastRewardFactor)));
    const float spread = base * (engine::random::real() * kRewardSpread);
    const float towardCoin = engine::random::real() > 0.5F ? spread : -spread;
    quest.xpReward = static_cast<int>(base - towardCoin);
    quest.coinReward = static_cast<int>(base + towardCoin);
}

template <class Item>
bool holdsAll(const WorldState& world, const std::vector<Item>& items)
{
    // A quest without items counts as fulfilled, since all_of is true for an empty list.
    return std::all_of(items.begin(), items.end(), [&](const Item& item) {
        return world.getResourceCount(item.productId, PRODUCT_COUNTING_METHOD::WITH_RECEIVED) >= item.count;
    });
}

} // namespace

int WorldState::getCurrentQuestSlotCount() const
{
    return static_cast<int>(data_.questSlots.size());
}

QuestSlot WorldState::getCurrentQuestSlot(int slot) const
{
    if (const QuestSlot* found = findBy(data_.questSlots, &QuestSlot::slot, slot))
        return *found;
    nolv_assert("invalid current quest slot");
    return {};
}

// The content replaces the whole record, including the number it is found by, so content.slot must
// equal slot or later lookups will miss it.
void WorldState::SetCurrentQuestSlot(int slot, QuestSlot content)
{
    QuestSlot* found = findBy(data_.questSlots, &QuestSlot::slot, slot);
    if (!found)
        return nolv_assert("invalid current quest slot");
    *found = std::move(content);
    dispatchEvent(CurrentQuestSlotQuestChangedEvent{slot});
}

void WorldState::renewCurrentQuestSlot(int slot, bool startCooldown)
{
    // Zero stands for no cooldown, as in generateMissingQuestSlots.
    const int cooldownStart = startCooldown ? static_cast<int>(now() - 1) : 0;
    SetCurrentQuestSlot(slot, {slot, generateCurrentQuest(kQuestXpBudget), cooldownStart});
}

void WorldState::skipQuestCooldownTime(int slot)
{
    QuestSlot* found = findBy(data_.questSlots, &QuestSlot::slot, slot);
    if (!found)
        return nolv_assert("invalid quest slot");
    // The quest in the slot stays as it is and no event is sent, so the caller has to refresh what
    // it shows.
    found->cooldownStartTime = startOfFinishedWait(catalogue().getCurrentQuestSlotCoolDownTime());
}

int WorldState::getCurrentQuestCooldownRainbowSkip(int slot) const
{
    const int duration = catalogue().getCurrentQuestSlotCoolDownTime();
    const std::int64_t end = endOf(getCurrentQuestSlot(slot).cooldownStartTime, duration);
    return skipPrice(end - now(), duration, catalogue().getCurrentQuestSlotCooldownSkipRainbow());
}

CurrentQuest WorldState::generateCurrentQuest(int xpBudget) const
{
    CurrentQuest quest{pickItems(getUnlockedProducts(), xpBudget)};
    // Returned without rewards; the loop below would otherwise pick from an empty list.
    if (quest.items.empty())
        return quest;

    int productXp = 0;
    for (const QuestItem& item : quest.items)
        productXp += catalogue().getProductRewardXp(item.productId);
    // The loop ends because pickItems admits only products with positive XP. The budget may be
    // overshot: with a budget of 100 and items worth 30 and 20, a total of 90 can go to 120.
    while (productXp < xpBudget) {
        QuestItem& item = quest.items[randomIndex(std::ssize(quest.items))];
        ++item.count;
        productXp += catalogue().getProductRewardXp(item.productId);
    }
    drawRewards(quest, productXp);
    return quest;
}

void WorldState::generateMissingQuestSlots(int level)
{
    // The current count becomes the new slot's number, so numbering starts at 0. Existing slots
    // are kept, even if there are more than the level grants.
    while (getCurrentQuestSlotCount() < catalogue().getNumberOfQuestSlotsForLevel(level))
        data_.questSlots.push_back({getCurrentQuestSlotCount(), generateCurrentQuest(kQuestXpBudget), 0});
}

void WorldState::requestCurrentQuests()
{
    // The callback holds this, so the WorldState must still exist when the answer arrives. The
    // answer replaces the whole list, including locally generated slots.
    net::ServerBridge::getInstance().getCurrentQuests([this](const std::vector<QuestSlot>& slots) {
        data_.questSlots = slots;
        dispatchEvent(CURRENT_QUESTS_CHANGED{});
    });
}

bool WorldState::isQuestFulfilled(const CurrentQuest& quest) const
{
    return holdsAll(*this, quest.items);
}

bool WorldState::isQuestFulfilled(const data::StoryQuest& quest) const
{
    return holdsAll(*this, quest.items);
}

bool WorldState::isQuestFulfilled(const DailyQuest& quest) const
{
    return holdsAll(*this, quest.items);
}

bool WorldState::isClanQuestFullfilled() const
{
    return holdsAll(*this, getClanQuest().items);
}

const data::StoryQuest* WorldState::getCurrentStoryQuest() const
{
    // Offline there is no current story quest, even though the stored id is kept.
    if (!online() || data_.storyQuestId == kNoStoryQuest)
        return nullptr;
    return catalogue().getStoryQuest(data_.storyQuestId);
}

void WorldState::setCurrentStoryQuestById(int id)
{
    data_.storyQuestId = id;
    // Clearing the quest with kNoStoryQuest sends no event.
    if (id != kNoStoryQuest)
        dispatchEvent(StoryQuestStartedEvent{id});
}

void WorldState::setDailyQuest(DailyQuest quest)
{
    data_.dailyQuest = std::move(quest);
    dispatchEvent(DAILY_QUEST_CHANGED{});
}

void WorldState::updateDailyQuestFromServer()
{
    // Below the minimum level nothing is requested and the stored daily quest stays as it was.
    if (getLevel() >= catalogue().getDailyQuestMinLevel())
        net::ServerBridge::getInstance().getDailyQuest(std::bind_front(&WorldState::setDailyQuest, this));
}

} // namespace verdalune::gameplay
