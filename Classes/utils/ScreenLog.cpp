/*
 * Keeps a short list of log lines and shows each as a text node above the scene. Writers only add
 * or change entries in the deque; update, run with the frames, drops old lines and builds the
 * labels. That split lets log run on any thread while the scene graph is left to the frame step.
 * One recursive mutex guards the entries on both sides. Nothing is kept until setLevelMask sets a
 * bit, because the mask starts at zero.
 */
#include "utils/ScreenLog.h"

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "utils/ScreenTrace.h"
#include "utils/commonutils.h"

#include <cstdarg>
#include <cstdio>

namespace verdalune::utils {

ScreenLog* g_screenLog = nullptr;

namespace {

constexpr std::size_t kMaxLines = 65;
constexpr std::size_t kBufferSize = 8192;
constexpr int kZOrder = 1000;
constexpr int kUpdatePriority = 10000;

float lineHeight()
{
    // A design height of 640 gives lines of 640 / 32 - 1 = 19 units.
    return engine::Director::instance().designSize().height / 32 - 1;
}

engine::Vec2 newestLinePosition()
{
    return {2, engine::Director::instance().designSize().height * 0.2f};
}

engine::Color colorOf(int level)
{
    // The whole value is matched, not single bits, so a combined level such as 24 gets the default
    // colour.
    switch (level) {
    case 4: return {255, 127, 32};
    case 8: return {154, 29, 145};
    case 16:
    case 32: return engine::colors::kBlack;
    default: return {255, 32, 32};
    }
}

std::string formatLine(const char* format, va_list arguments)
{
    char buffer[kBufferSize];
    // Text beyond 8191 characters is cut off, and a formatting error gives an empty line.
    return std::vsnprintf(buffer, sizeof buffer, format, arguments) < 0 ? "" : buffer;
}

} // namespace

void writeToScreenLog(int level, const std::string& line)
{
    // The line goes in as an argument to "%s", so a percent sign in it is not taken for a
    // conversion.
    if (g_screenLog)
        g_screenLog->log(level, "%s", line.c_str());
}

ScreenLog::ScreenLog()
{
    setName("screen_log");
}

void ScreenLog::attachToScene(engine::Node* scene)
{
    detach();
    if (scene) {
        scene->addChild(this, kZOrder);
        resume();
    }
}

void ScreenLog::resume()
{
    scheduleUpdate(kUpdatePriority);
}

const screenLogMessage* ScreenLog::log(int level, const char* format, ...)
{
    const std::lock_guard lock(mutex_);
    if (!format || (level & levelMask_) == 0)
        return nullptr;
    // A log that is in no scene never steps, and must not grow for ever.
    if (messages_.size() >= kMaxLines && !messages_[messages_.size() - kMaxLines]->label)
        messages_.erase(messages_.end() - kMaxLines);

    va_list arguments;
    va_start(arguments, format);
    // The entry starts without a label, which marks it as new for update. Holding it by pointer
    // keeps the returned address valid while other lines come and go.
    messages_.push_back(
        std::make_unique<screenLogMessage>(screenLogMessage{level, formatLine(format, arguments), getTimeMillis()}));
    va_end(arguments);
    return messages_.back().get();
}

void ScreenLog::setMessageText(const screenLogMessage* entry, const char* format, ...)
{
    const std::lock_guard lock(mutex_);
    for (const auto& message : messages_) {
        // The pointer is only compared, not read through, because its line may have been erased
        // since. Null matches nothing.
        if (message.get() != entry)
            continue;
        va_list arguments;
        va_start(arguments, format);
        message->text = formatLine(format, arguments);
        va_end(arguments);
        message->timestamp = getTimeMillis();
        message->dirty = true;
    }
}

void ScreenLog::clearEntries()
{
    const std::lock_guard lock(mutex_);
    removeAllChildren();
    messages_.clear();
}

void ScreenLog::update(float)
{
    const std::lock_guard lock(mutex_);
    const std::int64_t now = getTimeMillis();
    for (auto message = messages_.begin(); message != messages_.end();) {
        // Counts from this line to the newest: with 67 lines the first two go, and the third has
        // 65 left and may stay.
        const bool isCrowdedOut = static_cast<std::size_t>(messages_.end() - message) > kMaxLines;
        // Rewriting a line renews its timestamp, so the deque is not sorted by time and has to be
        // walked to its end.
        if (isCrowdedOut || now - (*message)->timestamp > timeoutMillis_) {
            if ((*message)->label)
                (*message)->label->removeFromParent();
            message = messages_.erase(message);
        } else {
            ++message;
        }
    }

    for (const auto& message : messages_) {
        if (!message->label) {
            // The shift comes before the new label is added, so that one stays at the bottom. Two
            // new lines in one frame work alike: the second pushes up the first.
            for (engine::Node* older : children())
                older->moveBy({0, lineHeight()});
            buildLabel(*message, newestLinePosition());
        } else if (message->dirty) {
            message->label->removeFromParent();
            buildLabel(*message, message->label->position());
        }
    }
}

void ScreenLog::buildLabel(screenLogMessage& message, engine::Vec2 position)
{
    // The label must end up non-null even without a font, or update would take the line for new in
    // each frame and push the others up again.
    message.label = add<engine::Label>(message.text, fontFile_, lineHeight());
    if (!message.label)
        message.label = add<engine::Node>(); // The font is missing, which need not be said every frame.
    message.label->setAnchor({0, 0});
    message.label->setColor(colorOf(message.level));
    message.label->setPosition(position);
    message.dirty = false;
}

} // namespace verdalune::utils
