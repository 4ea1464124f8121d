#include "display/ui/quests/QuestPanel.h"

#include "display/ui/kit/Gauges.h"
#include "display/ui/quests/QuestCard.h"
#include "utils/commonutils.h"

namespace verdalune::display::ui {
namespace {

constexpr float kCardTop = -182;
constexpr float kNoticeWidth = 500;
constexpr Vec2 kTimerPosition{130, -433};
constexpr Vec2 kTimeOffset{12, 0};
constexpr Vec2 kTimerTitleOffset{0, 32};

} // namespace

QuestPanel::QuestPanel(const std::string& submitButtonName, float noticeFontSize)
    : card_(add<QuestCard>(kit::QuestItemGrid::Layout{.pitch = {-80, 78}}, submitButtonName,
                           [this](Vec2 button) { submit(button); })),
      notice_(kit::label(*this, "", kit::plain(noticeFontSize, {118, 117, 103}), kMiddle)),
      timer_(kit::group(*this, kTimerPosition)),
      timerTitle_(kit::label(*timer_, "", kit::plain(17, {63, 52, 23}), kTimerTitleOffset)),
      time_(kit::caption(*kit::sprite(*timer_, "ui/quest_time_bar.png"), "", kit::outlined(17), kTimeOffset))
{
    hideQuest();
    timer_->setVisible(false);
}

void QuestPanel::showQuest(const std::vector<records::QuestItem>& items, int coinReward, int xpReward)
{
    card_->show(items, coinReward, xpReward);
    card_->setPosition({kMiddle.x, kCardTop - card_->height() / 2});
    card_->setVisible(true);
}

void QuestPanel::hideQuest()
{
    card_->setVisible(false);
}

void QuestPanel::setNotice(const std::string& text)
{
    notice_->setText(text);
    notice_->setVisible(!text.empty());
    kit::fitWidth(*notice_, kNoticeWidth);
}

void QuestPanel::setTimerTitle(const std::string& text)
{
    timerTitle_->setText(text);
    timer_->setVisible(!text.empty());
}

std::int64_t QuestPanel::showTimeLeft(std::int64_t end)
{
    const std::int64_t seconds = end - utils::commonutils::getTimeStamp();
    time_->setText(kit::clockText(seconds));
    return seconds;
}

} // namespace verdalune::display::ui
