#pragma once

#include "engine/scene/Layer.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace verdalune::utils {

/// One line of the on-screen log.
struct screenLogMessage
{
    int level = 0;
    std::string text;
    std::int64_t timestamp = 0; ///< In milliseconds of the device's clock.
    engine::Node* label = nullptr;
    bool dirty = true; ///< The label is still to be built, or built again.
};

/// A diagnostic overlay. Lines appear at the lower left, push the older ones up and vanish after a time-out. They may
/// be written from any thread; their labels are built by the next frame.
class ScreenLog : public engine::Layer
{
public:
    ScreenLog();

    void setFontFile(std::string name) { fontFile_ = std::move(name); }
    /// A line is kept only if its level has a bit in common with the mask.
    void setLevelMask(int mask) { levelMask_ = mask; }
    void setTimeoutSeconds(float seconds) { timeoutMillis_ = static_cast<std::int64_t>(seconds * 1000); }

    /// Moves the log to the front of a scene; null only takes it from where it is.
    void attachToScene(engine::Node* scene);
    /// Has the log step with the frames again after the scheduler was cleared.
    void resume();

    /// Formats as printf does. Null when the line is not kept; otherwise the entry is only for `setMessageText`.
    [[gnu::format(printf, 3, 4)]] const screenLogMessage* log(int level, const char* format, ...);
    /// Rewrites and renews a line, if it is still there.
    [[gnu::format(printf, 3, 4)]] void setMessageText(const screenLogMessage* entry, const char* format, ...);
    void clearEntries();

private:
    void update(float dt) override;
    void buildLabel(screenLogMessage& message, engine::Vec2 position);

    std::string fontFile_;
    int levelMask_ = 0;
    std::int64_t timeoutMillis_ = 5000;
    std::deque<std::unique_ptr<screenLogMessage>> messages_; ///< Oldest first.
    std::recursive_mutex mutex_;
};

/// The application's log; null until the shell exists.
extern ScreenLog* g_screenLog;

} // namespace verdalune::utils
