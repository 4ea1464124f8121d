#include "engine/text/SystemLabel.h"

#include "engine/text/TextLines.h"

namespace engine {
namespace {

std::string& fontPath()
{
    static std::string path = "fonts/B Koodak.ttf";
    return path;
}

} // namespace

SystemLabel::SystemLabel(std::string text, float fontSize)
    : TextNode(std::move(text), fontPath(), fontSize, Shaping::FULL)
{
}

void SystemLabel::setFontPath(std::string path)
{
    fontPath() = std::move(path);
}

} // namespace engine
