#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace soak {

/// What a player sees at one moment, sorted by what can be done with it. It holds until the next frame.
class Sight
{
public:
    struct Spot
    {
        engine::Node* node = nullptr;
        /// Alike for things that do the same: the screen it lies on, and its name or class.
        std::string kind;

        engine::Vec2 point() const;
    };

    explicit Sight(engine::Node& scene);

    /// What listens for touches, without what a menu covers.
    std::vector<Spot> controls;
    /// What a menu covers.
    std::vector<Spot> covered;
    /// The pictures of the foremost menu or popup, which may hit-test them itself.
    std::vector<Spot> pictures;
    /// The pictures of the menus at buildings, to be dragged out of them.
    std::vector<Spot> tools;
    /// The buildings and animals of the ground, on the screen or not.
    std::vector<Spot> buildings;
    /// The classes of the menus and popups that are open.
    std::vector<std::string> screens;
    /// Whether a menu or a tutorial's lesson lies over the whole ground.
    bool isInMenu = false;

private:
    /// Pictures go to the album, if there is one.
    void look(engine::Node& node, const std::string& screen, std::vector<Spot>* album);
    void open(engine::Node& screen, const std::string& name);
};

} // namespace soak
