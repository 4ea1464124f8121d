#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

class PlayerList;

/// Finds other players by name, to visit or befriend them. The typed text and the last results stay between showings.
class PlayerSearchMenu : public Node
{
public:
    bool init();
    void closeMenu() { setVisible(false); }

private:
    void doSearch(const std::string& phrase);

    PlayerList* results_ = nullptr;
};

} // namespace verdalune::display::ui
