#pragma once

#include "display/Shorthands.h"
#include "engine/scene/Layer.h"

namespace engine {
class SkeletonNode;
}

namespace verdalune::display::ui {

/// Celebrates the level that the player has just reached and shows what it unlocks. After its first second a tap
/// closes it; it then removes itself and raises `LEVEL_UP_POPUP_CLOSED`.
class LevelUpPopup : public Layer
{
public:
    bool init();

    /// The icon paths of all that the level unlocks.
    std::vector<std::string> getItems() const;
    bool takesTouches() const { return takesTouches_; }
    void closeMenu();

private:
    void initUI();
    void createBar(const std::vector<std::string>& icons);
    void scheduleFireworks();
    void enableTouch() { takesTouches_ = true; }
    void onTouchEnded();

    int level_ = 0;
    engine::SkeletonNode* animation_ = nullptr;
    bool isClosing_ = false;
    bool takesTouches_ = false;
};

} // namespace verdalune::display::ui
