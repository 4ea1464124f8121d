#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {

class Label;
class Renderer;

/// Writes the frame rate and what the frame cost in the bottom-left corner, above the scene.
class StatisticsDisplay
{
public:
    explicit StatisticsDisplay(std::string fontPath) : fontPath_(std::move(fontPath)) {}

    /// Call it once a frame, after the scene has been drawn.
    void draw(Renderer& renderer, float dt);

private:
    std::string fontPath_;
    Ref<Label> label_;
    float elapsed_ = 0;
    int frames_ = 0;
};

} // namespace engine
