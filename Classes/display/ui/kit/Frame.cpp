/*
 * Assembles a menu window from pictures placed by the box of its back plate. The constructor makes
 * the back, and each add method lays a child over it. Body, close button and help button are
 * remembered because later calls place themselves by them: add the body before a panel that should
 * centre on it, the close button before the help button, and the help button before its label.
 */
#include "display/ui/kit/Frame.h"

#include "display/events/PopupMessages.h"

namespace verdalune::display::ui::kit {
namespace {

constexpr float kButtonGap = 10;

Vec2 leftOf(const Node& node)
{
    // The box is in the parent's coordinates, which suits a new sibling. Callers anchor that
    // sibling at its right edge, so the gap holds whatever its width.
    const Rect box = node.boundingBox();
    return {box.x - kButtonGap, box.centre().y};
}

} // namespace

Frame::Frame(Size size, Vec2 anchor) : back_(plate(*this, pictures::kBack, size, {}, anchor))
{
    cascadeLook(*this);
}

Frame* Frame::addPopup(Node& parent, Size size, std::optional<Sheen> sheen)
{
    auto* frame = parent.add<Frame>(size, kCentre);
    // This leaves 8.5 of the back visible at each side and 10 above and below.
    frame->addBody({size.width - 17, size.height - 20});
    frame->addPanel({size.width - 65, size.height - 69});
    if (sheen)
        frame->addHighlight({size.width, sheen->height}, 30, sheen->middle + sheen->height / 2);
    else
        frame->addHighlight({size.width, size.height * 0.55f}, 30);
    return frame;
}

NineSlice* Frame::addBody(Size size, std::optional<float> top)
{
    // Half the height above the back's middle is the top edge of a centred plate; addCentred takes
    // that half off again.
    return body_ = addCentred(pictures::kBody, size, top.value_or(area().centre().y + size.height / 2));
}

NineSlice* Frame::addPanel(Size size, std::optional<float> top)
{
    // Until a body is added, the back stands in for it.
    const float middle = (body_ ? body_ : back_)->boundingBox().centre().y;
    return panel_ = addCentred(pictures::kPanel, size, top.value_or(middle + size.height / 2));
}

NineSlice* Frame::addHighlight(Size size, int opacity, std::optional<float> top)
{
    NineSlice* highlight = addCentred(pictures::kHighlight, size, top.value_or(area().maxY() - 3));
    highlight->setOpacity(opacity);
    return highlight;
}

Label* Frame::addTitle(const std::string& textId, float y)
{
    // The plate's band lies above its middle; ornaments hang below.
    constexpr Vec2 kBandOffset{0, 12};
    constexpr float kBandMargins = 70;
    Sprite* titlePlate = sprite(*this, pictures::kTitle, {area().centre().x, y});
    Label* label = caption(*titlePlate, text(textId), title(), kBandOffset);
    fitWidth(*label, titlePlate->size().width - kBandMargins);
    return label;
}

Button* Frame::addCloseButton(std::function<void()> onClick, std::optional<Vec2> position)
{
    // The default corner goes with a top-right anchor, so the button stays 10 inside the back
    // whatever its picture's size. A given position is that of the button's middle.
    const Vec2 corner{area().maxX() - kButtonGap, area().maxY() - kButtonGap};
    close_ =
        button(*this, pictures::kClose, position.value_or(corner), std::move(onClick), position ? kCentre : kTopRight);
    close_->setName("close_button");
    return close_;
}

Button* Frame::addHelpButton(const std::string& titleId, const std::string& helpId, Sound sound)
{
    // The ids are captured by value because the tap comes long after this call has returned.
    const auto showHelp = [titleId, helpId, sound] {
        if (sound == Sound::CLICK)
            playClick();
        dispatchEvent(messages::ShowHelpPopUp{titleId, helpId});
    };
    // Reads the close button's box, so addCloseButton must have run.
    help_ = button(*this, pictures::kHelp, leftOf(*close_), showHelp, kRight);
    help_->setName("help_button");
    return help_;
}

Label* Frame::addHelpLabel()
{
    return label(*this, text("help_label"), plain(23, {19, 17, 5}), leftOf(*help_), kRight);
}

NineSlice* Frame::addCentred(const char* path, Size size, float top)
{
    // y grows upwards, so a plate 40 high with its top at 100 has its middle at 80.
    return plate(*this, path, size, {area().centre().x, top - size.height / 2});
}

Node* actionButton(Node& parent, const std::string& shapedText, const TextStyle& style, Vec2 position, float textY)
{
    constexpr Size kSize{113, 65};
    Node* node = group(parent, position);
    plate(*node, pictures::kBack, kSize);
    Sprite* face = sprite(*node, "ui/storage_menu/storage_upgrade.png");
    // The text is a child of the face, so it is fitted to the face's width, not to that of the
    // wider plate.
    fitWidth(*caption(*face, shapedText, style, {0, textY}), face->size().width - 12);
    return node;
}

} // namespace verdalune::display::ui::kit
