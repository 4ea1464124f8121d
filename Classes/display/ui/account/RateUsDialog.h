#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// Asks the player to rate the game in the store, which the server rewards. It takes every touch until one of its two
/// buttons removes it.
class RateUsDialog : public Node
{
public:
    RateUsDialog();

private:
    void addAnswer(const std::string& picture, const std::string& captionId, float y, std::function<void()> action);
    void rate();
};

} // namespace verdalune::display::ui
