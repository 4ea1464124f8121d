#pragma once

#include "display/Menu.h"

namespace verdalune::display::ui {

class PlayerAvatar;

/// The player's own page: the avatar, which leads to its editor, the way to a new name, and the achievements.
class PlayerProfileMenu : public Menu, private EventListener
{
public:
    bool init();

private:
    void buildHeader(const Node& body);
    void buildAchievements();
    void buildRenameButton();
    void onPlayerAvatarChanged();

    PlayerAvatar* avatar_ = nullptr;
};

} // namespace verdalune::display::ui
