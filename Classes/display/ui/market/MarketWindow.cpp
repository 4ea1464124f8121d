/*
 * Builds the pieces that the market menus have in common: frame, back button, grid of tiles and
 * orange button face. Each function adds its nodes to the parent it is given and keeps no state.
 */
#include "display/ui/market/MarketWindow.h"

#include "data/GameData.h"
#include "display/ui/kit/Lists.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/market/MarketSlot.h"

namespace verdalune::display::ui::market_window {

// The panel is 50 lower than the body, so a body of 315 gets a panel of 265.
kit::Frame* addFrame(Node& menu, float bodyHeight)
{
    constexpr float kPanelMargins = 50;
    auto* frame = menu.add<kit::Frame>(Size(710, 600));
    frame->addHighlight({694, 290}, 51);
    frame->addBody({680, bodyHeight}, kTabLayout.bodyTop);
    frame->addPanel({630, bodyHeight - kPanelMargins});
    frame->addTitle("market_menu_title", -25);
    kit::centreOnScreen(menu);
    return frame;
}

void addBackButton(Node& menu, Vec2 position, std::function<void()> onTap)
{
    Sprite* button = kit::sprite(menu, "ui/market_back_btn.png", position);
    button->setName("back_button");
    kit::onTap(*button, std::move(onTap));
}

std::vector<MarketSlot*> addSlotGrid(ScrollView& view, const std::string& namePrefix)
{
    constexpr kit::Grid kGrid{.first = {60, 60}, .pitch = {121, 121}, .columns = kSlotColumns, .rowHeight = 125};
    // A negative maximum counts as none, since the number goes on to size the vector.
    const int mostSlots = std::max(data::GameData::getInstance().getMarketData().maxSlots, 0);
    // Whole rows mean there can be more tiles than slots: a maximum of 12 gives 15 tiles, and the
    // caller decides what the spare ones show.
    std::vector<MarketSlot*> tiles(kGrid.rowsFor(mostSlots) * kSlotColumns);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i] = view.content().add<MarketSlot>();
        tiles[i]->setName(namePrefix + std::to_string(i));
    }
    // Comes after the loop, because the layout needs the tiles in place.
    kit::layOut(view, kGrid);
    return tiles;
}

Label* addOrangeFace(Node& button, float width, float fontSize)
{
    kit::plate(button, "ui/big_orange_btn_2.png", {width, 64});
    return kit::label(button, "", kit::plain(fontSize, colors::kWhite).withShadow({58, 25, 0}, {-1, -1}));
}

} // namespace verdalune::display::ui::market_window
