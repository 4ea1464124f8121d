#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// The wide button at the foot of the clan chat, with its top-left corner at the origin. It asks the clan for
/// products, counts down the cool-down that follows and offers to skip it; without a clan it leads to founding one.
class DonationRequestButton : public Node
{
public:
    /// `closePanel` is called before a tap leads to another screen.
    explicit DonationRequestButton(std::function<void()> closePanel) : closePanel_(std::move(closePanel)) {}

    bool init();

    /// Takes the look of the present situation, and keeps it up to date while a cool-down runs.
    void setTimer();

private:
    /// False once there is nothing left to count.
    bool updatePerSec();
    void tapped();
    void offerSkip();

    std::function<void()> closePanel_;
    Node* face_ = nullptr;
    Node* greyFace_ = nullptr;
    Label* title_ = nullptr;
    Label* countdown_ = nullptr;
    Node* skipIcon_ = nullptr;
};

} // namespace verdalune::display::ui
