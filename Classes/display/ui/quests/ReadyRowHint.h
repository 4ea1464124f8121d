#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// A button that appears and pulses while a row with something to collect is scrolled out below a list. A tap scrolls
/// to the nearest such row. It stands on its origin and is named "ready_row_hint".
class ReadyRowHint : public Node
{
public:
    using ReadyTest = std::function<bool(const Node& row)>;

    /// The row that is scrolled to comes to rest `restingHeight` above the bottom of the list.
    ReadyRowHint(ScrollView& list, float restingHeight, ReadyTest isReady);

private:
    const Node* nearestReadyRow() const;
    void check();
    void scrollToReadyRow();

    ScrollView& list_;
    float restingHeight_;
    ReadyTest isReady_;
    Button* button_;
};

} // namespace verdalune::display::ui
