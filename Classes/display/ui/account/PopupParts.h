#pragma once

#include "display/ui/kit/Dimmer.h"
#include "display/ui/kit/Frame.h"
#include "engine/widgets/EditBox.h"

namespace verdalune::display::ui {

/// Anything shorter is not sent.
constexpr std::size_t kShortestEntry = 2;

constexpr kit::TextStyle kEntryTitle = kit::outlined(22);
constexpr kit::TextStyle kEntryError = kit::plain(18, {230, 20, 20}).withOutline(colors::kBlack, 1);

/// The frame of a popup whose origin is the middle of the screen. A shade sets it off from the menu it opens over.
inline kit::Frame* addEntryFrame(Node& popup, float height)
{
    kit::dimmer(popup, 110)->setPosition({});
    return kit::Frame::addPopup(popup, {485, height});
}

/// The field in which a name, an address or a code is typed. It is named "entry".
inline engine::EditBox* addTextEntry(Node& parent, Vec2 position)
{
    auto* entry = kit::place(parent, create<engine::EditBox>(Size(250, 30), "ui/text_entry_back.png"), position);
    entry->setName("entry");
    entry->setTextColor({50, 50, 40});
    return entry;
}

} // namespace verdalune::display::ui
