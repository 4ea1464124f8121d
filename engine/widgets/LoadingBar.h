#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that is uncovered from the left. It always measures as the whole picture.
class LoadingBar : public Sprite
{
public:
    using Sprite::Sprite;

    /// Null, with a log line, when the picture is missing.
    static LoadingBar* fromFile(const std::string& path);

    float percent() const { return percent_; }
    void setPercent(float percent) { percent_ = std::clamp(percent, 0.f, 100.f); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    float percent_ = 0;
};

} // namespace engine
