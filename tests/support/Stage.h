#pragma once

#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "support/Paths.h"

#include <functional>
#include <string>
#include <vector>

namespace support {

/// Runs the real engine without a display, on a fixed step, with the built assets and an empty writable folder.
/// Nothing is drawn, and no graphics device is opened, until a test asks for pixels.
class Stage : public engine::Display
{
public:
    static constexpr float kFrameTime = 1.f / 60;

    explicit Stage(engine::Size frameSize = {1138, 640});
    ~Stage() override;

    /// Runs an empty scene and returns it.
    engine::Scene& showEmptyScene();
    engine::Scene& scene() const;

    void step(float dt = kFrameTime);
    /// Steps frame by frame through that much time.
    void wait(float seconds);
    /// Steps until the condition holds; false when it still does not after `seconds` of frames.
    bool waitUntil(const std::function<bool()>& condition, float seconds = 10);
    /// Called before each frame with its time; a virtual clock hangs here.
    void beforeEachFrame(std::function<void(float)> hook) { frameHook_ = std::move(hook); }

    /// The node of that name in the running scene, a shown one before a hidden one; null when there is none.
    engine::Node* find(std::string_view name) const;
    /// The nodes of a class that are shown now, in drawing order.
    template <class T>
    std::vector<T*> shown() const
    {
        std::vector<T*> found;
        forEachShown(scene(), [&](engine::Node& node) {
            if (auto* match = dynamic_cast<T*>(&node))
                found.push_back(match);
        });
        return found;
    }

    /// Builds the draw list of the current frame.
    const engine::Renderer& drawList();
    /// Paints the current frame and waits for the device.
    void paint();
    engine::Screenshot screenshot();
    /// The colour drawn at a screen point.
    engine::Color pixelAt(engine::Vec2 point);
    /// Adds the current frame to the gallery as `name`.png ("quests/daily-tab"). The gallery is the folder that
    /// VERDALUNE_GALLERY names; without that variable only the draw list is built.
    void snap(const std::string& name);

    /// What the engine has complained of, such as missing pictures, since the last call.
    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

    bool isOpen() const override { return true; }
    bool open(const std::string&) override { return true; }
    engine::Size frameSize() const override { return frameSize_; }

private:
    static void forEachShown(engine::Node& node, const std::function<void(engine::Node&)>& visitor);

    engine::Size frameSize_;
    TemporaryFolder writable_;
    engine::Renderer renderer_;
    std::function<void(float)> frameHook_;
    std::vector<std::string> errors_;
};

} // namespace support
