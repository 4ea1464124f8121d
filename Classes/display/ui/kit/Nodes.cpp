/*
 * Builds nodes under a parent and supplies the small operations on them that the menus share. A
 * picture builder asks the resource manager for a node, swaps a null for an empty node, and hands
 * the result to `place`, which sets anchor and position and adds it to the parent. The tint and
 * grey helpers recurse through the tree as it stands at the call, so nodes added later need a call
 * of their own.
 */
#include "display/ui/kit/Nodes.h"

#include "Game.h"
#include "core/ResourceManager.h"
#include "core/events/SoundEvents.h"
#include "display/ui/Align.h"

namespace verdalune::display::ui::kit {
namespace {

core::ResourceManager& resources()
{
    return core::ResourceManager::getInstance();
}

template <class T>
T* orEmpty(T* node)
{
    // `place` dereferences its node at once, so a null has to be replaced before it gets there.
    return node ? node : create<T>();
}

} // namespace

Node* group(Node& parent, Vec2 position)
{
    Node* node = place(parent, create<Node>(), position, kBottomLeft);
    // The group has no children yet, so this sets only its own two flags.
    cascadeLook(*node);
    return node;
}

Sprite* sprite(Node& parent, const std::string& path, Vec2 position, Vec2 anchor)
{
    return place(parent, orEmpty(resources().createSprite(path)), position, anchor);
}

NineSlice* plate(Node& parent, const std::string& path, Size size, Vec2 position, Vec2 anchor)
{
    NineSlice* node = place(parent, orEmpty(resources().createScale9Sprite(path)), position, anchor);
    node->setSize(size);
    return node;
}

Button* button(Node& parent, const std::string& path, Vec2 position, std::function<void()> onClick, Vec2 anchor)
{
    Button* node = place(parent, orEmpty(resources().createButton(path)), position, anchor);
    node->onClick(std::move(onClick));
    return node;
}

void cascadeLook(Node& node)
{
    node.setCascadeColor(true);
    node.setCascadeOpacity(true);
    for (const auto& child : node.children())
        cascadeLook(*child);
}

void setGrey(Node& node, bool grey)
{
    // Only sprites take the shader. Other nodes are merely passed through, so that sprites deeper
    // in the tree are still reached.
    if (auto* picture = dynamic_cast<Sprite*>(&node))
        picture->setShader(grey ? resources().getGrayOutShader() : resources().getDefaultShader());
    for (const auto& child : node.children())
        setGrey(*child, grey);
}

float screenWidth()
{
    return static_cast<float>(Game::getInstance().designWidth);
}

Vec2 screenCentre()
{
    return {Game::getInstance().designWidth / 2, Game::kDesignHeight / 2};
}

void centreOnScreen(Node& node)
{
    Align::centerOnPoint(screenCentre(), &node);
}

void playClick()
{
    dispatchEvent(messages::SOUND_SYSTEM_PLAY_MENU_CLICK{});
}

void playCancel()
{
    dispatchEvent(messages::SOUND_SYSTEM_PLAY_MENU_CANCEL{});
}

} // namespace verdalune::display::ui::kit
