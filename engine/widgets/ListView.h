#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

/// A scroll view that lines its items up from left to right by their sizes, centred vertically.
class ListView : public ScrollView
{
public:
    explicit ListView(Size size) : ScrollView(size, Axis::HORIZONTAL) {}

    void append(Node* item);

private:
    float usedWidth_ = 0;
};

} // namespace engine
