/*
 * Moves the player between the own farm, the own clan and visited farms or clans. A journey hangs
 * a curtain, asks the server from the curtain's close callback, and on the answer switches the
 * ground, then the HUD, and opens the curtain. The way back uses the same arrival step but takes
 * its target from screenStack_ and its data from the last visit, without asking the server. Each
 * path ends in enter(), which alone adds to the stack and sets which layers are seen.
 */
#include "NolvAssert.h"
#include "core/events/ViewMessages.h"
#include "core/events/VisitMessages.h"
#include "display/ui/UiManager.h"
#include "display/ui/hud/ClanHud.h"
#include "display/ui/hud/LoadingCurtain.h"
#include "display/ui/hud/VisitHud.h"
#include "gameplay/WorldState.h"
#include "net/ServerBridge.h"

namespace verdalune::display::ui {
namespace {

constexpr const char* kOwnClanCurtain = "clan_loading";

/// An answer counts only while the curtain that waits for it still hangs.
bool isWaiting(const WeakRef<LoadingCurtain>& curtain)
{
    return curtain && curtain->isRunning();
}

} // namespace

bool UiManager::isInClanVillage() const
{
    // True in the own clan and in a visited one, as both share this HUD.
    return clanHud_->isVisible();
}

Node& UiManager::visitLayer() const
{
    return *visitHud_;
}

void UiManager::listenForJourneys()
{
    addListener<messages::StartVisitFlowMessage>([this](const auto& to) { onStartVisitFlowMessage(to.playerId); });
    addListener<messages::StartClanVisitFlowMessage>(
        [this](const auto& to) { onStartClanVisitFlowMessage(to.clanId); });
    addListener<messages::GO_TO_CLAN_MODE>([this] { onGoToClanModeMessage(); });
}

void UiManager::onStartVisitFlowMessage(std::int64_t playerId)
{
    // The weak reference lets a late answer find out that the curtain has gone, for example with
    // its scene, instead of touching a dead node.
    const WeakRef<LoadingCurtain> curtain = holder().add<LoadingCurtain>();
    const auto arrive = [this, curtain](const gameplay::OtherPlayerFarmState* farm) {
        if (!isWaiting(curtain))
            return;
        // arriveAt() takes no data and reads this member, so it must be set first.
        lastVisitedFarmState_ = farm;
        arriveAt(SCREEN_STATE::VISITING_PLAYER);
        curtain->open();
    };
    curtain->close([playerId, arrive] { net::ServerBridge::getInstance().visitPlayer(playerId, arrive); });
}

void UiManager::onStartClanVisitFlowMessage(int clanId)
{
    const WeakRef<LoadingCurtain> curtain = holder().add<LoadingCurtain>();
    const auto arrive = [this, curtain](const records::otherClanVisitData& clan) {
        if (!isWaiting(curtain))
            return;
        visitedClan_ = clan;
        arriveAt(SCREEN_STATE::VISITING_CLAN);
        curtain->open();
    };
    curtain->close([clanId, arrive] { net::ServerBridge::getInstance().visitClan(clanId, arrive); });
}

void UiManager::onGoToClanModeMessage()
{
    // A repeated request replaces the curtain of the earlier one. The earlier answer then fails
    // isWaiting() and does not switch the screen a second time.
    if (Node* earlier = holder().childByName(kOwnClanCurtain))
        earlier->removeFromParent();
    const WeakRef<LoadingCurtain> curtain = holder().add<LoadingCurtain>();
    curtain->setName(kOwnClanCurtain);
    const auto arrive = [this, curtain] {
        if (!isWaiting(curtain))
            return;
        arriveAt(SCREEN_STATE::OWN_CLAN);
        curtain->open();
    };
    curtain->close([arrive] { gameplay::WorldState::getInstance().updateOwnClanDataFromServer(arrive); });
}

void UiManager::gotoPreviousScreenState()
{
    // A second tap during the return would pop another screen. With a single entry on the stack
    // there is nowhere to go back to.
    if (isReturning_ || screenStack_.size() < 2)
        return;
    isReturning_ = true;
    // From a stack of OWN_FARM, OWN_CLAN, VISITING_PLAYER the target is OWN_CLAN. screenState()
    // already answers with the target from here on, before the curtain has closed.
    screenStack_.pop_back();
    auto* curtain = holder().add<LoadingCurtain>();
    curtain->close([this, curtain, target = screenStack_.back()] {
        // A restart on the way has called the return off.
        if (std::exchange(isReturning_, false))
            arriveAt(target);
        curtain->open();
    });
}

void UiManager::arriveAt(SCREEN_STATE screen)
{
    // In each case the ground gets its message before the HUD changes, as the goTo methods expect.
    // The visits rely on lastVisitedFarmState_ or visitedClan_, which hold only the latest visit
    // of their kind.
    switch (screen) {
    case SCREEN_STATE::OWN_FARM:
        dispatchEvent(messages::SWITCH_GROUND_TO_SELF{});
        goToNormalMode();
        break;
    case SCREEN_STATE::OWN_CLAN:
        dispatchEvent(messages::SWITCH_CLAN_GROUND_TO_OWN_CLAN{});
        goToOwnClanView();
        break;
    case SCREEN_STATE::VISITING_PLAYER:
        dispatchEvent(messages::SwitchGroundToOtherPlayer{lastVisitedFarmState_});
        goToVisitMode(lastVisitedFarmState_);
        break;
    case SCREEN_STATE::VISITING_CLAN:
        dispatchEvent(messages::switchClanGroundToOtherClan{visitedClan_.level});
        goToClanVisitMode(visitedClan_);
        break;
    }
}

void UiManager::goToNormalMode()
{
    enter(SCREEN_STATE::OWN_FARM);
}

void UiManager::goToOwnClanView()
{
    clanHud_->showOwnClan();
    enter(SCREEN_STATE::OWN_CLAN);
}

void UiManager::goToVisitMode(const gameplay::OtherPlayerFarmState* farm)
{
    // Without a farm this returns before enter(), so the stack and the visible layers stay
    // unchanged.
    if (!farm) {
        nolv_assert("lastVisitedFarmState is null");
        return;
    }
    lastVisitedFarmState_ = farm;
    visitHud_->show(*farm);
    enter(SCREEN_STATE::VISITING_PLAYER);
}

// The clan comes by value because arriveAt() passes visitedClan_ itself; through a reference, the
// move below would move the member onto itself.
void UiManager::goToClanVisitMode(records::otherClanVisitData clan)
{
    visitedClan_ = std::move(clan);
    clanHud_->showOtherClan(visitedClan_);
    enter(SCREEN_STATE::VISITING_CLAN);
}

void UiManager::enter(SCREEN_STATE screen)
{
    using enum SCREEN_STATE;
    // Erasing first keeps each screen on the stack once: entering VISITING_PLAYER on OWN_FARM,
    // VISITING_PLAYER, OWN_CLAN leaves OWN_FARM, OWN_CLAN, VISITING_PLAYER, so the way back leads
    // to the clan.
    std::erase(screenStack_, screen);
    screenStack_.push_back(screen);

    // Hiding the root layer hides every row inside it. The feed button lies outside it and needs
    // its own rule below.
    uiLayer_->setVisible(screen == OWN_FARM);
    visitHud_->setVisible(screen == VISITING_PLAYER);
    clanHud_->setVisible(screen == OWN_CLAN || screen == VISITING_CLAN);
    socialFeedButton_->setVisible(screen == OWN_FARM || screen == OWN_CLAN);
    // The handlers run last, so that screenState() and isInClanVillage() already describe the new
    // screen when they ask.
    for (const auto& handler : screenHandlers_)
        handler(screen);
}

} // namespace verdalune::display::ui
