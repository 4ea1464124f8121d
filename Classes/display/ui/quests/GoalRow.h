#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

namespace kit {
class FillBar;
}
class StarRow;

/// What an achievement and a daily mission look like in their lists: stars for the levels taken, the task, a progress
/// bar, the reward and a button named "claim_button".
class GoalRow : public Node
{
public:
    bool isReadyToClaim() const;

protected:
    static constexpr Size kSize{635, 110};

    /// The x of the parts that differ between the two lists.
    struct Layout
    {
        float starsRight;
        float descriptionRight;
        float barLeft;
        float barWidth;
        float figuresMiddle;
        Color fill;
    };

    explicit GoalRow(const Layout& layout);

    /// `button` is the screen point of the claim button.
    virtual void claim(Vec2 button) = 0;

    void setStars(int active, int total);
    /// The description is unshaped.
    void setTask(const std::string& description, const std::string& rewardIcon, int rewardAmount);
    /// A finished row has neither a button nor a reward.
    void setCount(int count, int target, bool isFinished);
    /// The parent of the reward's icons.
    Node& reward() const { return *reward_; }

private:
    void setPorgress(float fraction);

    float descriptionWidth_;
    float figuresWidth_;
    Sprite* claimButton_;
    Sprite* disabledButton_;
    Label* description_;
    Label* figures_;
    kit::FillBar* fill_;
    StarRow* stars_;
    Node* reward_;
    Sprite* rewardIcon_;
    Label* rewardAmount_;
};

} // namespace verdalune::display::ui
