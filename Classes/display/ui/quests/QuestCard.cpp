/*
 * Draws one order and switches it between two looks. A change of the items, of the stock they need
 * or of the lock ends in showReadiness(), which shows either the ready plate with the submit
 * button or the plain plate with the disabled one. A tap is only passed on through onSubmit;
 * locking the card is left to its owner.
 */
#include "display/ui/quests/QuestCard.h"

#include "core/events/ResourceEvents.h"
#include "display/ui/kit/Touches.h"

namespace verdalune::display::ui {
namespace {

constexpr Size kReadySize{525, 95};
constexpr float kRewardIconX = -90;
constexpr float kRewardIconScale = 0.85f;
constexpr float kRewardTextGap = 10;
constexpr float kRewardTextWidth = 62;

void showReward(Label& label, int amount)
{
    label.setText(std::to_string(amount));
    kit::fitWidth(label, kRewardTextWidth);
}

} // namespace

QuestCard::QuestCard(const Layout& layout, const std::string& buttonName, std::function<void(Vec2)> onSubmit)
    : columns_(layout.items.columns), inactiveBack_(kit::plate(*this, "ui/quest_slot_inactive.png", kSize)),
      readyBack_(kit::plate(*this, "ui/quest_ready_slot.png", kReadySize)),
      submitButton_(kit::sprite(*this, "ui/quest_submit_button.png", {layout.submitX, 0})),
      disabledButton_(kit::sprite(*this, "ui/quest_submit_disabled.png", {layout.submitX, 0})),
      coinReward_(addReward(layout, "ui/quest_coin.png", layout.rewardIconY)),
      xpReward_(addReward(layout, "ui/quest_xp.png", -layout.rewardIconY)),
      items_(kit::place(*this, create<kit::QuestItemGrid>(layout.items), {layout.itemsX, 0}))
{
    submitButton_->setName(buttonName);
    kit::onTap(*submitButton_, [this, onSubmit = std::move(onSubmit)] { onSubmit(kit::centreOf(*submitButton_)); },
               {.scale = 0.8f, .onPressed = kit::playClick});

    addListener<events::ProductCountChangedEvent>([this](const auto& event) {
        // Products that the order does not ask for are ignored. The recount comes first because
        // the readiness depends on it.
        if (items_->asksFor(event.productKey)) {
            items_->recount();
            showReadiness();
        }
    });
}

void QuestCard::show(const std::vector<records::QuestItem>& items, int coinReward, int xpReward)
{
    // Rounds up: with 4 columns, 5 items give (5 + 3) / 4 = 2 rows and a plain height of 170. An
    // empty order still gets one row. columns_ divides here, so it must not be 0.
    const auto rows = static_cast<float>(std::max<std::size_t>(1, (items.size() + columns_ - 1) / columns_));
    inactiveBack_->setSize({kSize.width, kSize.height * rows});
    readyBack_->setSize({kReadySize.width, kReadySize.height + kSize.height * (rows - 1)});
    showReward(*coinReward_, coinReward);
    showReward(*xpReward_, xpReward);
    items_->setItems(items);
    showReadiness();
}

void QuestCard::setLocked(bool locked)
{
    // show() leaves the lock as it is, so a new order stays locked until this is called with
    // false.
    isLocked_ = locked;
    showReadiness();
}

Label* QuestCard::addReward(const Layout& layout, const std::string& icon, float y)
{
    Sprite* picture = kit::sprite(*this, icon, {kRewardIconX, y});
    picture->setScale(kRewardIconScale);
    // Measured after the scaling, because the box shrinks with the picture.
    const float right = layout.rewardTextRight.value_or(picture->boundingBox().x - kRewardTextGap);
    return kit::label(*this, "", kit::outlined(20).withOutline(layout.rewardOutline, 2), {right, y}, kit::kRight);
}

void QuestCard::showReadiness()
{
    const bool ready = !isLocked_ && items_->isFulfilled();
    readyBack_->setVisible(ready);
    submitButton_->setVisible(ready);
    inactiveBack_->setVisible(!ready);
    disabledButton_->setVisible(!ready);
}

} // namespace verdalune::display::ui
