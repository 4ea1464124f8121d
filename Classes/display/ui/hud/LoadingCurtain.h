#pragma once

#include "display/Shorthands.h"

namespace engine {
class SkeletonNode;
}

namespace verdalune::display::ui {

/// The animation that covers the screen on the way from one ground to another. It closes, waits for as long as it
/// takes, and removes itself once it has opened again.
class LoadingCurtain : public Node
{
public:
    bool init();

    /// `onClosed` runs once nothing can be seen behind it.
    void close(std::function<void()> onClosed);
    void open();

private:
    void play(const std::string& animation, std::function<void()> then);

    engine::SkeletonNode* skeleton_ = nullptr;
};

} // namespace verdalune::display::ui
