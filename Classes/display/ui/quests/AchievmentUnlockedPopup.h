#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

class StarRow;

/// Slides up into the bottom-right corner for a moment whenever an achievement level is reached. A newer level takes
/// the place of one that is still showing.
class AchievmentUnlockedPopup : public Node, private EventListener
{
public:
    bool init();

private:
    void onAchievementUnlocked(int levelId);

    Label* description_ = nullptr;
    StarRow* stars_ = nullptr;
};

} // namespace verdalune::display::ui
