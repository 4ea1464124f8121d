/*
 * Holds the steps shared by the operations: asserting on a check, charging a cost, crediting a
 * collected product and paying a quest's rewards. Product experience is built here too:
 * outcomeXpOf() turns consumed ingredients into an amount, collect() hands it to
 * productProduced(), and productLevelFunction() turns a total into a level. The functions act on
 * the shared world and catalogue and do not contact the server, which is left to the calling
 * operation.
 */
#include "gameplay/operations/OperationFrame.h"

#include "core/AnalyticsWrapper.h"

namespace verdalune::gameplay {

using namespace rules;

Gameplay& Gameplay::getInstance()
{
    static Gameplay instance;
    return instance;
}

// Only the specialty gains experience, and each gain costs the other unlocked products a fixed
// rate. With a rate of 0.5 and an amount of 2, a specialty at 10 rises to 12 while another product
// at 4 drops to 3.5.
void Gameplay::productProduced(const std::string& productId, int amount)
{
    if (productId != world().getSpecialty())
        return;
    world().setProductXp(productId, world().getProductXp(productId) + static_cast<float>(amount));
    for (const std::string& other : world().getUnlockedProducts()) {
        if (other != productId)
            world().setProductXp(other, world().getProductXp(other) - catalogue().getProductXpReductionRate());
    }
}

// The level is 1 plus the number of thresholds strictly exceeded. With thresholds 10 and 50, an
// experience of 50 gives level 2 and 51 gives level 3.
int Gameplay::productLevelFunction(float xp) const
{
    if (xp == 0)
        return 1;
    const auto isPassed = [xp](int threshold) { return xp > static_cast<float>(threshold); };
    return 1 + static_cast<int>(std::ranges::count_if(catalogue().getProductLevelXps(), isPassed));
}

namespace rules {

void track(const std::string& analyticsEvent)
{
    AnalyticsWrapper::trackEvent(analyticsEvent);
}

bool expectValid(MECHANIC_CHECK_RESULT result, const char* file, const char* operation, int line)
{
    if (result != MECHANIC_CHECK_RESULT::VALID)
        nolv_assert(std::string("invalid ") + operation + " mechanic invocation", file, operation, line);
    return result == MECHANIC_CHECK_RESULT::VALID;
}

MECHANIC_CHECK_RESULT waivedByAdvert(MECHANIC_CHECK_RESULT result, bool useVideoAd)
{
    // An advert lifts only the lack of rainbow; any other refusal passes through unchanged.
    return useVideoAd && result == MECHANIC_CHECK_RESULT::RAINBOW_NEEDED ? MECHANIC_CHECK_RESULT::VALID : result;
}

bool endsAnyway(std::int64_t endTime)
{
    // Also true for a wait that is already over, as the difference is then negative. With a
    // minimum of 5, an end 3 away is not worth a skip, while one 6 away is.
    return endTime - now() <= core::Config::getInstance().minimumSkippableTime;
}

// Charges without looking at the balances, so the operation's check has to come first.
void pay(const Cost& cost)
{
    world().spendCoin(cost.coin);
    world().spendGold(cost.gold);
    world().spendIron(cost.iron);
    world().spendReputation(cost.reputation);
    world().spendStone(cost.stone);
}

int outcomeXpOf(const ConsumedProductsRecord& consumed)
{
    return world().getLevelAvg(consumed) + kBaseOutcomeXp;
}

void collect(const std::string& productId, int count, int rewardXp, int outcomeXp)
{
    world().addResource(productId, count);
    world().AddXp(rewardXp);
    Gameplay::getInstance().productProduced(productId, outcomeXp);
}

void notePerkBonus(int PerkResourceModifactionRecord::*counter, float bonus)
{
    int& shown = world().getPerkResourceModifactionRecordForModifaction().*counter;
    // The sum is cut to a whole number on each call, so fractions do not build up: 3 plus 2.75 is
    // stored as 5.
    shown = static_cast<int>(static_cast<float>(shown) + bonus);
}

HandedInQuest handIn(const std::vector<Resource>& items, int xpReward, int coinReward, std::optional<QuestPerks> perks)
{
    // The server computes the same in single precision, in this order.
    const ConsumedProductsRecord consumed = world().removeHigherLevelProducts(items);
    const int level = world().getLevelAvg(consumed);
    // Level 1 leaves the rewards as they are, and higher levels add a tenth each: level 5 gives
    // 1.5.
    const float multiplier = level > 1 ? static_cast<float>(level) / 10 + 1 : 1;
    const auto xp = static_cast<float>(xpReward);
    const auto coin = static_cast<float>(coinReward);
    // The perk is a percentage of the plain reward and is not raised by the multiplier. For a
    // reward of 100 at level 5 with a perk of 50, the bonus is 50 and the total 50 + 150 = 200.
    const float xpBonus = perks ? world().getClanPerkCurrentValue(perks->xp) / 100 * xp : 0;
    const float coinBonus = perks ? world().getClanPerkCurrentValue(perks->coin) / 100 * coin : 0;

    notePerkBonus(&PerkResourceModifactionRecord::xp, xpBonus);
    notePerkBonus(&PerkResourceModifactionRecord::coin, coinBonus);
    world().addCoin(static_cast<unsigned>(coinBonus + coin * multiplier));
    world().AddXp(static_cast<int>(xpBonus + xp * multiplier));
    return {consumed, multiplier > 1};
}

} // namespace rules
} // namespace verdalune::gameplay
