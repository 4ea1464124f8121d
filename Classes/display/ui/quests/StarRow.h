#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// A row of stars, lit from the left. It has the size of its stars, so it can be anchored.
class StarRow : public Node
{
public:
    void setStars(int active, int total);
    int activeStars() const { return active_; }

private:
    int active_ = 0;
    int total_ = 0;
};

} // namespace verdalune::display::ui
