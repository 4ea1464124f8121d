/*
 * Turns a page number into a rotation and animates between resting rotations, while the `arrange_`
 * callback places the icons. An action running on the arc itself marks a turn in progress, and
 * `turn` drops new steps until it ends.
 */
#include "display/ui/kit/PagedArc.h"

namespace verdalune::display::ui::kit {
namespace {

constexpr float kTurnSeconds = 1;
constexpr float kBumpSeconds = 0.6f;
constexpr float kBumpAngle = engine::kPi / 8;

} // namespace

PagedArc::PagedArc(float pageAngle, std::function<void(float)> arrange)
    : pageAngle_(pageAngle), arrange_(std::move(arrange))
{
    setCascadeOpacity(true);
}

void PagedArc::countPages(std::size_t icons, std::size_t iconsPerPage)
{
    // Rounds up: 7 icons at 3 a page give (7 + 2) / 3 = 3 pages. `iconsPerPage` must not be zero.
    pageCount_ = std::max(1, static_cast<int>((icons + iconsPerPage - 1) / iconsPerPage));
}

void PagedArc::showPage(int page)
{
    // A turn still running would go on setting its own rotations after this one.
    stopAllActions();
    page_ = page;
    rotateTo(restingRotation());
}

void PagedArc::turn(int step)
{
    if (isTurning())
        return;
    const auto rotate = [this](float rotation) { rotateTo(rotation); };
    const float from = restingRotation();
    if (step > 0 ? page_ + 1 < pageCount_ : page_ > 0) {
        // The page changes first, so `restingRotation()` below is the target while `from` still
        // holds the start.
        page_ += step;
        runAction(act::tween(kTurnSeconds, from, restingRotation(), rotate, ease::backOut));
        return;
    }
    // The sign follows the rotation that the step would have made, so a negative `pageAngle_`
    // bumps a forward step towards negative angles.
    const float bumped = from + std::copysign(kBumpAngle, pageAngle_ * static_cast<float>(step));
    runAction(act::sequence({act::tween(kBumpSeconds, from, bumped, rotate, ease::exponentialOut),
                             act::tween(kBumpSeconds, bumped, from, rotate, ease::exponentialIn)}));
}

void PagedArc::rotateTo(float rotation)
{
    // The rest of a hop would leave its icon off the circle.
    for (const auto& icon : children())
        icon->stopAllActions();
    arrange_(rotation);
}

} // namespace verdalune::display::ui::kit
