// The operations on the clan's quest, its factory and donations.

#include "gameplay/operations/OperationFrame.h"

namespace verdalune::gameplay {

using namespace rules;
using core::events::gameplay_messages::DonationHandled;
using enum data::GD_PERK_TYPE;

bool Gameplay::startClanQuest()
{
    // The quest is entered into the world by the callback, and the clock is read there too. If the
    // callback runs at 1000 and the quest time is 600, the quest ends at 1600, however long the
    // request took.
    server().generateClanQuest([] { world().clanQuestStarted(now() + catalogue().getClanQuestTime()); }, kIgnore);
    return true;
}

bool Gameplay::submitClanQuest()
{
    const MECHANIC_CHECK_RESULT result = checks().checkSubmitClanQuest();
    expectValid(result);
    // Without a quest there is nothing to hand in, so neither the world nor the server is touched.
    if (result == MECHANIC_CHECK_RESULT::NO_CLAN_QUEST)
        return true;
    // A copy, so that items and rewards stay the same while handing in changes the world.
    const ClanQuest quest = world().getClanQuest();
    // Takes the products and gives the rewards in one step, with the clan's two perks applied.
    // What was really consumed comes back and is what the server is told.
    const HandedInQuest handedIn = handIn(linesOf(quest.items), quest.xpReward, quest.coinReward,
                                          QuestPerks{CLAN_QUEST_XP_BOOST, CLAN_QUEST_COIN_BOOST});
    world().ownClanQuestSubmitted();
    if (online())
        server().submitClanQuest(handedIn.consumed);
    return true;
}

bool Gameplay::claimClanQuestEgg()
{
    const float bonus = world().getClanPerkCurrentValue(CLAN_QUEST_GOLDEN_EGG_BONUS);
    // Uses the member count from the start of the quest, so members who joined or left since do
    // not alter the reward.
    const int reward = catalogue().getclanQuestRewardGodenEgg(world().getClanData().memberCountAtQuestStart);
    notePerkBonus(&PerkResourceModifactionRecord::goldenEgg, bonus);
    // The bonus is an amount added to the reward, not a factor, and the cast drops the fraction:
    // 10 with a bonus of 2.5 gives 12.
    world().claimGoldenEgg(static_cast<int>(static_cast<float>(reward) + bonus));
    world().clanQuestCoolDown();
    if (online())
        server().claimClanQuest();
    return true;
}

bool Gameplay::claimClanFactroyProduct()
{
    expectValid(checks().checkClaimClanFactroyProduct());
    const data::GdClanProduct* product = ownClanProduct();
    if (!product)
        return true;
    // The unit carries the clan's level as its own. It is a single one, which matches the one free
    // place that the check asks for.
    world().addProductToReceivedProducts(product->id, world().getClanLevel(), 1);
    // The next product is timed from this claim, not from when the last one was finished, so a
    // late claim delays it.
    world().setClanFactroyStartTime(now());
    if (online())
        server().claimClanFactroyProduct();
    return true;
}

bool Gameplay::sendDonationRequest(const std::string& message)
{
    // The request appears in the local world at once with all its slots free, whether or not the
    // server can be reached.
    world().addRequestDonation({.playerId = static_cast<int>(server().getPlayerId()),
                                .role = world().getRoleInClan(),
                                .message = message,
                                .time = now(),
                                .freeSlotCount = kDonationSlots});
    if (online())
        server().requestDonation(message);
    return true;
}

// A copy: taking the product refills the picker, which drops the choice that owns the caller's id.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool Gameplay::donateProduct(std::string productId, int level, bool fromReceived, int receiverId)
{
    // The unit leaves the stock before the events are raised, so listeners already see the reduced
    // stock.
    world().removeProductForDonation(productId, fromReceived, level);
    dispatchEvent(DONATED_PRODUCT{});
    dispatchEvent(DAILY_MISSION_ACCOMPLISHED{data::daily_missions::kDonateProduct});
    if (online())
        server().donate(receiverId, productId, world().getClanId(), level);
    return true;
}

bool Gameplay::handleDonation(int slotId, const std::string& productId, int level, bool accept)
{
    if (accept) {
        if (checks().checkClaimDonation() != MECHANIC_CHECK_RESULT::VALID)
            nolv_assert("storage is full");
        // The product is stored and the slot claimed before the event, the reverse of the order
        // used for a refusal.
        world().addProductToReceivedProducts(productId, level, 1);
        world().claimDonationSlot(slotId);
        dispatchEvent(DonationHandled{slotId, true});
    } else {
        // Listeners look the slot up, so they hear of it while it is still there.
        dispatchEvent(DonationHandled{slotId, false});
        world().discardDonationSlot(slotId);
        world().deleteDonationSlot(slotId);
    }
    if (online())
        server().claimDonation(slotId, accept);
    return true;
}

bool Gameplay::skipDonationCoolDownTime(bool useVideoAd)
{
    // If the wait has run out by itself, the method ends here, and neither rainbow is spent nor
    // the server told.
    if (isDonationCooldownOver())
        return true;
    expectValid(waivedByAdvert(checks().checkSkipDonation(), useVideoAd));
    // An advert takes the place of the payment. Otherwise the price is read before the cool-down
    // is ended, as it belongs to the wait that is still running.
    if (!useVideoAd)
        world().spendRainbow(world().getSkipDonationCooldownRainbowPrice());
    world().skipDonationCooldown();
    // The server learns which way was used, since only one of them costs rainbow.
    if (online())
        server().skipDonationCoolDown(useVideoAd);
    return true;
}

} // namespace verdalune::gameplay
