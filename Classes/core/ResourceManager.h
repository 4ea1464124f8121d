#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Button;
class NineSlice;
class Shader;
class Slider;
class Sprite;
class SpriteBatch;
} // namespace engine

namespace verdalune::core {

/// Makes the nodes that show a picture, and keeps the two shaders that the views share. A node lives to the end of the
/// frame unless a parent takes it; a missing picture is logged and gives null.
class ResourceManager
{
public:
    /// Where the picture of an asset path is to be had. The engine finds packed pictures by their paths, so every
    /// asset counts as a file.
    class ResolvedAsset
    {
    public:
        enum class Place
        {
            FILE,
            SHEET_FRAME
        };

        explicit ResolvedAsset(std::string path) : key_(std::move(path)) {}

        const std::string& getKey() const { return key_; }
        Place getPlace() const { return place_; }

    private:
        std::string key_;
        Place place_ = Place::FILE;
    };

    static ResourceManager& getInstance();

    engine::Sprite* createSprite(const std::string& path) const;
    engine::NineSlice* createScale9Sprite(const std::string& path) const;
    engine::Slider* createSlider(const std::string& barPath, const std::string& knobPath) const;
    engine::SpriteBatch* createSpriteBatchNode(const std::string& path) const;
    engine::Button* createButton(const std::string& path) const;

    engine::Shader* getGrayOutShader();
    engine::Shader* getDefaultShader();

private:
    engine::Ref<engine::Shader> grayOutShader_;
    engine::Ref<engine::Shader> defaultShader_;
};

} // namespace verdalune::core
