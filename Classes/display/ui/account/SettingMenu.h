#pragma once

#include "display/Menu.h"

namespace verdalune::display::ui {

/// The settings: three pages that two arrows leaf through in a ring. It always opens on the account.
class SettingMenu : public Menu, private EventListener
{
public:
    SettingMenu();

    void closeMenu() override;

private:
    enum class Page
    {
        COMMUNITY,
        ACCOUNT,
        SOUND,
    };

    Button* addArrow(Node& frame, int step);
    Page neighbour(int step) const;
    void showPage(Page page);
    void updateArrowIcons();
    void updateBackground();

    // SettingMenuPages.cpp
    void buildAccountPage();
    void buildSoundPage();
    void buildCommunityPage();
    void openVerification();
    void emailVerified();

    Node* pageRoot_; ///< In the middle of the panel.
    Button* leftArrow_;
    Button* rightArrow_;
    Page page_ = Page::ACCOUNT;
    std::string playerName_;
    std::string playerId_;
    bool isEmailVerified_;
};

} // namespace verdalune::display::ui
