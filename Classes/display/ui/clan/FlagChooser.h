#pragma once

#include "display/ui/clan/ClanFlag.h"

namespace verdalune::display::ui {

/// The page on which a flag is put together from a grid of patterns and a grid of colours. Nothing that is picked
/// leaves it before OK.
class FlagChooser : public Node
{
public:
    FlagChooser(std::function<void(records::FlagParts)> onChosen, std::function<void()> onCancelled);

    void startFrom(records::FlagParts parts) { flag_->setParts(parts); }

private:
    void buildPatternGrid();
    void buildColorStrip();
    void buildColorGrid();
    NineSlice* addTab(const std::string& titleId, float y, Node& page);
    void showPage(const Node& page);
    void paint(CLAN_MENU_EDIT_FLAG_COLOR which);

    ClanFlag* flag_;
    Node* patterns_;
    Node* colors_;
    NineSlice* patternTab_;
    NineSlice* colorTab_;
    NineSlice* stripHighlight_ = nullptr;
    Label* backColorTitle_ = nullptr;
    Label* patternColorTitle_ = nullptr;
    CLAN_MENU_EDIT_FLAG_COLOR painted_ = CLAN_MENU_EDIT_FLAG_COLOR::BACK_COLOR;
};

} // namespace verdalune::display::ui
