#pragma once

#include "display/ui/kit/Frame.h"
#include "display/ui/kit/TabStrip.h"

namespace verdalune::display::ui {
class MarketSlot;
}

/// The look that the three market menus share. Coordinates count from the frame's top-left corner.
namespace verdalune::display::ui::market_window {

constexpr kit::TabStrip::Layout kTabLayout{.top = -61, .bodyTop = -100, .otherColor = {106, 106, 77}};
constexpr float kFirstTabLeft = 524;
constexpr float kSecondTabLeft = 370;
constexpr Rect kListArea{48, -552, 615, 420};
constexpr std::size_t kSlotColumns = 5;

/// Adds the frame with its plates and title, and centres the menu on the screen.
kit::Frame* addFrame(Node& menu, float bodyHeight = 485);
/// It is named "back_button".
void addBackButton(Node& menu, Vec2 position, std::function<void()> onTap);
/// Fills the view with whole rows of tiles, enough for the largest stall, named by the prefix and their index.
std::vector<MarketSlot*> addSlotGrid(ScrollView& view, const std::string& namePrefix);
/// The orange button about its origin, with its label.
Label* addOrangeFace(Node& button, float width, float fontSize);

} // namespace verdalune::display::ui::market_window
