/*
 * Plays a skeleton animation over a dimmed screen to mark a new level, then adds the texts and a
 * row of icons for what the level unlocks. init() starts the animation and schedules the rest: the
 * content after half a second, touches after one, and the fireworks from then on. A tap starts the
 * leaving animation, and closeMenu() then takes the layer out and raises the closing event. The
 * level is read once into level_, so the title and the icons agree.
 */
#include "display/ui/quests/LevelUpPopup.h"

#include "core/events/EffectMessages.h"
#include "core/events/MenuMessages.h"
#include "data/GameData.h"
#include "display/ui/kit/Dimmer.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Text.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/ListView.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

using engine::Playback;

constexpr int kZOrder = 999;
constexpr int kDimmerOpacity = 200;
constexpr float kContentDelay = 0.5f;
// Must stay longer than kContentDelay: a tap before the content is there would clear the children
// first, and initUI() would then put labels on an animation that is leaving.
constexpr float kTouchDelay = 1;
constexpr float kGrowSeconds = 0.5f;
constexpr float kLeaveSeconds = 1;

constexpr Rect kListArea{-194, -196, 388, 100};
constexpr float kScrollBarInset = 7;
constexpr Size kItemSize{90, 71};
constexpr Size kIconRoom{45, 47};
// Four icons of 90 take 360 of the 388 wide list; a fifth makes 450 and needs scrolling.
constexpr std::size_t kFixedItems = 4;
constexpr float kSpacerWidth = 200;
constexpr float kSpacerShrink = 50;
constexpr float kSpacerHeight = 115;

constexpr int kFireworks = 5;
constexpr float kFireworkInterval = 0.5f;
constexpr float kFireworkSeconds = 3;

void growIn(Node& node)
{
    node.setScale(0);
    node.runAction(act::scaleTo(kGrowSeconds, 1));
}

// The widget keeps its full size and only the plate inside it grows, so its size in the list does
// not change during the animation.
Node* itemWidget(const std::string& iconPath)
{
    auto* widget = create<Node>();
    widget->setSize(kItemSize);
    Sprite* back = kit::sprite(*widget, "ui/crop_menu/icon_bg.png", kItemSize.centre());
    back->setName("back");
    Sprite* icon = kit::sprite(*back, iconPath, kit::middleOf(*back));
    // The longer side sets the scale: an icon of 90 by 60 gets 45 / 90 = 0.5, one of 60 by 94 gets
    // 47 / 94 = 0.5. An icon without height keeps its scale, which avoids a division by zero.
    if (const Size size = icon->size(); size.height > 0)
        icon->setScale(size.width > size.height ? kIconRoom.width / size.width : kIconRoom.height / size.height);
    growIn(*back);
    return widget;
}

void launchFirework()
{
    const float middle = kit::screenCentre().y;
    const float x = engine::random::real(0, kit::screenWidth());
    const float y = engine::random::real(middle, 2 * middle);
    dispatchEvent(core::events::effecte_messages::SpawnParicleSystemEvent{"Level Up", {x, y}, kFireworkSeconds});
}

} // namespace

bool LevelUpPopup::init()
{
    level_ = gameplay::WorldState::getInstance().getLevel();
    setName("level_up_popup");
    setZOrder(kZOrder);
    kit::dimmer(*this, kDimmerOpacity);

    animation_ = addChild(engine::SkeletonNode::fromFiles("ui/levelup/lvl_up.json", "ui/levelup/lvl_up.atlas"));
    // Leaves before anything is scheduled, so the callbacks below can use animation_ without a
    // check.
    if (!animation_)
        return false;
    animation_->setName("menu");
    animation_->setPosition(kit::screenCentre());
    animation_->setAnimation(0, "in", Playback::ONCE);
    animation_->queueAnimation(0, "idle", Playback::LOOP);

    runAction(act::after(kContentDelay, [this] { initUI(); }));
    runAction(act::after(kTouchDelay, [this] { enableTouch(); }));
    scheduleFireworks();
    addTouchListener(
        {.began = [this](const Touch&) { return takesTouches_; }, .ended = [this](const Touch&) { onTouchEnded(); }});
    return true;
}

std::vector<std::string> LevelUpPopup::getItems() const
{
    const data::GameData& catalogue = data::GameData::getInstance();
    std::vector<std::string> icons;
    const auto addShopIcon = [&](const data::GdItem& item) {
        icons.push_back("files/sprites/shop_icons/" + item.icon);
    };
    // With false this takes every type but PROP, with true only PROP, so the two calls below split
    // the level's items without overlap.
    const auto addItems = [&](bool decorations) {
        for (const data::GdItem& item : catalogue.getItemsData()) {
            if (item.requiredLevel == level_ && (item.type == data::GD_ITEM_TYPE::PROP) == decorations)
                addShopIcon(item);
        }
    };
    const auto addProducts = [&](const auto& products) {
        for (const auto& product : products) {
            if (product.requiredLevel == level_)
                icons.push_back(kit::productIconPath(product.id));
        }
    };

    // The garden counts as unlocked when its cap differs from that of the level before, for
    // example level 5 against level 4. If either level has no record, it is left out.
    const data::PerLevelData* now = catalogue.getLevelData(level_);
    const data::PerLevelData* before = catalogue.getLevelData(level_ - 1);
    const data::GdItem* garden = catalogue.getItem(records::kGardenItem);
    if (now && before && garden && now->gardenCap != before->gardenCap)
        addShopIcon(*garden);
    addItems(false);
    addProducts(catalogue.getCropsData());
    // A fruit is unlocked with its tree; one whose tree is not in the catalogue is skipped.
    for (const data::GdFruit& fruit : catalogue.getFruitsData()) {
        if (const data::GdItem* tree = catalogue.getItem(fruit.treeId); tree && tree->requiredLevel == level_)
            icons.push_back(kit::productIconPath(fruit.id));
    }
    addProducts(catalogue.getFactoryProducts());
    addItems(true);
    return icons;
}

void LevelUpPopup::closeMenu()
{
    removeFromParent();
    dispatchEvent(events::LEVEL_UP_POPUP_CLOSED{});
}

void LevelUpPopup::initUI()
{
    const std::vector<std::string> icons = getItems();
    growIn(*kit::label(*animation_, std::to_string(level_) + " " + kit::text("level"), kit::title(60), {0, 80}));
    growIn(*kit::label(*animation_, icons.empty() ? "" : kit::text("items_unlocked"), kit::plain(25), {0, -53}));
    // Only a label, not a button: the touch listener in init() does not look at where the tap
    // lands.
    growIn(*kit::label(*animation_, kit::text("ok"), kit::plain(25, colors::kWhite), {0, -225}));
    createBar(icons);
}

void LevelUpPopup::createBar(const std::vector<std::string>& icons)
{
    auto* list = animation_->add<engine::ListView>(kListArea.size());
    list->setPosition(kListArea.origin());
    list->setBounces(true);
    list->setBarInset(kScrollBarInset);

    if (icons.size() <= kFixedItems) {
        // A few icons stand still, pushed in from the left edge by a spacer that shrinks as they grow in number.
        auto* spacer = create<Node>();
        // One icon gets a spacer of 200 - 50 = 150, four get 0. Five would give -50, hence the
        // limit of kFixedItems.
        spacer->setSize({kSpacerWidth - kSpacerShrink * static_cast<float>(icons.size()), kSpacerHeight});
        list->append(spacer);
        list->setTouchEnabled(false);
    }
    for (const std::string& icon : icons)
        list->append(itemWidget(icon));
}

void LevelUpPopup::scheduleFireworks()
{
    for (int i = 0; i < kFireworks; ++i) {
        // The fixed part of the delay runs from 1 second for the first to 3 for the fifth; the
        // random part makes the gaps uneven.
        const float delay = kTouchDelay + kFireworkInterval * (static_cast<float>(i) + engine::random::real());
        runAction(act::after(delay, launchFirework));
    }
}

void LevelUpPopup::onTouchEnded()
{
    // A second tap while the popup is leaving stops here, so closeMenu() is scheduled only once.
    if (std::exchange(isClosing_, true))
        return;
    animation_->setAnimation(0, "out", Playback::ONCE);
    animation_->removeAllChildren();
    runAction(act::after(kLeaveSeconds, [this] { closeMenu(); }));
}

} // namespace verdalune::display::ui
