#pragma once

#include "display/ui/kit/Nodes.h"
#include "engine/widgets/EditBox.h"

namespace verdalune::display::ui {

/// Anything shorter is not sent.
constexpr std::size_t kShortestEntry = 2;

/// The field in which a name, an address or a code is typed. It is named "entry".
inline engine::EditBox* addTextEntry(Node& parent, Vec2 position)
{
    auto* entry = kit::place(parent, create<engine::EditBox>(Size(250, 30), "ui/text_entry_back.png"), position);
    entry->setName("entry");
    entry->setTextColor({50, 50, 40});
    return entry;
}

} // namespace verdalune::display::ui
