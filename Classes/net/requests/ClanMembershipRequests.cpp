/*
 * Covers the life of a clan membership: founding, editing, finding and visiting clans, asking to
 * join, answering applicants, changing roles and leaving. The readers at the top turn answers into
 * records and are shared, so a clan or a member is read the same way wherever it appears. Requests
 * that read data pass the records to the caller's callback, and pending donations also go into the
 * world. Several refusals are treated as outcomes, because the state that the player wanted
 * already exists; others reach the caller or the general failure handling.
 */
#include "gameplay/Gameplay.h"
#include "net/requests/Common.h"

namespace verdalune::net {

namespace {

JsonObject withFlag(JsonObject body, const FlagParts& flag)
{
    return body.add("FirstFlagPart", flag.first).add("SecondFlagPart", flag.second).add("ThirdFlagPart", flag.third);
}

/// What every answer tells of a clan, the player's own or another.
template <class Clan>
Clan readClan(const Json& source)
{
    // The two clan types share these fields by name, which is all that the template asks of them.
    // Their callers then add what only one type has or what only some answers carry.
    Clan clan;
    clan.id = source["id"].asInt();
    clan.name = source["name"].asString();
    clan.goldenEggs = source["goldenEgg"].asInt();
    clan.memberCount = source["memberCount"].asInt();
    clan.flag = {source["firstFlagPart"].asInt(), source["secondFlagPart"].asInt(), source["thirdFlagPart"].asInt()};
    // An unknown code is reported, but the clan is still returned, with the mode that a new record
    // starts with.
    if (const auto mode = fromServerCode(source["membershipStatus"], CLAN_MEMBERSHIP_MODE::CONFIDENTIAL))
        clan.membershipMode = *mode;
    else
        nolv_assert("server sent ivalid membershipStatus");
    return clan;
}

OtherClanRecord readOtherClan(const Json& source)
{
    auto clan = readClan<OtherClanRecord>(source);
    clan.level = source["level"].asInt();
    return clan;
}

OwnClan readOwnClan(const Json& data)
{
    auto clan = readClan<OwnClan>(data);
    clan.description = data["description"].stringOr("");
    clan.province = data["province"].asInt();
    clan.factoryStartTime = data["productionStartTime"].intOr(0);
    // An absent or unknown state both end as NONE. The quest fields around it fall back to 0, so a
    // clan that never had a quest reads without an error.
    clan.questState = fromServerCode(data["questState"], ClanQuestState::COOLING_DOWN).value_or(ClanQuestState::NONE);
    clan.questTime = data["questTime"].intOr(0);
    clan.questSubmissions = data["membersQuestHaveDone"].intOr(0);
    clan.memberCountAtQuestStart = data["memberCountAtQuestGenerated"].intOr(0);
    return clan;
}

/// Reads the entries of a list of members, leaving out those whose role is unknown.
template <class Record>
std::vector<Record> readWithRoles(const std::vector<Json>& entries, Record (*read)(const Json&, CLAN_MEMBER_ROLE))
{
    // The role is decoded here and handed to the reader, so the readers need no case for an
    // unknown one. The record type follows from the function passed: `readMember` yields a list of
    // `ClanMember`, and `readDonationRequest` one of `DonationRequest`.
    std::vector<Record> records;
    for (const Json& entry : entries) {
        if (const auto role = fromServerCode(entry["role"], CLAN_MEMBER_ROLE::MEMBER))
            records.push_back(read(entry, *role));
    }
    return records;
}

ClanMember readMember(const Json& member, CLAN_MEMBER_ROLE role)
{
    return {.playerId = member["playerId"].asInt64(),
            .nickname = member["nickname"].stringOr(""),
            .level = member["level"].asInt(),
            .specialty = readProductId(member["specialProductId"]),
            .role = role,
            .reputation = member["reputation"].asInt(),
            .avatar = readAvatar(member)};
}

ClanJoinRequest readJoinRequest(const Json& applicant)
{
    // The values are matched by position, so their order must follow the fields of
    // `ClanJoinRequest`.
    return {applicant["playerId"].asInt(), applicant["nickname"].stringOr(""), applicant["level"].asInt(),
            applicant["registerDate"].asInt()};
}

ClanDonationSlot readDonatedUnit(const Json& unit)
{
    return {readProductId(unit["productId"]), unit["level"].asInt(), unit["detailId"].asInt(),
            unit["isClaimed"].isTrue()};
}

DonationRequest readDonationRequest(const Json& request, CLAN_MEMBER_ROLE role)
{
    return {.playerId = request["playerId"].asInt(),
            .nickname = request["nickname"].stringOr(""),
            .role = role,
            .message = request["message"].stringOr(""),
            .time = request["time"].asInt64(),
            .freeSlotCount = request["freeSlotsCount"].asInt(),
            .slots = request["details"].map(readDonatedUnit)};
}

/// A founder who has a clan already was accepted by the one they had asked to join, and missed the news.
bool joinRequestedClanInstead(const Failure& failure)
{
    // Both conditions are needed: without a pending request of the player's own, the refusal does
    // not show that an application was accepted. Returning false leaves it an ordinary failure.
    if (!isRefusal(failure, "already_you_are_in_a_clan") || !world().doesHaveRequestClan())
        return false;
    // Takes the same step as the private message that announces an acceptance, so the game ends in
    // the same state by either way.
    gameplay::Gameplay::getInstance().clanRequestAccepted();
    return true;
}

} // namespace

void ServerBridge::makeClan(const std::string& name, const std::string& description, int firstFlagPart,
                            int secondFlagPart, int thirdFlagPart, int province, CLAN_MEMBERSHIP_MODE mode,
                            Callback<int> onCreated)
{
    const JsonObject body = withFlag(JsonObject().add("Name", name).add("Description", description),
                                     {firstFlagPart, secondFlagPart, thirdFlagPart})
                                .add("Province", province)
                                .add("MembershipStatus", serverCode(mode));
    // Shared by two callbacks that run one after the other: the answer writes the new id, and the
    // later step reads it for the caller. A plain local would be gone by then.
    const auto clanId = std::make_shared<int>();
    requests_->queue({.operation = "make_clan",
                      // Each attempt builds its own copy, so that a retry sends the same body.
                      // NOLINTNEXTLINE(performance-no-automatic-move)
                      .buildBody = [body] { return body; },
                      .onAnswer = [clanId](const Json& data) { *clanId = data["clanId"].asInt(); },
                      .afterwards = [clanId, onCreated = std::move(onCreated)] { onCreated(*clanId); },
                      .forgive = joinRequestedClanInstead});
}

void ServerBridge::editClan(std::int64_t clanId, const std::string& description, int firstFlagPart, int secondFlagPart,
                            int thirdFlagPart, CLAN_MEMBERSHIP_MODE mode)
{
    // Name and province are not part of this body, unlike in `makeClan`.
    requests_->queue("edit_clan", withFlag(JsonObject().add("ClanId", clanId).add("Description", description),
                                           {firstFlagPart, secondFlagPart, thirdFlagPart})
                                      .add("MembershipStatus", serverCode(mode)));
}

void ServerBridge::searchClanByName(const std::string& phrase, ListCallback<OtherClanRecord> onFound)
{
    // The caller is not told of a failure, so it must not count on `onFound` being called, for
    // example to end a loading display. The same holds for the suggestions and the leaderboard
    // below.
    requests_->ask("search_clan", JsonObject().add("phrase", phrase), listOf(readOtherClan, std::move(onFound)),
                   ignoreFailure);
}

void ServerBridge::getSuggestedClans(ListCallback<OtherClanRecord> onLoaded)
{
    requests_->ask("get_suggested_clans", nullptr, listOf(readOtherClan, std::move(onLoaded)), ignoreFailure);
}

void ServerBridge::getClanLeaderboard(CLAN_LEADERBOARD_GROUPING grouping, ListCallback<OtherClanRecord> onLoaded)
{
    // The values of the enum are what the server receives: WEEKLY sends 1 and ALL_TIME sends 3, so
    // they must not be renumbered.
    requests_->ask("get_clan_leaderboard", JsonObject().add("group", static_cast<int>(grouping)),
                   listOf(readOtherClan, std::move(onLoaded)), ignoreFailure);
}

void ServerBridge::visitClan(int clanId, Callback<otherClanVisitData> onLoaded)
{
    requests_->ask("clan_visit", JsonObject().add("clanId", clanId),
                   [onLoaded = std::move(onLoaded)](const Json& data) {
                       // Members with an unknown role are left out, so the list can be shorter
                       // than the clan's `memberCount`.
                       otherClanVisitData clan{readOtherClan(data["clanInfo"]),
                                               readWithRoles(data["membersInfo"].elements(), readMember)};
                       // Read separately because `readClan` does not cover the description.
                       clan.description = data["clanInfo"]["description"].stringOr("");
                       onLoaded(clan);
                   });
}

void ServerBridge::getOwnClanData(Callback<OwnClan> onLoaded, Action onFailure)
{
    // The failure action is optional here. Without one, the failure goes to the general handling
    // instead of being lost.
    requests_->ask(
        "get_clan_map_info", JsonObject().add("ClanId", world().getClanId()),
        [onLoaded = std::move(onLoaded)](const Json& data) { onLoaded(readOwnClan(data)); },
        onFailure ? onAnyFailure(std::move(onFailure)) : RequestQueue::requestFailed);
}

void ServerBridge::getClanMembersInfo(ListCallback<ClanMember> onLoaded, Action onFailure)
{
    const auto onAnswer = [onLoaded = std::move(onLoaded)](const Json& data) {
        onLoaded(readWithRoles(data.elements(), readMember));
    };
    // The spelling of this key differs between requests: `clanid` here, `clanId` for the pending
    // requests and `ClanId` in others. Keep it as it stands for each operation.
    requests_->ask("get_clan_members_info", JsonObject().add("clanid", world().getClanId()), onAnswer,
                   onAnyFailure(std::move(onFailure)));
}

void ServerBridge::getClanPendingRequests(
    std::function<void(const std::vector<ClanJoinRequest>&, const std::vector<DonationRequest>&)> onLoaded,
    Action onFailure)
{
    const auto onAnswer = [onLoaded = std::move(onLoaded)](const Json& data) {
        // Both lists are read completely before the world is touched, so an unreadable entry
        // leaves no half of the donations behind.
        const auto applicants = data["applicantMembers"].map(readJoinRequest);
        const auto donations = readWithRoles(data["clanDonationInfoes"].elements(), readDonationRequest);
        // Stored before the callback, so the caller finds the donations in the world as well. The
        // applicants reach it only through the callback.
        for (const DonationRequest& request : donations)
            world().addRequestDonation(request);
        onLoaded(applicants, donations);
    };
    requests_->ask("get_clan_pending_requests", JsonObject().add("clanId", world().getClanId()), onAnswer,
                   onAnyFailure(std::move(onFailure)));
}

void ServerBridge::sendClanMembershipRequest(int clanId, Action onSuccess, Callback<int> onFailure)
{
    // The success action is copied, since a request that already exists counts as a success and
    // the action is moved into the call below. The two refusals named here are looked for only
    // under `kStatusServerError`; a failure with another status goes to the general handling.
    const auto onRefusal = [onSuccess, onFailure = std::move(onFailure)](const Failure& failure) {
        if (failure.code != kStatusServerError)
            RequestQueue::requestFailed(failure);
        else if (messageOf(failure) == "already_have_clan_membership")
            onSuccess();
        else if (messageOf(failure) == "clan_is_full")
            onFailure(kClanIsFull);
    };
    requests_->tell("send_clan_membership_request", JsonObject().add("ClanId", clanId), std::move(onSuccess),
                    onRefusal);
}

void ServerBridge::confirmClanReguest(int playerId, bool accept, Action onSuccess, Callback<int> onFailure)
{
    // Accepting and rejecting are one request, told apart by `isConfirm`.
    const JsonObject body =
        JsonObject().add("MemberPlayerId", playerId).add("ClanId", world().getClanId()).add("isConfirm", accept);
    requests_->tell("confirm_clan_request", body, std::move(onSuccess),
                    [onFailure = std::move(onFailure)](const Failure& failure) {
                        // Only these two refusals are turned into codes for the caller. Any other
                        // failure goes to the general handling and does not reach `onFailure`.
                        if (isRefusal(failure, "clan_is_full"))
                            onFailure(kClanIsFull);
                        else if (isRefusal(failure, "members_not_found"))
                            onFailure(kApplicantNotFound);
                        else
                            RequestQueue::requestFailed(failure);
                    });
}

void ServerBridge::setPositionsInClan(std::int64_t playerId, CLAN_MEMBER_ROLE role, Action onSuccess, Action onFailure)
{
    // The role goes out as its server code, the counterpart of the decoding in `readWithRoles`.
    const JsonObject body =
        JsonObject().add("ClanId", world().getClanId()).add("Role", serverCode(role)).add("MemberPlayerId", playerId);
    requests_->tell("set_position_clan", body, std::move(onSuccess), onAnyFailure(std::move(onFailure)));
}

void ServerBridge::removeClanMember(std::int64_t playerId, Action onSuccess, Action onFailure)
{
    const JsonObject body = JsonObject().add("ClanId", world().getClanId()).add("MemberPlayerId", playerId);
    requests_->tell("remove_clan_member", body, std::move(onSuccess), onAnyFailure(std::move(onFailure)));
}

void ServerBridge::leaveClan(Action onSuccess, Action onFailure)
{
    const auto onRefusal = [onSuccess, onFailure = std::move(onFailure)](const Failure& failure) {
        // Not being a member any more is the very aim of leaving, so that refusal runs the success
        // action. The reference only picks one of the two captured actions without copying it, and
        // the test lets either be empty.
        if (const Action& outcome = messageOf(failure) == "member_not_found" ? onSuccess : onFailure)
            outcome();
    };
    requests_->tell("leave_clan", nullptr, std::move(onSuccess), onRefusal);
}

} // namespace verdalune::net
