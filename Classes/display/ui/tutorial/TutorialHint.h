#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

class TutorialDescriptionPanel;

/// The tutorial's description panel and its flashing arrow. Set the text, then show the two in one of the ways below.
/// The hint has the screen's coordinates, and its panel never leaves the screen.
class TutorialHint : public Node
{
public:
    bool init();

    void setText(const std::string& text);

    void showAbove(const Rect& target);
    void showAboveRight(const Rect& target);
    /// Without a point for the arrow's tip, only the panel shows.
    void showAt(Vec2 panel, std::optional<Vec2> arrow);

    /// Until it is next placed, the hint moves with a layer that slides under it.
    void follow(const Node& layer);
    /// The hint is out of sight while the condition holds.
    void hideWhile(std::function<bool()> condition) { isCovered_ = std::move(condition); }
    /// The arrow is out of sight while it crosses a shown node that the finder gives, such as a flashed message.
    void giveWayTo(std::function<const Node*()> finder) { findCrossed_ = std::move(finder); }

private:
    void update(float dt) override;

    void layOut();

    TutorialDescriptionPanel* panel_ = nullptr;
    Sprite* flash_ = nullptr;
    Vec2 panelPlace_;
    Vec2 flashPlace_;
    bool isArrowShown() const;

    std::function<bool()> isCovered_ = [] { return false; };
    std::function<const Node*()> findCrossed_ = [] { return nullptr; };
    bool hasArrow_ = false;
    WeakRef<const Node> followed_;
    Vec2 followedFrom_;
};

} // namespace verdalune::display::ui
