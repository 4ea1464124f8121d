#include "display/ui/quests/QuestCard.h"

#include "core/events/ResourceEvents.h"
#include "display/ui/kit/Touches.h"

namespace verdalune::display::ui {
namespace {

constexpr Size kReadySize{525, 95};
constexpr Vec2 kSubmitPosition{-214, 0};
constexpr float kRewardIconX = -90;
constexpr float kRewardIconScale = 0.85f;
constexpr float kRewardTextX = -112;
constexpr float kRewardTextWidth = 62;
constexpr float kRewardY = 18;
constexpr Vec2 kItemsPosition{85, 0};

void showReward(Label& label, int amount)
{
    label.setText(std::to_string(amount));
    kit::fitWidth(label, kRewardTextWidth);
}

} // namespace

QuestCard::QuestCard(const kit::QuestItemGrid::Layout& layout, const std::string& buttonName,
                     std::function<void(Vec2)> onSubmit)
    : columns_(layout.columns), inactiveBack_(kit::plate(*this, "ui/quest_slot_inactive.png", kSize)),
      readyBack_(kit::plate(*this, "ui/quest_ready_slot.png", kReadySize)),
      submitButton_(kit::sprite(*this, "ui/quest_submit_button.png", kSubmitPosition)),
      disabledButton_(kit::sprite(*this, "ui/quest_submit_disabled.png", kSubmitPosition)),
      coinReward_(addReward("ui/quest_coin.png", kRewardY)), xpReward_(addReward("ui/quest_xp.png", -kRewardY)),
      items_(kit::place(*this, create<kit::QuestItemGrid>(layout), kItemsPosition))
{
    submitButton_->setName(buttonName);
    kit::onTap(*submitButton_, [this, onSubmit = std::move(onSubmit)] { onSubmit(kit::centreOf(*submitButton_)); },
               {.scale = 0.8f, .onPressed = kit::playClick});

    addListener<events::ProductCountChangedEvent>([this](const auto& event) {
        if (items_->asksFor(event.productKey)) {
            items_->recount();
            showReadiness();
        }
    });
}

void QuestCard::show(const std::vector<records::QuestItem>& items, int coinReward, int xpReward)
{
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
    isLocked_ = locked;
    showReadiness();
}

Label* QuestCard::addReward(const std::string& icon, float y)
{
    kit::sprite(*this, icon, {kRewardIconX, y})->setScale(kRewardIconScale);
    return kit::label(*this, "", kit::outlined(20).withOutline({62, 59, 42}, 2), {kRewardTextX, y}, kit::kRight);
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
