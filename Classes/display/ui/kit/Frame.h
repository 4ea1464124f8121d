#pragma once

#include "display/ui/kit/Text.h"

namespace verdalune::display::ui::kit {

/// The pictures that frames are made of.
namespace pictures {
constexpr const char* kBack = "ui/storage_menu/storage_menu_layer_1.png";
constexpr const char* kBody = "ui/quest_menu_tabs_outer.png";
constexpr const char* kPanel = "ui/quest_menu_tab_inner.png";
constexpr const char* kHighlight = "ui/storage_menu/storage_menu_highlight.png";
constexpr const char* kTitle = "ui/storage_menu/storage_title_back.png";
constexpr const char* kClose = "ui/shop_menu_close_btn.png";
constexpr const char* kHelp = "ui/help_button.png";
} // namespace pictures

/// The window of a menu: a wooden back, and on it whichever of the usual plates and buttons the menu asks for, drawn
/// in the order they are added. Plates are centred horizontally.
///
///     auto* frame = add<kit::Frame>(Size(710, 600));
///     frame->addBody({680, 485}, -100);
///     frame->addPanel({630, 435});
///     frame->addTitle("market_menu_title", -25);
///     frame->addCloseButton([this] { closeMenu(); });
///     kit::centreOnScreen(*this);
class Frame : public Node
{
public:
    enum class Sound
    {
        CLICK,
        NONE,
    };

    /// The point of the back that lies at the frame's origin.
    explicit Frame(Size size, Vec2 anchor = kTopLeft);

    /// Where a window's sheen lies: its height and the y of its middle.
    struct Sheen
    {
        float height;
        float middle;
    };

    /// A small window about its origin: back, body, panel and highlight with their usual margins. Without a sheen the
    /// highlight covers the upper 55 % of the back.
    static Frame* addPopup(Node& parent, Size size, std::optional<Sheen> sheen = std::nullopt);

    NineSlice* back() const { return back_; }
    /// The back in the frame's coordinates.
    Rect area() const { return back_->boundingBox(); }

    /// `top` is the y of the plate's top edge; without it the plate lies in the middle of the back.
    NineSlice* addBody(Size size, std::optional<float> top = std::nullopt);
    /// Without `top` the panel lies in the middle of the last body.
    NineSlice* addPanel(Size size, std::optional<float> top = std::nullopt);
    NineSlice* panel() const { return panel_; }
    /// The sheen along the top edge, or with its top edge at `top`.
    NineSlice* addHighlight(Size size, int opacity, std::optional<float> top = std::nullopt);
    /// `y` is that of the title plate's middle.
    Label* addTitle(const std::string& textId, float y);

    /// Without a position it sits 10 inside the top-right corner. It is named "close_button".
    Button* addCloseButton(std::function<void()> onClick, std::optional<Vec2> position = std::nullopt);
    /// Left of the close button, named "help_button"; it opens the help popup.
    Button* addHelpButton(const std::string& titleId, const std::string& helpId, Sound sound = Sound::CLICK);
    /// The word for help, left of the help button.
    Label* addHelpLabel();

private:
    NineSlice* addCentred(const char* path, Size size, float top);

    NineSlice* back_;
    NineSlice* body_ = nullptr;
    NineSlice* panel_ = nullptr;
    Button* close_ = nullptr;
    Button* help_ = nullptr;
};

/// The small framed button that confirms a purchase or a step, 113 by 65, its text `textY` off its middle. Give it
/// `onTap`.
Node* actionButton(Node& parent, const std::string& shapedText, const TextStyle& style, Vec2 position = {},
                   float textY = 0);

} // namespace verdalune::display::ui::kit
