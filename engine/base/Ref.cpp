#include "engine/base/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref<const Object>>& frameObjects()
{
    // Never destroyed: objects may still be released while the process exits.
    static auto* objects = new std::vector<Ref<const Object>>;
    return *objects;
}

} // namespace

void Object::release() const
{
    if (--references_ > 0)
        return;
    lifeToken_.reset();
    references_ = 1; // A reference taken and dropped during destruction must not destroy the object again.
    delete this;
}

std::weak_ptr<const void> Object::lifeToken() const
{
    if (!lifeToken_)
        lifeToken_ = std::make_shared<char>();
    return lifeToken_;
}

void keepUntilFrameEnd(const Object* object)
{
    frameObjects().emplace_back(object);
}

void releaseFrameObjects()
{
    // A dying object may hand over further ones.
    while (!frameObjects().empty())
        std::exchange(frameObjects(), {}).clear();
}

} // namespace engine
