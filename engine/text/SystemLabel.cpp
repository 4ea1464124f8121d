#include "engine/text/SystemLabel.h"

#include "engine/text/TextLines.h"

namespace engine {
namespace {

/// System labels and edit boxes all draw in the text font of the assets.
constexpr const char* kFontPath = "fonts/B Koodak.ttf";

} // namespace

SystemLabel::SystemLabel(std::string text, float fontSize)
    : TextNode(std::move(text), kFontPath, fontSize, Shaping::FULL)
{
}

} // namespace engine
