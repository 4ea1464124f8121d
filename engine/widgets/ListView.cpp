/*
 * Moves each new item by its bounding box, so anchors do not matter, and widens the content to
 * fit.
 */
#include "engine/widgets/ListView.h"

namespace engine {

void ListView::append(Node* item)
{
    content().addChild(item);
    const Rect box = item->boundingBox();
    item->moveBy({usedWidth_ - box.x, size().height / 2 - box.centre().y});
    usedWidth_ += box.width;
    setContentSize({usedWidth_, size().height});
}

} // namespace engine
