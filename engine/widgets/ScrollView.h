#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A window on a larger `content()` node that the finger drags along one axis, with momentum and an optional bounce.
/// It is anchored at its bottom-left corner, clips, measures as its own rectangle and starts at the top or the left.
class ScrollView : public Node
{
public:
    enum class Axis
    {
        VERTICAL,
        HORIZONTAL,
    };

    explicit ScrollView(Size size, Axis axis = Axis::VERTICAL);

    /// The nearest scroll view that `node` lies in.
    static ScrollView* around(const Node& node);

    /// The parent of everything that scrolls.
    Node& content() const { return *content_; }
    Size contentSize() const { return content_->size(); }
    /// The content is never smaller than the view. Its top edge stays where it is, as far as that leaves no gap.
    void setContentSize(Size size);
    void setSize(Size size) override;

    /// Where the content's bottom-left corner lies in the view: y = view height - content height shows the top.
    Vec2 contentPosition() const { return content_->position(); }
    /// Stops any motion and puts the content there, even out of range.
    void setContentPosition(Vec2 position);

    /// 0 is the top or the left, 100 the bottom or the right; other values are clamped. With time it eases out.
    void scrollToPercent(float percent, float seconds = 0);
    void scrollToTop(float seconds = 0) { scrollToPercent(0, seconds); }
    void scrollToBottom(float seconds = 0) { scrollToPercent(100, seconds); }

    void setBounces(bool bounces) { bounces_ = bounces; }
    /// The thin bar that shows while the content moves; on by default.
    void setShowsBar(bool shows) { bar_->setVisible(shows); }
    void setBarInset(float inset) { barInset_ = inset; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    /// On by default. When off, what lies behind the view sees the same touch.
    void setSwallowsTouches(bool swallows) { swallows_ = swallows; }

    /// For controls inside the view that swallow their touch but let it scroll.
    void beginDrag(const Touch& touch);
    void continueDrag(const Touch& touch);
    void endDrag(const Touch& touch);
    /// Whether the current or last touch went far enough to count as a drag.
    bool hasDragged() const { return hasDragged_; }

protected:
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    float along(Vec2 point) const { return axis_ == Axis::VERTICAL ? point.y : point.x; }
    float offset() const { return along(content_->position()); }
    float lowestOffset() const;
    float clamped(float offset) const;
    void moveContent(float offset);
    void stopMotion();
    void coast(float dt);
    void glideTo(float offset, float seconds);
    void placeBar();

    Axis axis_;
    Node* content_;
    Node* bar_;
    Ref<const Touch> touch_;
    float fingerAt_ = 0;
    float draggedThisFrame_ = 0;
    float speed_ = 0;
    float barInset_ = 5;
    bool bounces_ = false;
    bool touchEnabled_ = true;
    bool swallows_ = true;
    bool hasDragged_ = false;
};

} // namespace engine
