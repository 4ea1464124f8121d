/*
 * Walks the scene once, parents before children, and sorts the visible nodes into lists of what a
 * player could touch. Each node gets a role from its C++ class or its class name, and the role
 * decides which list it joins. On meeting a menu or popup, the walk may empty lists gathered so
 * far, so the order of the tree decides what counts as covered. Once the walk is over, controls
 * and pictures that are off the screen or clipped are dropped.
 */
#include "scenarios/soak/Sight.h"

#include "display/GroundBuilding.h"
#include "display/Menu.h"
#include "display/ui/kit/BuildingMenu.h"
#include "display/ui/tutorial/TutorialLesson.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

namespace soak {
namespace {

using engine::Node;
using namespace verdalune::display;

// The order matters: `look` treats MENU and everything after it as a screen.
enum class Role
{
    OTHER,
    PICTURE,
    BUILDING,
    MENU,
    BUILDING_MENU,
    POPUP,
    /// A tutorial's board over the whole game, whose button the tutorial hit-tests itself.
    LESSON,
};

struct Class
{
    std::string name;
    Role role = Role::OTHER;
};

std::string classNameOf(const Node& node)
{
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled.get();
    // Cuts off the namespaces. Without a colon, rfind gives npos, and npos + 1 is 0, which keeps
    // the whole name.
    return name.substr(name.rfind(':') + 1);
}

// The casts come before the name endings, or a BuildingMenu would pass for a popup by its name.
// Sprite comes last, so that a popup which is itself a sprite still counts as a popup.
Role roleOf(const Node& node, const std::string& className)
{
    if (dynamic_cast<const Menu*>(&node))
        return Role::MENU;
    if (dynamic_cast<const ui::kit::BuildingMenu*>(&node))
        return Role::BUILDING_MENU;
    if (dynamic_cast<const GroundBuilding*>(&node))
        return Role::BUILDING;
    if (dynamic_cast<const ui::TutorialLesson*>(&node))
        return Role::LESSON;
    for (const char* ending : {"Menu", "Popup", "PopUp", "PopUP", "Dialog", "Overlay", "GiftBox"}) {
        if (className.ends_with(ending))
            return Role::POPUP;
    }
    return dynamic_cast<const engine::Sprite*>(&node) ? Role::PICTURE : Role::OTHER;
}

/// Worked out once for each class, since a look passes thousands of nodes.
const Class& classOf(const Node& node)
{
    static std::unordered_map<const std::type_info*, Class> classes;
    // References into an unordered_map survive its growth, so callers may hold a Class while the
    // walk adds more.
    const auto [known, isNew] = classes.try_emplace(&typeid(node));
    if (isNew) {
        known->second.name = classNameOf(node);
        known->second.role = roleOf(node, known->second.name);
    }
    return known->second;
}

/// What answers a touch: a node with listeners of its own, or the button of a lesson.
bool takesTouches(const Node& node)
{
    if (!node.touchListeners().empty())
        return !node.name().ends_with("_camera");
    const Node* parent = node.parent();
    return parent && classOf(*parent).role == Role::LESSON && node.name().ends_with("_button");
}

bool isWithinReach(const Sight::Spot& spot)
{
    const engine::Vec2 point = spot.point();
    const engine::Rect screen{engine::Vec2(), engine::Director::instance().designSize()};
    return screen.contains(point) && spot.node->isUnclippedAt(point);
}

/// The names of list entries end in a number.
std::string kindOf(const Node& node, const std::string& screen)
{
    const std::string& name = node.name();
    // "entry_7" and "entry_12" both become "entry_", so a long list shares one count of tries.
    return screen + '/' + (name.empty() ? classOf(node).name : name.substr(0, name.find_last_not_of("0123456789") + 1));
}

} // namespace

engine::Vec2 Sight::Spot::point() const
{
    if (classOf(*node).role == Role::BUILDING)
        return static_cast<const GroundBuilding*>(node)->worldCentre();
    const engine::Rect box = node->cascadeBox();
    // A node without any extent still has a position to aim at.
    return box.isEmpty() ? node->worldPosition() : box.centre();
}

Sight::Sight(Node& scene)
{
    look(scene, classOf(scene).name, nullptr);
    // Buildings stay even off the screen, since the player can move the camera to them.
    for (std::vector<Spot>* spots : {&controls, &pictures})
        std::erase_if(*spots, [](const Spot& spot) { return !isWithinReach(spot); });
}

void Sight::look(Node& node, const std::string& screen, std::vector<Spot>* album)
{
    if (!node.isVisible())
        return;
    const Class& type = classOf(node);
    const bool isScreen = type.role >= Role::MENU;
    if (isScreen) {
        // Must run before the children are visited: it may clear lists that they are about to
        // fill.
        open(node, type.name);
        album = type.role == Role::BUILDING_MENU ? &tools : &pictures;
    } else if (type.role == Role::BUILDING) {
        // A ground node without an item is taken for an animal, and decorations share one kind
        // whatever their item.
        const auto* item = static_cast<const GroundBuilding&>(node).item;
        const bool isDecoration = item && item->type == verdalune::data::GD_ITEM_TYPE::PROP;
        buildings.push_back({&node, isDecoration ? "decoration" : item ? item->id : "animal"});
    } else if (takesTouches(node)) {
        controls.push_back({&node, kindOf(node, screen)});
    } else if (type.role == Role::PICTURE && album) {
        album->push_back({&node, kindOf(node, screen)});
    }
    // Children go by the class of the nearest screen above them, and their pictures into its
    // album.
    for (const auto& child : node.children())
        look(*child, isScreen ? type.name : screen, album);
}

void Sight::open(Node& screen, const std::string& name)
{
    const Role role = classOf(screen).role;
    // A shut menu adds no name and covers nothing, though its visible children are still walked.
    if (role == Role::MENU && !static_cast<const Menu&>(screen).isOpen())
        return;
    // A drawer is shut by sliding off the screen.
    if (role == Role::POPUP && !isWithinReach({&screen}))
        return;
    screens.push_back(name);
    // While a lesson shows, the tutorial keeps every touch but those on its button.
    if (screen.touchListeners().empty() && role != Role::LESSON)
        return;
    // Only pictures found from here on remain, so the foremost screen that takes touches supplies
    // them.
    pictures.clear();
    if (role == Role::MENU || role == Role::LESSON) {
        isInMenu = true;
        // A second menu also moves the controls of the first one here. Popups and building menus
        // leave the controls alone, so what lies around them can still be tapped.
        covered.insert(covered.end(), controls.begin(), controls.end());
        controls.clear();
    }
}

} // namespace soak
