/*
 * Arranges one order card, a notice and a countdown, and lets a derived tab fill them through its
 * protected methods. The three are shown and hidden independently of each other. A tap on the
 * card's button ends in the derived submit().
 */
#include "display/ui/quests/QuestPanel.h"

#include "display/ui/kit/Gauges.h"
#include "display/ui/quests/QuestCard.h"
#include "utils/commonutils.h"

namespace verdalune::display::ui {
namespace {

constexpr float kCardTop = -180;
// No rewardTextRight is given, so the card places the amounts by the boxes of the reward icons.
constexpr QuestCard::Layout kCardLayout{.items = {.pitch = {-80, 80},
                                                  // the count 40 below its icon, the pair about the row
                                                  .iconOffset = {0, 12},
                                                  .countOffset = {0, -28},
                                                  .shortColor = {255, 0, 0},
                                                  .shortOutline = {95, 0, 0}},
                                        .itemsX = 105,
                                        .submitX = -215,
                                        .rewardIconY = 17,
                                        .rewardOutline = {73, 68, 40}};
constexpr float kNoticeWidth = 500;
// Far enough in and up to stay clear of the inner plate's border.
constexpr Vec2 kTimerPosition{130, -433};
constexpr Vec2 kTimePlace{80, 20}; ///< from the bar's bottom-left corner
constexpr Vec2 kTimerTitleOffset{0, 30};

} // namespace

// timer_ has to stay declared before timerTitle_ and time_ in the header: both are created on it,
// and members are initialised in the order of declaration.
QuestPanel::QuestPanel(const std::string& submitButtonName, float noticeFontSize, float timeFontSize)
    : card_(add<QuestCard>(kCardLayout, submitButtonName, [this](Vec2 button) { submit(button); })),
      notice_(kit::label(*this, "", kit::plain(noticeFontSize, {118, 117, 103}), kMiddle)),
      timer_(kit::group(*this, kTimerPosition)),
      timerTitle_(kit::label(*timer_, "", kit::outlined(16), kTimerTitleOffset)),
      time_(kit::label(*kit::sprite(*timer_, "ui/quest_time_bar.png"), "", kit::outlined(timeFontSize), kTimePlace))
{
    hideQuest();
    timer_->setVisible(false);
}

void QuestPanel::showQuest(const std::vector<records::QuestItem>& items, int coinReward, int xpReward)
{
    // Comes first because height() depends on the number of rows. The top edge stays at -180: a
    // height of 85 puts the middle at -222.5, one of 170 at -265.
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
    // Hides the title, the bar and the time together, since they all hang from timer_.
    timer_->setVisible(!text.empty());
}

std::int64_t QuestPanel::showTimeLeft(std::int64_t end)
{
    // Becomes negative once `end` has passed: with an end of 1000, a time of 940 gives 60 and 1010
    // gives -10. Nothing repeats here, so the caller must call again for each update.
    const std::int64_t seconds = end - utils::commonutils::getTimeStamp();
    time_->setText(kit::clockText(seconds));
    return seconds;
}

} // namespace verdalune::display::ui
