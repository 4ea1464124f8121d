/*
 * Sends the requests that concern the player's account: name, email, gift codes, moving the
 * account by a code, and removing a device. Where nothing is read from the answer, the caller's
 * action is handed on through `tell`; the gift code alone uses `ask` and turns the answer into an
 * amount and a currency. The two email requests also dispatch an event on success, before the
 * caller's own action runs.
 */
#include "core/events/ServerEvents.h"
#include "net/requests/Common.h"

#include <map>

namespace verdalune::net {

namespace {

// Puts the event in front of the caller's action, so listeners have already reacted when that
// action runs. The action is called without a test and therefore must not be empty.
template <class Event>
ServerBridge::Action announceThen(ServerBridge::Action next)
{
    return [next = std::move(next)] {
        dispatchEvent(Event{});
        next();
    };
}

/// Gift codes number stone before iron, unlike every other gift.
DAILY_QUEST_GIFT_TYPE readGiftCodeCurrency(const Json& code)
{
    using enum DAILY_QUEST_GIFT_TYPE;
    constexpr DAILY_QUEST_GIFT_TYPE kCurrencies[] = {GOLD, STONE, IRON, RAINBOW, COIN, REPUTATION};
    // Codes count from 1, so 2 picks index 1, STONE, and 3 picks index 2, IRON. The upper bound
    // follows the length of the array, so the order of its entries is the whole mapping.
    return kCurrencies[code.asIntBetween(1, std::size(kCurrencies)) - 1];
}

} // namespace

void ServerBridge::setPlayerName(const std::string& nickname, Action onFailure, bool editMode)
{
    // The empty success action means that the caller hears only of a failure.
    requests_->tell("set_nickname", JsonObject().add("Nickname", nickname).add("editMode", editMode), {},
                    onAnyFailure(std::move(onFailure)));
}

void ServerBridge::setEmail(const std::string& address, Action onSuccess, Action onFailure)
{
    requests_->tell("set_email", JsonObject().add("Email", address),
                    announceThen<gameplay_events::EMAIL_SENT>(std::move(onSuccess)),
                    onAnyFailure(std::move(onFailure)));
}

void ServerBridge::verifyEmail(const std::string& code, Action onSuccess, Action onFailure)
{
    requests_->tell("email_verification", JsonObject().add("code", code),
                    announceThen<gameplay_events::EMAIL_VERIFIED>(std::move(onSuccess)),
                    onAnyFailure(std::move(onFailure)));
}

void ServerBridge::useGiftCode(const std::string& code, std::function<void(int, DAILY_QUEST_GIFT_TYPE, int)> onSuccess,
                               Callback<GIFT_CODE_ERROR> onFailure)
{
    const auto onAnswer = [onSuccess = std::move(onSuccess)](const Json& data) {
        // A status other than 0 also arrives through the success callback, with amount 0 and COIN
        // as a mere filler, so the caller must look at the status first. An answer without a
        // status counts as 0.
        if (const int status = data["status"].intOr(0); status != 0)
            return onSuccess(0, DAILY_QUEST_GIFT_TYPE::COIN, status);
        // Each gain is a pair of currency code and amount, and the first amount that is not 0 ends
        // the search. From [[1, 0], [3, 50]] the gold is passed over and the caller gets 50 IRON
        // with status 0.
        for (const Json& gain : data["gainedCurrency"].elementsOrEmpty()) {
            if (const int amount = gain.at(1).asInt(); amount != 0)
                return onSuccess(amount, readGiftCodeCurrency(gain.at(0)), 0);
        }
    };
    requests_->ask("use_gift_code", JsonObject().add("Code", code), onAnswer,
                   [onFailure = std::move(onFailure)](const Failure& failure) {
                       // Only the message tells these refusals apart, so the keys must match the
                       // server's texts to the letter.
                       const std::map<std::string, GIFT_CODE_ERROR> errors{
                           {"code_is_wrong", GIFT_CODE_ERROR::WRONG},
                           {"gift_code_is_used", GIFT_CODE_ERROR::USED},
                           {"gift_code_is_expired", GIFT_CODE_ERROR::EXPIRED}};
                       if (const auto error = errors.find(messageOf(failure)); error != errors.end())
                           onFailure(error->second);
                   });
}

void ServerBridge::getMigrationCode(const std::string& address, Action onSuccess, Action onFailure)
{
    requests_->tell("get_migration_code", JsonObject().add("Email", address), std::move(onSuccess),
                    onAnyFailure(std::move(onFailure)));
}

void ServerBridge::migrate(const std::string& code, int marketType, const std::string& deviceId, Action onSuccess,
                           Action onFailure)
{
    requests_->tell("migrate_user",
                    JsonObject().add("MigrationCode", code).add("MarketType", marketType).add("UdId", deviceId),
                    std::move(onSuccess), onAnyFailure(std::move(onFailure)));
}

void ServerBridge::removeDevice(const std::string& deviceId, Action onSuccess)
{
    requests_->tell("remove_device", JsonObject().add("UdId", deviceId), std::move(onSuccess));
}

} // namespace verdalune::net
