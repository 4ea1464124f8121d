#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A clipped frame that shows one of its pages, chosen by the program; the others are hidden. It is anchored at its
/// bottom-left corner and measures as its own rectangle.
class PageView : public Node
{
public:
    PageView(Size size, std::size_t pageCount);

    /// A node of the view's size to put the page's content in.
    Node& page(std::size_t index) const { return *children().at(index); }
    std::size_t currentPage() const { return current_; }
    void showPage(std::size_t index);

private:
    std::size_t current_ = 0;
};

} // namespace engine
