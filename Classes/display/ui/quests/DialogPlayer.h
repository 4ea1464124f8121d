#pragma once

#include "data/ProgressionRecords.h"
#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// Plays the dialogue of each story quest as it becomes current: a line for every touch, over a dimmed screen, and
/// `STORY_DIALOGS_FINISHED` after the last. Whoever speaks first stands on the left, everybody else on the right.
/// Hiding the parent layer holds the dialogue where it is.
class DialogPlayer : private EventListener
{
public:
    explicit DialogPlayer(Node* parent);
    ~DialogPlayer() override;
    DialogPlayer(const DialogPlayer&) = delete;
    DialogPlayer& operator=(const DialogPlayer&) = delete;

private:
    void onStoryQuestStarted(int storyQuestId);
    bool onTouchBegan(const Touch& touch);
    void start();
    void end();
    /// Fades over to the current line.
    void showDialog();
    void showLine(const data::StoryQuestDialog& line);

    std::vector<data::StoryQuestDialog> lines_;
    std::size_t index_ = 0;
    bool isActive_ = false;

    Ref<Node> holder_;
    Node* boxHolder_;
    Sprite* box_;
    Label* text_;
    Sprite* portrait_;
};

} // namespace verdalune::display::ui
