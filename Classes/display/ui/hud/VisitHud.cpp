/*
 * Shows whose farm is being visited, with buttons to go back, like the farm, befriend its owner
 * and visit the clan. The constructor builds the controls once, and show() fills them for each
 * farm. show() also stores the player and clan ids that the buttons act on, so it has to run
 * before they are used. The like and the friendship are each a Favour, whose flag blocks further
 * taps and whose mark tells the player that it is done.
 */
#include "display/ui/hud/VisitHud.h"

#include "core/events/SocialStateEvents.h"
#include "core/events/VisitMessages.h"
#include "display/ui/Align.h"
#include "display/ui/hud/LevelBar.h"
#include "display/ui/kit/Nodes.h"
#include "display/ui/kit/TapGroup.h"
#include "gameplay/Gameplay.h"
#include "gameplay/OtherPlayerFarmState.h"
#include "gameplay/WorldState.h"
#include "net/ServerBridge.h"

namespace verdalune::display::ui {
namespace {

constexpr float kSideInset = 70;
constexpr float kTopY = 570;
constexpr float kCorner = 85;
constexpr Vec2 kMarkPosition{30, 30};

} // namespace

VisitHud::VisitHud(std::function<void()> onBack)
{
    setName("visit_hud");
    Sprite* back = kit::sprite(*this, "ui/visit_back_button.png", {kSideInset, kTopY});
    back->setName("visit_back_button");
    buttons_ = add<kit::TapGroup>(kit::TapGroup::Landing::ON_A_CONTROL);
    buttons_->onTap(*back, std::move(onBack));

    buildFavour(friendship_, "ui/visit_add_friend_button.png", "add_friend_button", &VisitHud::addFriend);
    buildFavour(like_, "ui/visit_like_button.png", "like_button", &VisitHud::likeFarm);
    // buildFavour() puts both buttons at the same spot, so they have to be set apart here.
    Align::beforeVer(friendship_.button, like_.button, 15);

    levelBar_ = add<LevelBar>();
    // The id is read at the press and not captured here, so the one button serves whichever farm
    // show() was last given.
    clanButton_ = kit::button(*this, "ui/social_btn.png", {kit::screenWidth() - kCorner, kCorner},
                              [this] { dispatchEvent(messages::StartClanVisitFlowMessage{clanId_}); });
    clanButton_->setName("visit_clan_button");
    addListener<events::FRIENDS_LIST_CHANGED>([this] { onFriendsChanged(); });
}

void VisitHud::show(const gameplay::OtherPlayerFarmState& farm)
{
    playerId_ = farm.playerId;
    clanId_ = farm.clanId;
    levelBar_->setXp(farm.xp);
    levelBar_->setPlayerName(farm.nickname);
    levelBar_->setClanName(farm.hasClan ? farm.clanName : "");
    clanButton_->setVisible(farm.hasClan);
    like_.setDone(farm.liked);
    friendship_.setDone(gameplay::WorldState::getInstance().isPlayerFriend(playerId_));
}

// Sets the lock and the mark together; addFriend() sets the lock alone while its request is on the
// way.
void VisitHud::Favour::setDone(bool done)
{
    isSpent = done;
    mark->setVisible(done);
}

// The condition keeps a reference to `favour` and reads its flag later, when a tap is judged, so
// `favour` must be a member; a local would dangle.
void VisitHud::buildFavour(Favour& favour, const std::string& picture, const std::string& name,
                           void (VisitHud::*grant)())
{
    favour.button = kit::sprite(*this, picture, {kit::screenWidth() - kSideInset, kTopY});
    favour.button->setName(name);
    favour.mark = kit::sprite(*favour.button, "ui/check.png", kMarkPosition);
    favour.mark->setName(name + "_mark");
    favour.setDone(false);
    buttons_->onTap(*favour.button, [this, grant] { (this->*grant)(); },
                    {.when = [&favour] { return !favour.isSpent; }});
}

void VisitHud::likeFarm()
{
    net::ServerBridge::getInstance().likeFarm(playerId_);
    // The like is marked at once, without waiting for an answer from the server.
    like_.setDone(true);
}

void VisitHud::onFriendsChanged()
{
    // A mark once given stays until the next visit, even if the friendship ends in the meantime.
    if (gameplay::WorldState::getInstance().isPlayerFriend(playerId_))
        friendship_.setDone(true);
}

void VisitHud::addFriend()
{
    // The owner may have become a friend since the farm was shown, through the social menu or an answer that was
    // still on its way; asking again would be refused.
    if (gameplay::WorldState::getInstance().isPlayerFriend(playerId_))
        return friendship_.setDone(true);
    // Locks the button so that a second tap cannot send the request again. The mark waits for the
    // callback or for a change of the friends list.
    friendship_.isSpent = true;
    // The answer may come when this HUD is gone or shows another farm. The weak reference covers
    // the first case and the captured id the second: a request made on the farm of player 7 and
    // answered on that of player 9 leaves the button unmarked.
    gameplay::Gameplay::getInstance().addFriend(playerId_, [self = WeakRef<VisitHud>(this), added = playerId_] {
        if (self && self->playerId_ == added)
            self->friendship_.setDone(true);
    });
}

} // namespace verdalune::display::ui
