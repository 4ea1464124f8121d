/*
 * Creates equal page nodes as its children and shows one by switching their visibility.
 */
#include "engine/widgets/PageView.h"

namespace engine {

PageView::PageView(Size size, std::size_t pageCount)
{
    Node::setSize(size);
    setClipsChildren(true);
    for (std::size_t i = 0; i < pageCount; ++i)
        add<Node>()->setSize(size);
    showPage(0);
}

void PageView::showPage(std::size_t index)
{
    current_ = index;
    // An index past the last page hides them all.
    for (std::size_t i = 0; i < children().size(); ++i)
        page(i).setVisible(i == index);
}

} // namespace engine
