#pragma once

#include "display/ui/kit/QuestItemGrid.h"

namespace verdalune::display::ui {

/// An open order about the origin: what it asks for, what it pays, and a submit button that lights up, with the whole
/// card, once the player has it all. It follows the stock by itself and doubles its height for a second row of items.
class QuestCard : public Node, private EventListener
{
public:
    static constexpr Size kSize{515, 85};

    /// Where the parts stand, from the middle of the plain background.
    struct Layout
    {
        kit::QuestItemGrid::Layout items;
        float itemsX;
        float submitX;
        float rewardIconY;                    ///< of the coin; the experience lies as far below the middle
        std::optional<float> rewardTextRight; ///< 10 left of the icons without it
        Color rewardOutline;
    };

    /// `onSubmit` is given the screen point of the button, which has that name.
    QuestCard(const Layout& layout, const std::string& buttonName, std::function<void(Vec2)> onSubmit);

    void show(const std::vector<records::QuestItem>& items, int coinReward, int xpReward);
    /// The height of the plain background.
    float height() const { return inactiveBack_->size().height; }

    /// A locked card cannot be submitted, whatever the stock: its order is on the way to the server.
    void setLocked(bool locked);
    bool isLocked() const { return isLocked_; }
    bool isReadyToSubmit() const { return isVisible() && submitButton_->isVisible(); }

private:
    Label* addReward(const Layout& layout, const std::string& icon, float y);
    void showReadiness();

    std::size_t columns_;
    NineSlice* inactiveBack_;
    NineSlice* readyBack_;
    Sprite* submitButton_;
    Sprite* disabledButton_;
    Label* coinReward_;
    Label* xpReward_;
    kit::QuestItemGrid* items_;
    bool isLocked_ = false;
};

} // namespace verdalune::display::ui
