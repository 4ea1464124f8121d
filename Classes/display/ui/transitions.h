#pragma once

#include "display/Menu.h"

/// The one place that decides how menus and nodes come and go: at present, at once. A menu that wants an entrance of
/// its own runs it in its `openMenu`.
namespace verdalune::display::ui::transitions {

inline void runInTransition(Node* /*node*/) {}
inline void runOutTransition(Node* /*node*/) {}
inline void runInTransitionMenu(Menu* /*menu*/) {}

inline void runOutTransitionMenu(Menu* menu)
{
    menu->setVisible(false);
}

} // namespace verdalune::display::ui::transitions
