#pragma once

#include "display/Shorthands.h"
#include "gameplay/QuestRecords.h"

namespace verdalune::display::ui {

class QuestCard;

/// The layout that the daily and the clan tab of the quest menu share, in the menu's coordinates: one order at the top,
/// a countdown below it, and a notice in the middle for when there is no order.
class QuestPanel : public Node
{
protected:
    static constexpr Vec2 kMiddle{315, -317.5f};

    QuestPanel(const std::string& submitButtonName, float noticeFontSize, float timeFontSize);

    /// `button` is the screen point of the submit button.
    virtual void submit(Vec2 button) = 0;

    void showQuest(const std::vector<records::QuestItem>& items, int coinReward, int xpReward);
    void hideQuest();
    QuestCard& card() const { return *card_; }

    /// The texts are shaped; an empty one hides what it belongs to.
    void setNotice(const std::string& text);
    void setTimerTitle(const std::string& text);
    /// Writes the time until `end` and gives it in seconds.
    std::int64_t showTimeLeft(std::int64_t end);

private:
    QuestCard* card_;
    Label* notice_;
    Node* timer_;
    Label* timerTitle_;
    Label* time_;
};

} // namespace verdalune::display::ui
