#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

class QuestCard;

/// One row of the order board. A story row shows the current story quest, or a closing message when there is none. A
/// timed row shows the order of one slot, which can be discarded; the slot then cools down, unless the wait is skipped.
class CurrentQuestSlot : public Node, private EventListener
{
public:
    explicit CurrentQuestSlot(bool storyMode) : isStory_(storyMode) {}
    bool init();

    /// Shows the current story quest. For a story row only.
    void setParams();
    /// Shows a slot. For a timed row only.
    void setParams(int slot);
    void goToStoryEndMode();

    bool isReadyToSubmit() const;

private:
    void addTimedControls();
    void showCard(bool shown);
    void setCooldownLableTime(std::int64_t seconds);
    std::int64_t cooldownLeft() const;

    void submitStory(Vec2 button);
    void submit(Vec2 button);
    void discard();
    void offerSkip();

    const bool isStory_;
    int slot_ = 0;
    /// The story quest that was handed in last. It stays the current one until the server names the next.
    std::optional<int> submittedStoryId_;

    QuestCard* card_ = nullptr;
    Node* pause_ = nullptr; ///< shown in place of the card
    Label* pauseText_ = nullptr;
};

} // namespace verdalune::display::ui
