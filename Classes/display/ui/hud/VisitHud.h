#pragma once

#include "display/Shorthands.h"
#include "engine/scene/Layer.h"

namespace verdalune::gameplay {
class OtherPlayerFarmState;
}

namespace verdalune::display::ui {

namespace kit {
class TapGroup;
}

class LevelBar;

/// The HUD over another player's farm: whose it is, and the buttons to go back, like it, befriend its owner and go on
/// to their clan.
class VisitHud : public Layer, private EventListener
{
public:
    explicit VisitHud(std::function<void()> onBack);

    void show(const gameplay::OtherPlayerFarmState& farm);

private:
    /// A button that works once a visit, and then wears a check mark.
    struct Favour
    {
        Sprite* button = nullptr;
        Sprite* mark = nullptr;
        bool isSpent = false;

        void setDone(bool done);
    };

    void buildFavour(Favour& favour, const std::string& picture, const std::string& name, void (VisitHud::*grant)());
    void likeFarm();
    void addFriend();
    /// Marks the add-friend button once the owner is a friend, however the friendship came about.
    void onFriendsChanged();

    kit::TapGroup* buttons_;
    LevelBar* levelBar_;
    Button* clanButton_;
    Favour like_;
    Favour friendship_;
    std::int64_t playerId_ = 0;
    int clanId_ = 0;
};

} // namespace verdalune::display::ui
