/*
 * Builds a short-lived picture of an icon with a signed amount, and plays it once. The two
 * factories differ in how they find the icon's path; init() then adds the icon and the label and
 * leaves the node transparent, so go() has to be called before anything shows. The sign of the
 * amount picks both the label's prefix and the animation, and an amount of zero moves the way a
 * cost does.
 */
#include "display/ui/hud/ResourceFlowVisualizationElement.h"

#include "NolvAssert.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Text.h"

namespace verdalune::display::ui {
namespace {

constexpr Color kPerkTint{200, 50, 200};
constexpr Vec2 kSink{0, -50};

const char* iconOf(records::CORE_RESOURCE_TYPE type)
{
    using enum records::CORE_RESOURCE_TYPE;
    switch (type) {
    case XP: return "ui/quest_xp.png";
    case COIN: return "ui/quest_coin.png";
    case IRON: return "ui/storage_menu/iron.png";
    case STONE: return "ui/storage_menu/stone.png";
    case RAINBOW: return "ui/achievement_reward_rainbow.png";
    case REPUTATION: return "ui/storage_menu/rep.png";
    case GOLDEN_EGG: return "ui/clan_quest_menu_progress_goden_egg.png";
    case GOLD: break;
    }
    // GOLD leaves the switch by its break and shares this path with a value outside the
    // enumeration, so there is a path to return in either case.
    return "ui/storage_menu/gold.png";
}

} // namespace

ResourceFlowVisualizationElement*
ResourceFlowVisualizationElement::createForCoreResource(records::CORE_RESOURCE_TYPE type, int amount, bool perkBonus)
{
    return create<ResourceFlowVisualizationElement>(iconOf(type), amount, perkBonus);
}

ResourceFlowVisualizationElement* ResourceFlowVisualizationElement::createForProduct(const std::string& productId,
                                                                                     int amount)
{
    return create<ResourceFlowVisualizationElement>(kit::productIconPath(productId), amount, /*perkBonus=*/false);
}

ResourceFlowVisualizationElement::ResourceFlowVisualizationElement(std::string iconPath, int amount, bool perkBonus)
    : iconPath_(std::move(iconPath)), amount_(amount), perkBonus_(perkBonus)
{
}

bool ResourceFlowVisualizationElement::init()
{
    Sprite* icon = addChild(Sprite::fromFile(iconPath_));
    if (!icon) {
        nolv_assert("resoureIcon is null");
        return false;
    }
    const Color tint = perkBonus_ ? kPerkTint : colors::kWhite;
    icon->setColor(tint);
    // The minus sign comes from std::to_string, so only a gain needs a prefix: 5 reads "+5", -5
    // reads "-5" and 0 reads "0".
    kit::label(*this, (amount_ > 0 ? "+" : "") + std::to_string(amount_), kit::outlined(25).colored(tint),
               {0, -icon->size().height / 2}, kit::kTop);
    kit::cascadeLook(*this);
    setOpacity(0);
    return true;
}

void ResourceFlowVisualizationElement::go(Vec2 start, Vec2 target)
{
    const engine::Action popUp = act::spawn({act::fadeIn(0.1f), act::scaleTo(0.1f, 1)});
    setScale(0);
    if (amount_ > 0) {
        setPosition(start);
        // Popping up, waiting and flying take 0.1 + 1 + 1.5 = 2.6 seconds. The sequence below
        // waits 2.5 and then fades and grows for 0.1, so the fade covers the end of the flight and
        // is over as the node removes itself.
        runAction(act::sequence({popUp, act::delay(1), act::moveTo(1.5f, target, ease::in(2.5f)), act::removeSelf()}));
        runAction(act::sequence({act::delay(2.5f), act::spawn({act::fadeOut(0.1f), act::scaleTo(0.1f, 1.5f)})}));
    } else {
        // Subtracting the sink starts the node 50 above `start`, and the move then ends exactly on
        // it: for a start at y 300 it goes from 350 down to 300.
        setPosition(start - kSink);
        runAction(
            act::sequence({popUp, act::spawn({act::moveBy(0.6f, kSink), act::fadeOut(0.6f)}), act::removeSelf()}));
    }
}

} // namespace verdalune::display::ui
