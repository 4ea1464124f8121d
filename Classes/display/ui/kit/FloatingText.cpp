#include "display/ui/kit/FloatingText.h"

#include "display/ui/kit/BuildingMenu.h"
#include "display/ui/kit/Text.h"
#include "display/ui/kit/Touches.h"

namespace verdalune::display::ui::kit {
namespace {

constexpr float kEdgeMargin = 10;
constexpr TextStyle kStyle = outlined(22, 3);

} // namespace

FloatingText::FloatingText() : label_(kit::label(*this, "", kStyle))
{
    label_->setName("floating_text");
    cascadeLook(*this);
    hide();
}

void FloatingText::show(const std::string& shapedText, Vec2 point)
{
    stopAllActions();
    label_->setText(shapedText);
    const Size room{label_->size().width + 2 * kEdgeMargin, label_->size().height};
    const Rect box(point - room.centre(), room);
    setPosition(parent()->toLocal(point + Vec2(offsetIntoScreen(box).x, 0)));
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
    show(text("rainbow_consume_confirm_message"), centreOf(control));
    return false;
}

} // namespace verdalune::display::ui::kit
