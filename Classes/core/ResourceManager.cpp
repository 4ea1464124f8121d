/*
 * Builds scene nodes from asset paths and holds the shared shaders. A path is first resolved to
 * either a picture file or a frame of a sprite sheet, so callers need not know which it is, except
 * for sprite batches, which accept files only. The creating methods can return null, which callers
 * must expect.
 */
#include "core/ResourceManager.h"

#include "NolvAssert.h"
#include "engine/render/Shader.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"

namespace verdalune::core {

namespace {

using ResolvedAsset = ResourceManager::ResolvedAsset;

// The key means a file name or a frame name depending on the place, so it must go to the matching
// lookup.
const engine::Picture* pictureOf(const std::string& path)
{
    const ResolvedAsset asset(path);
    return asset.getPlace() == ResolvedAsset::Place::FILE ? engine::pictures::get(asset.getKey())
                                                          : engine::pictures::frame(asset.getKey());
}

template <class Node>
Node* createShowing(const std::string& path)
{
    const engine::Picture* picture = pictureOf(path);
    // A missing picture gives no node at all, rather than an empty one.
    return picture ? engine::create<Node>(picture) : nullptr;
}

// Loads on the first request and returns the same shader afterwards. The reference stays with the
// manager, so callers get a plain pointer that they do not own.
engine::Shader* loadOnce(engine::Ref<engine::Shader>& shader, const std::string& fragmentPath)
{
    if (!shader)
        shader = engine::Shader::load("shaders/default.vsh", fragmentPath);
    return shader;
}

} // namespace

ResourceManager& ResourceManager::getInstance()
{
    // Never destroyed: by the end of the process the device that holds the shaders is gone.
    static auto& instance = *new ResourceManager;
    return instance;
}

engine::Sprite* ResourceManager::createSprite(const std::string& path) const
{
    return createShowing<engine::Sprite>(path);
}

engine::NineSlice* ResourceManager::createScale9Sprite(const std::string& path) const
{
    return createShowing<engine::NineSlice>(path);
}

engine::Button* ResourceManager::createButton(const std::string& path) const
{
    return createShowing<engine::Button>(path);
}

engine::Slider* ResourceManager::createSlider(const std::string& barPath, const std::string& knobPath) const
{
    const engine::Picture* bar = pictureOf(barPath);
    const engine::Picture* knob = pictureOf(knobPath);
    // A slider needs both pictures; if either is missing, none is created.
    return bar && knob ? engine::create<engine::Slider>(*bar, *knob) : nullptr;
}

engine::SpriteBatch* ResourceManager::createSpriteBatchNode(const std::string& path) const
{
    const ResolvedAsset asset(path);
    if (asset.getPlace() == ResolvedAsset::Place::FILE)
        return engine::SpriteBatch::fromFile(asset.getKey());
    // A frame is only a part of its sheet, so it is refused with an assertion and null.
    nolv_assert("attempt to create batch node using spritesheet frame");
    return nullptr;
}

engine::Shader* ResourceManager::getGrayOutShader()
{
    return loadOnce(grayOutShader_, "shaders/gray.fsh");
}

engine::Shader* ResourceManager::getDefaultShader()
{
    return loadOnce(defaultShader_, "shaders/default.fsh");
}

} // namespace verdalune::core
