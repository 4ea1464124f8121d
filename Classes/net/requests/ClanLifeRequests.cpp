// The chat history, donations, the clan factory and the clan quest.

#include "net/ClanMessage.h"
#include "net/requests/Common.h"

#include <set>

namespace verdalune::net {

namespace {

// Takes the clan id at the moment of the call, so a body built before a change of clan still names
// the former one.
JsonObject ownClanBody()
{
    return JsonObject().add("ClanId", world().getClanId());
}

/// A failure handler that lets the given refusals pass: another member was quicker, which is no reason to restart.
RestHelpers::FailureCallback tolerating(std::set<std::string> messages, std::set<int> statuses = {kStatusBadRequest})
{
    return [messages = std::move(messages), statuses = std::move(statuses)](const Failure& failure) {
        // Status and message must both be listed for a failure to pass. `member_not_found` with
        // `kStatusServerError` passes for `requestDonation`, which lists that status, but not for
        // `submitClanQuest`, which keeps the default.
        if (!statuses.contains(failure.code) || !messages.contains(messageOf(failure)))
            RequestQueue::requestFailed(failure);
    };
}

std::optional<ClanMessage::Line> historyLine(const ClanMessage& message)
{
    // Only chat lines and changes of membership or role become entries. Other types, such as a
    // cancelled join request, are left out of the history.
    switch (message.type()) {
    case ClanMessage::Type::CHAT_LINE: return message.chatLine();
    case ClanMessage::Type::MEMBER_JOINED:
    case ClanMessage::Type::MEMBER_ACCEPTED:
    case ClanMessage::Type::MEMBER_LEFT:
    case ClanMessage::Type::MEMBER_REMOVED:
    case ClanMessage::Type::ROLE_CHANGED: return message.membershipNotice();
    default: return std::nullopt;
    }
}

std::vector<clanChatEntry> readChatHistory(const std::string& answer)
{
    std::vector<clanChatEntry> entries;
    // Each element is a string that holds JSON of its own, hence the second parsing inside the
    // loop. The outer parsing stands outside the `try`, so an answer that is unreadable as a whole
    // still throws instead of passing for an empty history.
    for (const Json& stored : parseUnwrapped(answer)["data"].elements()) {
        try {
            if (const auto line = historyLine(ClanMessage(Json::parse(stored.asString()))))
                entries.push_back({static_cast<int>(line->playerId), line->entryType, line->name, line->role,
                                   line->text, static_cast<int>(line->time), 1});
        } catch (const utils::JsonError&) {
            // Other players' clients write these lines, and one bad line must not hide the rest.
        }
    }
    return entries;
}

QuestItem readClanQuestItem(const Json& item)
{
    // The server sends a pair with its own product number first, which is translated to the game's
    // id here.
    return {catalogue().getProductClientId(item.at(0).asInt()), item.at(1).asInt()};
}

void storeParticipation(const Json& data)
{
    using enum CLAN_QUEST_PARTICIPATION_STATE;
    // All three lists are read before the first state is stored, so an unreadable list throws
    // while the world is still unchanged. A player named in more than one list ends with the state
    // of the last.
    const std::pair<std::vector<int>, CLAN_QUEST_PARTICIPATION_STATE> groups[] = {
        {data["whoDontHave"].map(&Json::asInt), NOT_PARTICIPATING},
        {data["whoDid"].map(&Json::asInt), SUBMITTED},
        {data["whoDidnt"].map(&Json::asInt), NOT_SUBMITTED}};
    for (const auto& [playerIds, state] : groups) {
        for (const int playerId : playerIds)
            world().setParticipationState(playerId, state);
    }
}

} // namespace

void ServerBridge::getClanChatHistory(ListCallback<clanChatEntry> onLoaded, Action onFailure)
{
    const auto onAnswer = [onLoaded = std::move(onLoaded)](const std::string& answer) {
        onLoaded(readChatHistory(answer));
    };
    // Asks for the plain text because `readChatHistory` does the unwrapping and parsing itself.
    requests_->askForText("get_chat_history", nullptr, onAnswer, onAnyFailure(std::move(onFailure)));
}

void ServerBridge::requestDonation(const std::string& message)
{
    requests_->tell("request_donation", JsonObject().add("Message", message), {},
                    tolerating({"member_not_found"}, {kStatusBadRequest, kStatusServerError}));
}

void ServerBridge::donate(int receiverId, const std::string& productId, int clanId, int level)
{
    const JsonObject body = JsonObject()
                                .add("ReceiverPlayerId", receiverId)
                                .add("ProductId", catalogue().getProductServerId(productId))
                                .add("ClanId", clanId)
                                .add("level", level);
    requests_->tell("donate", body, {}, tolerating(std::set<std::string>{"donation_slots", "wrong_data"}));
}

void ServerBridge::claimDonation(int detailId, bool accept)
{
    // Accepting and declining are the same request, told apart by `Confirm` alone.
    const JsonObject body =
        JsonObject().add("ClanDonationDetailId", detailId).add("ClanId", world().getClanId()).add("Confirm", accept);
    requests_->tell("handle_donation", body, {}, tolerating({"detailId_is_wrong"}));
}

void ServerBridge::skipDonationCoolDown(bool useVideoAd)
{
    requests_->tell("skip_donation_cool_down", ownClanBody().add("UseVideoAds", useVideoAd), {},
                    tolerating({"wrong_data"}));
}

void ServerBridge::claimClanFactroyProduct()
{
    // The province of the clan decides its product. Where the catalogue has none for it, no
    // request is sent.
    const data::GdClanProduct* product = catalogue().getClanProductByProviceCode(world().getClanData().province);
    if (product)
        requests_->tell("claim_clan_product",
                        ownClanBody().add("ProductId", catalogue().getProductServerId(product->id)));
}

void ServerBridge::generateClanQuest(Action onSuccess, Action onFailure)
{
    requests_->tell("generate_clan_quest", ownClanBody(), std::move(onSuccess),
                    [onFailure = std::move(onFailure)](const Failure& failure) {
                        // This refusal means that the quest is already running, so the world is
                        // told that it has started, and neither of the caller's actions runs. The
                        // time is worked out locally: at 1000 with a quest time of 600, the world
                        // gets 1600.
                        const bool startedByAnother = messageOf(failure) == "clan_quest_state";
                        if (startedByAnother)
                            world().clanQuestStarted(now() + catalogue().getClanQuestTime());
                        else if (onFailure)
                            onFailure();
                    });
}

void ServerBridge::getClanQuest(Callback<ClanQuest> onLoaded, Action onFailure)
{
    // Copies the callback, because the failure handler below needs it too and takes it by move.
    const auto onAnswer = [onLoaded](const Json& data) {
        onLoaded({data["xp"].asInt(), data["coin"].asInt(), data["productsInfo"].map(readClanQuestItem)});
    };
    requests_->ask("get_clan_quest", nullptr, onAnswer,
                   [onLoaded = std::move(onLoaded), onFailure = std::move(onFailure)](const Failure& failure) {
                       // Having no quest is a normal state, so the caller gets an empty
                       // `ClanQuest` as a success. Other failures go to the failure action, which
                       // may be left empty.
                       if (failure.code == kStatusBadRequest && messageOf(failure) == "quest_is_null")
                           onLoaded({});
                       else if (onFailure)
                           onFailure();
                   });
}

void ServerBridge::getClanQuestParticipation(Action onDone)
{
    requests_->ask("get_clan_quest_participation", ownClanBody(), [onDone = std::move(onDone)](const Json& data) {
        // The states are stored first, so that `onDone` can already read them from the world.
        storeParticipation(data);
        onDone();
    });
}

void ServerBridge::submitClanQuest(const ConsumedProductsRecord& consumed)
{
    // The consumed products form the base of the body and the clan id is added to them, so goods
    // and clan travel in one request.
    requests_->tell("submit_clan_quest", addProductConsumeRecordToJsonDoc(consumed).add("ClanId", world().getClanId()),
                    {}, tolerating({"member_not_found"}));
}

void ServerBridge::claimClanQuest()
{
    requests_->tell("claim_clan_quest", ownClanBody());
}

void ServerBridge::claimClanFactoryProductQuest(int membershipId, Action onSuccess, Action onFailure)
{
    requests_->tell("claim_clan_factory_product_quest", JsonObject().add("MembershipId", membershipId),
                    std::move(onSuccess), onAnyFailure(std::move(onFailure)));
}

} // namespace verdalune::net
