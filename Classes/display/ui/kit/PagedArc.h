#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui::kit {

/// The parent of icons that stand on a circle and come round page by page. It keeps the page and the rotation; the
/// menu says where each icon lies at a rotation. Past either end the arc only bumps and springs back.
class PagedArc : public Node
{
public:
    /// `pageAngle` is the rotation, in radians counter-clockwise, that brings the next page.
    PagedArc(float pageAngle, std::function<void(float rotation)> arrange);

    int page() const { return page_; }
    int pageCount() const { return pageCount_; }
    /// As many pages as that many icons need, and at least one. The current page stays.
    void countPages(std::size_t icons, std::size_t iconsPerPage);

    /// Both are ignored while the arc turns.
    void turnForward() { turn(1); }
    void turnBack() { turn(-1); }
    bool isTurning() const { return hasActions(); }
    /// Comes to rest on a page at once.
    void showPage(int page);

private:
    void turn(int step);
    void rotateTo(float rotation);
    float restingRotation() const { return pageAngle_ * static_cast<float>(page_); }

    float pageAngle_;
    std::function<void(float)> arrange_;
    int page_ = 0;
    int pageCount_ = 1;
};

} // namespace verdalune::display::ui::kit
