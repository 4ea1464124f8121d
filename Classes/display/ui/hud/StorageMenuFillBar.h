#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// An upright gauge, about its origin, of how full a store is. The HUD and the storage menu both show one.
class StorageMenuFillBar : public Node
{
public:
    /// The size of a full fill.
    explicit StorageMenuFillBar(float fullHeight = 236, float width = 24) : fullSize_(width, fullHeight) {}
    bool init();

    void setParams(int capacity, int used);

private:
    Size fullSize_;
    NineSlice* fill_ = nullptr;
    Label* usedLabel_ = nullptr;
    Label* capacityLabel_ = nullptr;
};

} // namespace verdalune::display::ui
