/*
 * Manages the clan's donation requests and their slots, and prices the skipping of the player's
 * own request cooldown. A request is found either by its player or by the detail id of one of its
 * slots. Lookups by detail id take the last request that holds it, while changes to a slot go
 * through all requests. The find methods return copies, so edits to those do not reach the stored
 * records.
 */
#include "gameplay/WorldState.h"

#include "gameplay/SkipPrice.h"
#include "gameplay/state/Helpers.h"
#include "net/ServerBridge.h"

namespace verdalune::gameplay {

using namespace state;

namespace {

// The `auto*` lets one template serve both uses: a const request yields a pointer to a const slot,
// a mutable one a slot that can be changed.
template <class Request>
auto* slotOf(Request& request, int detailId)
{
    return findBy(request.slots, &ClanDonationSlot::detailId, detailId);
}

/// The last request that holds the donation, or null.
const DonationRequest* requestHolding(const std::vector<DonationRequest>& requests, int detailId)
{
    const auto found = std::find_if(requests.rbegin(), requests.rend(),
                                    [&](const DonationRequest& request) { return slotOf(request, detailId); });
    return found == requests.rend() ? nullptr : &*found;
}

} // namespace

void WorldState::skipDonationCooldown()
{
    data_.account.lastDonationRequestTime = 0;
}

int WorldState::getSkipDonationCooldownRainbowPrice() const
{
    const int duration = catalogue().getDonationCoolDownTime();
    // Requested at 1000 with a duration of 600, at 1400 there are 200 left. The price is only
    // meant to be asked for while some of the wait remains.
    const std::int64_t remaining = getLastDonationRequestTime() + duration - now();
    if (remaining <= 0)
        nolv_assert("invalid state");
    return skipPrice(remaining, duration, catalogue().getDonationCoolDownSkipCost());
}

void WorldState::addRequestDonation(DonationRequest request)
{
    if (request.playerId == net::ServerBridge::getInstance().getPlayerId())
        data_.account.lastDonationRequestTime = static_cast<int>(request.time);
    // Removes the player's earlier request so that lookups by player find the new one. The player
    // id is read here, before the request is moved from.
    deleteDonationRequest(request.playerId);
    data_.donationRequests.push_back(std::move(request));
}

void WorldState::deleteDonationRequest(int playerId)
{
    eraseBy(data_.donationRequests, &DonationRequest::playerId, playerId);
}

bool WorldState::donationRequestIsActive(int playerId) const
{
    // Active means present in the list; the time of the request is not looked at.
    return findBy(data_.donationRequests, &DonationRequest::playerId, playerId);
}

DonationRequest WorldState::findDonationRequestWithPlayerID(int playerId) const
{
    return orEmpty(findBy(data_.donationRequests, &DonationRequest::playerId, playerId));
}

void WorldState::setDonationSlot(int playerId, ClanDonationSlot slot)
{
    if (DonationRequest* request = findBy(data_.donationRequests, &DonationRequest::playerId, playerId))
        request->slots.push_back(std::move(slot));
}

ClanDonationSlot WorldState::findDonationSlot(int detailId) const
{
    return orEmpty(slotOf(orEmpty(requestHolding(data_.donationRequests, detailId)), detailId));
}

DonationRequest WorldState::findDonationRequest(int detailId) const
{
    return orEmpty(requestHolding(data_.donationRequests, detailId));
}

bool WorldState::donationRequestHasMember(int detailId) const
{
    return requestHolding(data_.donationRequests, detailId);
}

bool WorldState::isDonationFinished(int detailId) const
{
    const auto& slots = orEmpty(requestHolding(data_.donationRequests, detailId)).slots;
    // Claimed slots alone are not enough: the request must also have its full number of slots.
    return std::ssize(slots) == kDonationSlots && !findBy(slots, &ClanDonationSlot::claimed, false);
}

void WorldState::claimDonationSlot(int detailId)
{
    for (DonationRequest& request : data_.donationRequests) {
        if (ClanDonationSlot* slot = slotOf(request, detailId))
            slot->claimed = true;
    }
}

void WorldState::discardDonationSlot(int detailId)
{
    for (DonationRequest& request : data_.donationRequests) {
        // Only the free count drops; the slot's own record stays until deleteDonationSlot removes
        // it.
        if (slotOf(request, detailId))
            --request.freeSlotCount;
    }
}

void WorldState::deleteDonationSlot(int detailId)
{
    for (DonationRequest& request : data_.donationRequests)
        eraseRecord(request.slots, slotOf(request, detailId));
}

} // namespace verdalune::gameplay
