/*
 * Counts frames and time, and twice a second turns them into a new label, which is drawn on each
 * call once it exists.
 */
#include "engine/scene/StatisticsDisplay.h"

#include "engine/render/Renderer.h"
#include "engine/text/Label.h"

namespace engine {

void StatisticsDisplay::draw(Renderer& renderer, float dt)
{
    constexpr float kRefreshSeconds = 0.5f;
    ++frames_;
    elapsed_ += dt;
    if (elapsed_ >= kRefreshSeconds) {
        // Both counters restart as they are read: 30 frames in 0.5 s give 60 fps.
        const long rate = std::lround(static_cast<float>(std::exchange(frames_, 0)) / std::exchange(elapsed_, 0.f));
        label_ = create<Label>(std::to_string(rate) + " fps\n" + std::to_string(renderer.drawCalls()) +
                                   " draw calls\n" + std::to_string(renderer.quadCount()) + " quads",
                               fontPath_, 14.f);
    }
    if (!label_)
        return;
    label_->setAnchor({0, 0});
    label_->setPosition({6, 6});
    label_->setOutline(colors::kBlack, 2);
    label_->visit(renderer, {});
}

} // namespace engine
