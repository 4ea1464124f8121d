/*
 * Raises a short text from a screen point, fades it and hides it again, and uses it to ask for a
 * second tap on a control. In confirmTap the first tap arms the control and shows the request
 * where confirmPoint puts it; a tap while the control is still armed disarms it and gives true.
 */
#include "display/ui/kit/FloatingText.h"

#include "display/Menu.h"
#include "display/ui/kit/BuildingMenu.h"
#include "display/ui/kit/Frame.h"
#include "display/ui/kit/Text.h"
#include "display/ui/kit/Touches.h"

namespace verdalune::display::ui::kit {
namespace {

constexpr float kEdgeMargin = 10;
/// Past the wood and the ornaments of a frame's edge.
constexpr float kFrameMargin = 25;
constexpr TextStyle kStyle = outlined(22, 3);

/// The screen box of the nearest frame or menu around a node.
std::optional<Rect> frameAround(const Node& node)
{
    // The nearest ancestor wins. A menu without a background is passed over and the search goes on
    // above it.
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (const auto* frame = dynamic_cast<const Frame*>(ancestor))
            return frame->back()->cascadeBox();
        if (const auto* menu = dynamic_cast<const Menu*>(ancestor); menu && menu->background())
            return menu->background()->cascadeBox();
    }
    return std::nullopt;
}

} // namespace

Vec2 confirmPoint(const Node& control)
{
    const Vec2 centre = centreOf(control);
    const std::optional<Rect> room = frameAround(control);
    if (!room)
        return centre;
    // The Ref keeps the measuring node alive for the call and lets it go on return.
    const Ref<Node> scratch = create<Node>();
    const float halfWidth = label(*scratch, text("rainbow_consume_confirm_message"), kStyle)->size().width / 2;
    // For a frame from 100 to 500 and a text 200 wide, the middle may lie from 225 to 375, so a
    // control at 480 gets 375.
    const float least = room->x + kFrameMargin + halfWidth;
    const float most = room->maxX() - kFrameMargin - halfWidth;
    // A text wider than the room makes least exceed most, which std::clamp does not allow; the
    // frame's middle is taken instead.
    return {least > most ? room->centre().x : std::clamp(centre.x, least, most), centre.y};
}

FloatingText::FloatingText() : label_(kit::label(*this, "", kStyle))
{
    label_->setName("floating_text");
    cascadeLook(*this);
    hide();
}

void FloatingText::show(const std::string& shapedText, Vec2 point)
{
    // An earlier run that went on would fade and hide the new text.
    stopAllActions();
    label_->setText(shapedText);
    // Measured after the text is set, since the width depends on it.
    const Size room{label_->size().width + 2 * kEdgeMargin, label_->size().height};
    const Rect box(point - room.centre(), room);
    // The point is converted into the parent's coordinates, so the node must have a parent by now.
    // Only the sideways correction is applied.
    setPosition(parent()->toLocal(point + Vec2(offsetIntoScreen(box).x, 0)));
    // The last run may have left the opacity at 0.
    setOpacity(255);
    setVisible(true);
    runAction(act::sequence({act::moveBy(1, {0, 60}), act::fadeOut(1), act::hide()}));
}

void FloatingText::hide()
{
    stopAllActions();
    setVisible(false);
}

Size flashSize(const std::string& raw)
{
    Node* probe = create<Node>();
    return label(*probe, shaped(raw), kStyle)->size();
}

bool FloatingText::confirmTap(Node& control)
{
    if (isArmed(control)) {
        disarm(control);
        return true;
    }
    arm(control);
    show(text("rainbow_consume_confirm_message"), confirmPoint(control));
    return false;
}

} // namespace verdalune::display::ui::kit
