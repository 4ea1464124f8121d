#pragma once

#include "display/Menu.h"
#include "gameplay/events/SkipMessage.h"

namespace verdalune::display::ui {

/// Offers to end a wait, or to make up for something missing, for rainbow or for watching an advert. It does not know
/// what is skipped: it only calls back which way the player chose, once an offer.
class SkipPopup : public Menu, private EventListener
{
public:
    bool init();

    void setParameter(messages::OPEN_SKIP_POPUP offer);
    /// Also has an advert loaded.
    void openMenu() override;
    void closeMenu() override;

private:
    void buildRainbowButton();
    void buildVideoButton();
    /// Hangs the text from its line, however many lines it takes.
    void showText(const std::string& shapedText);
    void setAdvertReady(bool ready);
    void onRainbowTapped();
    void onVideoTapped();
    void onAdvertWatched();

    Label* textLabel_ = nullptr;
    Button* rainbowButton_ = nullptr;
    Label* priceLabel_ = nullptr;
    Button* videoButton_ = nullptr;
    Sprite* videoIcon_ = nullptr;

    /// Empty once the player has taken it up.
    std::optional<messages::OPEN_SKIP_POPUP> offer_;
    bool armed_ = false;
};

} // namespace verdalune::display::ui
