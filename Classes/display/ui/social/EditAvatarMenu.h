#pragma once

#include "data/ProgressionRecords.h"
#include "display/Menu.h"

namespace verdalune::display::ui {

namespace kit {
class FloatingText;
}

class AvatarPartButton;
class PlayerAvatar;

/// Where the player composes their avatar of a sticker, a colour and a pattern, and buys parts for it. The preview
/// holds the choice, which is forgotten unless it is submitted.
class EditAvatarMenu : public Menu
{
public:
    bool init();
    void openMenu() override;

private:
    Node* addPage(Node& frame, data::AVATAR_PART_TYPE type);
    void addButtons(Node& frame);
    void showCurrentPlayerAvatar();

    void onPartButtonClick(AvatarPartButton& tile);
    void choose(const data::AvatarPart& part);
    void askToConfirm(AvatarPartButton& tile);
    void buy(AvatarPartButton& tile);
    void submit();

    PlayerAvatar* preview_ = nullptr;
    std::vector<AvatarPartButton*> tiles_;
    AvatarPartButton* armedTile_ = nullptr; ///< The one that a second tap buys.
    kit::FloatingText* confirmText_ = nullptr;
};

} // namespace verdalune::display::ui
