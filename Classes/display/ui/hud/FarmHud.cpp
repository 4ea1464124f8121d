/*
 * Lays out the farm's HUD and keeps it in step with the world state. init builds the parts and
 * registers the listeners, refresh puts in the present values at once, and later events update
 * single parts, with coins and rainbow counting to their new amounts. Amounts, XP and names are
 * read from the world state and not from the events, so the state must change before its event is
 * raised. Presses raise events or messages, call an entry of HudActions, or do both.
 */
#include "display/ui/hud/FarmHud.h"

#include "core/events/ActionEvents.h"
#include "core/events/ClanStateEvents.h"
#include "core/events/GroundEvents.h"
#include "core/events/MenuMessages.h"
#include "core/events/ResourceEvents.h"
#include "core/events/VisitMessages.h"
#include "data/GameData.h"
#include "display/ui/Align.h"
#include "display/ui/hud/HudActions.h"
#include "display/ui/hud/InstantButton.h"
#include "display/ui/hud/LevelBar.h"
#include "display/ui/hud/ResourceCounter.h"
#include "display/ui/hud/SpecialOfferPanel.h"
#include "display/ui/hud/SpecialtyButton.h"
#include "display/ui/kit/FloatingText.h"
#include "display/ui/kit/Gauges.h"
#include "display/ui/kit/Touches.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

// The button and its badge both go by this level: at 4 a press is refused and a notification sets
// no count, at 5 both go through.
constexpr int kDailyMissionLevel = 5;

constexpr float kCorner = 85; ///< From the screen's edges to the middle of a corner's button.
constexpr float kSmallButtonInset = 10;
constexpr float kCounterInset = 50;
constexpr float kCoinY = 588;
constexpr float kRainbowY = 518;
constexpr float kOfferOverhang = 35; ///< How far the offer's plate runs beyond the right edge.
constexpr float kOfferGap = 20;      ///< Below the rainbow's count.
constexpr float kSpecialtyY = 554;
constexpr Vec2 kShopBadgePosition{97, 97};
/// From the right edge of the level's number to the badge's left edge, and from its top down to the badge's bottom.
constexpr Vec2 kProfileBadgeGap{305, 33};

gameplay::WorldState& world()
{
    return gameplay::WorldState::getInstance();
}

// Being a function without parameters, it can be handed over as a callback just by naming the
// message. It fits only messages that can be made without data.
template <class Message>
void raise()
{
    dispatchEvent(Message{});
}

kit::CountBadge* addBadge(Node& parent, const std::string& name, Vec2 position)
{
    auto* badge = parent.add<kit::CountBadge>("ui/shop_menu_new_items_count_back.png", 20.f);
    badge->setName(name);
    badge->setPosition(position);
    return badge;
}

int countShopItemsUnlockedAt(int level)
{
    const auto& catalogue = data::GameData::getInstance();
    // Equality, not "at most": reaching level 7 counts what needs exactly 7 and leaves out what
    // was already open at 6.
    const auto unlocks = [level](const auto& record) { return record.requiredLevel == level; };
    return static_cast<int>(std::ranges::count_if(catalogue.getItemsData(), unlocks) +
                            std::ranges::count_if(catalogue.getAnimalsData(), unlocks));
}

int countClaimableAchievements()
{
    int count = 0;
    for (const auto& achievement : data::GameData::getInstance().getAchievements()) {
        const int reached = world().getAchievementParamCurrentValue(achievement.type);
        // Each level of an achievement counts by itself. With targets of 10, 50 and 100 and a
        // value of 60, this adds 2 while nothing is claimed and 1 once the first is.
        for (const auto& level : achievement.levels)
            if (level.targetValue <= reached && !world().isAchievemneClaimed(level.id))
                ++count;
    }
    return count;
}

} // namespace

bool FarmHud::init()
{
    setName("farm_hud");
    buildLevelBar();
    buildCounters();
    buildCornerButtons();
    buildGoalButtons();
    return true;
}

void FarmHud::refresh()
{
    // Needs init to have run, as it uses the parts built there. The shop and mission badges are
    // left alone: their counts change only through events and presses.
    coins_->setAmount(world().getCoin());
    rainbow_->setAmount(world().getRainbow());
    onXpChanged();
    onPlayerNameChanged();
    onOwnClanDataUpdated();
    specialty_->onSpecialtyChanged(world().getSpecialty());
    specialOffer_->refresh();
    updateProfileMenuNotification();
}

const Node& FarmHud::coinLabel() const
{
    return coins_->label();
}

const Node& FarmHud::rainbowLabel() const
{
    return rainbow_->label();
}

const Node& FarmHud::levelLabel() const
{
    return levelBar_->levelLabel();
}

void FarmHud::buildLevelBar()
{
    levelBar_ = add<LevelBar>();
    Node& glass = levelBar_->glass();
    glass.setName("profile_button");
    // actions_ is a reference, so the object behind it must outlive this node. The entry is looked
    // up at the tap, so one filled in after the HUD was built is still used.
    kit::onTap(
        glass, [this] { actions_.openProfile(); }, kit::kGreyPress);
    profileBadge_ = addBadge(*levelBar_, "profile_badge", {});
    // Measured from the level's label as it stands now, with its two-digit placeholder. The badge
    // is not placed again when the number changes.
    Align::afterHor(&levelBar_->levelLabel(), profileBadge_, kProfileBadgeGap.x);
    Align::afterVer(&levelBar_->levelLabel(), profileBadge_, -kProfileBadgeGap.y);

    addListener<events::XP_CHANGED>([this] { onXpChanged(); });
    addListener<events::LEVEL_UP>([this] { onLevelUp(); });
    addListener<events::PLAYER_NAME_CHANGED>([this] { onPlayerNameChanged(); });
    addListener<events::OWN_CLAN_DATA_UPDATED>([this] { onOwnClanDataUpdated(); });
    addListener<events::LEFT_CLAN>([this] { onClanLeft(); });
    addListener<events::AchievementUnlockedEvent>([this] { updateProfileMenuNotification(); });
    addListener<events::AchievementRewardClaimedEvent>([this] { updateProfileMenuNotification(); });
}

void FarmHud::buildCounters()
{
    const float x = kit::screenWidth() - kCounterInset;
    coins_ = add<ResourceCounter>("coin", "ui/coin_icon_hud.png", raise<messages::OPEN_COIN_SHOP_WITH_RAINBOW_MENU>);
    coins_->setPosition({x, kCoinY});
    rainbow_ = add<ResourceCounter>("rainbow", "ui/rainbow_icon_hud.png", raise<messages::OPEN_RAINBOW_SHOP_MENU>);
    rainbow_->setPosition({x, kRainbowY});
    specialOffer_ = add<SpecialOfferPanel>([this] { actions_.openSpecialOffer(); });
    specialOffer_->setPosition({kit::screenWidth() + kOfferOverhang, 0});
    // Hangs the offer below the rainbow's count, so that counter must be in place first. The
    // height of 0 given above is only provisional.
    Align::beforeVer(&rainbow_->label(), specialOffer_, kOfferGap);

    addListener<events::COIN_CHANGED>([this] { onCoinChanged(); });
    addListener<events::RAINBOW_CHANGED>([this] { onRainbowChanged(); });
}

void FarmHud::buildCornerButtons()
{
    shopButton_ = instantButton(*this, "ui/shop_menu_btn.png", "shop_menu_button", [this] { onShopPressed(); });
    shopButton_->setPosition({kCorner, kCorner});
    shopBadge_ = addBadge(*shopButton_, "shop_badge", kShopBadgePosition);

    Button* settings = kit::button(*this, "ui/settings_button.png", {}, raise<messages::OPEN_SETTING_MENU>);
    settings->setName("settings_button");
    // Both alignments start from the shop button, which therefore gets its own position first.
    Align::inset(shopButton_, settings, Align::LEFT, kSmallButtonInset);
    Align::afterVer(shopButton_, settings, 0);

    socialButton_ = kit::button(*this, "ui/social_btn.png", {kit::screenWidth() - kCorner, kCorner},
                                raise<messages::GO_TO_CLAN_MODE>);
    socialButton_->setName("social_button");
}

void FarmHud::buildGoalButtons()
{
    specialty_ = add<SpecialtyButton>([this] {
        actions_.openSpecialty();
        kit::playClick();
        raise<events::SPECIALTY_MENU_OPENED>();
    });
    specialty_->setPosition({kCorner, kSpecialtyY});

    missionButton_ = instantButton(*this, "ui/daily_achievment_button.png", "daily_mission_button",
                                   [this] { onDailyMissionsPressed(); });
    Align::inset(&specialty_->button(), missionButton_, Align::LEFT, kSmallButtonInset);
    Align::beforeVer(&specialty_->button(), missionButton_, 0);
    missionBadge_ = addBadge(*missionButton_, "daily_mission_badge", {15, missionButton_->size().height - 15});
    addListener<events::DAILY_MISSION_NOTIFICATION>(
        [this](const auto& event) { onDailyMissionNotification(event.show); });
}

void FarmHud::onShopPressed()
{
    shopButton_->runAction(act::sequence({act::scaleTo(0.1f, 0.9f, ease::bounceIn), act::scaleTo(0.1f, 1)}));
    raise<events::SHOP_MENU_BUTTON_CLICKED>();
    kit::playClick();
    // Opening the shop counts as having seen what is new, so the badge stays at 0 until a level-up
    // unlocks something.
    shopBadge_->setCount(0);
}

void FarmHud::onDailyMissionsPressed()
{
    if (world().getLevel() < kDailyMissionLevel) {
        // The text rises as it fades: it begins right of the buttons down the left edge, clear of the profile badge.
        constexpr float kGap = 10;
        const std::string refusal = kit::rawText("daily_mission_is_not_unlocked", kDailyMissionLevel);
        const float column = std::max(missionButton_->cascadeBox().maxX(), specialty_->cascadeBox().maxX());
        // The text is placed by its middle, so half its width is added to keep its left edge 10
        // clear of the buttons. If they end at 150 and the text is 200 wide, its middle goes to
        // 260 and its left edge to 160.
        kit::flash(refusal,
                   {column + kGap + kit::flashSize(refusal).width / 2, missionButton_->cascadeBox().centre().y});
        return;
    }
    actions_.openDailyMissions();
    kit::playClick();
}

void FarmHud::onCoinChanged()
{
    coins_->countTo(world().getCoin());
}

void FarmHud::onRainbowChanged()
{
    rainbow_->countTo(world().getRainbow());
}

void FarmHud::onXpChanged()
{
    levelBar_->setXp(world().getXp());
}

void FarmHud::onPlayerNameChanged()
{
    levelBar_->setPlayerName(world().getPlayerName());
}

void FarmHud::onClanLeft()
{
    // Clears the name without asking the world state, so it does not matter here whether the clan
    // is already gone from it.
    levelBar_->setClanName("");
}

void FarmHud::onLevelUp()
{
    onXpChanged();
    // A new count replaces the old one instead of adding to it, and a level that unlocks nothing
    // leaves the badge as it was.
    if (const int unlocked = countShopItemsUnlockedAt(world().getLevel()); unlocked > 0)
        shopBadge_->setCount(unlocked);
}

void FarmHud::onDailyMissionNotification(bool show)
{
    // Clearing the badge works at any level; only showing a count is held back. That count comes
    // from the menus through actions_ and is 0 while none of them has filled in the entry.
    if (!show)
        missionBadge_->setCount(0);
    else if (world().getLevel() >= kDailyMissionLevel)
        missionBadge_->setCount(actions_.countClaimableMissions());
}

void FarmHud::onOwnClanDataUpdated()
{
    levelBar_->setClanName(world().hasClan() ? world().getClanData().name : "");
}

void FarmHud::updateProfileMenuNotification()
{
    // Counts everything again from the start, so unlocking and claiming can share this one step.
    profileBadge_->setCount(countClaimableAchievements());
}

} // namespace verdalune::display::ui
