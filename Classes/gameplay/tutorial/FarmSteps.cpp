// The steps that point at the farm, and what they ask of it.

#include "core/events/CameraEvents.h"
#include "core/events/GroundEvents.h"
#include "core/events/MenuMessages.h"
#include "core/events/ResourceEvents.h"
#include "data/GameData.h"
#include "display/Ground.h"
#include "display/GroundBuilding.h"
#include "display/events/BuildingEvents.h"
#include "display/ui/kit/Nodes.h"
#include "display/ui/tutorial/TutorialHint.h"
#include "engine/scene/Layer.h"
#include "gameplay/WorldState.h"
#include "gameplay/tutorial/StepContext.h"
#include "gameplay/tutorial/StepKinds.h"
#include "utils/commonutils.h"

namespace verdalune::gameplay::tutorial {

using namespace display;
using namespace CommonDataTypes;
using Growth = BuildingTarget::Growth;
using utils::commonutils::getTimeStamp;

namespace {

constexpr float kMenuOpeningSeconds = 0.5f;
/// The very top of a garden is also a corner of its neighbours, so the arrow goes in a little.
constexpr float kArrowDip = 20;
constexpr BuildingStep::View kWheatView{150, {{130, 25}}};

const WorldState& world()
{
    return WorldState::getInstance();
}

Growth growthOf(unsigned gardenId)
{
    const GardenState state = world().getGardenState(gardenId, getTimeStamp());
    return state == GardenState::EMPTY ? Growth::EMPTY : state == GardenState::GROWING ? Growth::GROWING : Growth::RIPE;
}

/// Whether the player's rainbow revives every withered garden.
bool canReviveWitheredWheat()
{
    unsigned price = 0;
    for (const unsigned id : world().getAllBuildingIds()) {
        if (world().getBuildingData(id).typeId != kGardenItem ||
            world().getGardenState(id, getTimeStamp()) != GardenState::WITHERED)
            continue;
        const data::GdCrop* crop = data::GameData::getInstance().getCrop(world().getGardenCurrentCrop(id));
        price += crop ? static_cast<unsigned>(crop->reviveRainbow) : 0;
    }
    return price <= world().getRainbow();
}

GroundBuilding* nodeOf(const BuildingTarget& target, const StepContext& step)
{
    const std::optional<unsigned> id = target.find();
    return id ? step.ground().getBuildingGraphics(*id) : nullptr;
}

/// The camera waits on the garden that was sown last, which the player has seen last.
GroundBuilding* lastNodeOf(const BuildingTarget& target, const StepContext& step)
{
    const std::optional<unsigned> id = target.findLast();
    return id ? step.ground().getBuildingGraphics(*id) : nullptr;
}

void slideCamera(Vec2 point, float toHeight)
{
    dispatchEvent(messages::MoveCameraMessage{ui::kit::screenCentre().x - point.x, toHeight - point.y, true});
}

void pointAt(const GroundBuilding& building, const BuildingStep::View& view, ui::TutorialHint& hint)
{
    // A building's picture has empty margins; its touch polygon is what the player sees.
    const Rect box = building.toWorldTransform().apply(building.polygonBox());
    const Vec2 point = view.rises ? box.centre() : Vec2(box.centre().x, box.y);
    if (view.rises)
        hint.showAt(point + Vec2(0, view.rises->panel), point + Vec2(0, view.rises->arrow));
    else
        hint.showAbove({box.x, box.y, box.width, box.height - kArrowDip});
    hint.follow(*building.parent());
    if (view.height)
        slideCamera(point, *view.height);
}

void onTargetTapped(StepContext& step, BuildingStep::Until until)
{
    if (until == BuildingStep::Until::TAPPED) {
        step.succeed();
    } else if (until == BuildingStep::Until::TAPPED_AND_MENU_OPEN || until == BuildingStep::Until::REOPENED) {
        step.slots = {};
        step.hint().setVisible(false);
        step.inStepDelayCall([&step, until] { until == BuildingStep::Until::REOPENED ? step.again() : step.succeed(); },
                             kMenuOpeningSeconds);
    }
}

} // namespace

std::optional<unsigned> BuildingTarget::find() const
{
    for (const unsigned id : world().getAllBuildingIds()) {
        if (world().getBuildingData(id).typeId == itemKey && (growth == Growth::ANY || growthOf(id) == growth))
            return id;
    }
    return std::nullopt;
}

std::optional<unsigned> BuildingTarget::findLast() const
{
    std::optional<unsigned> last;
    for (const unsigned id : world().getAllBuildingIds()) {
        if (world().getBuildingData(id).typeId == itemKey && (growth == Growth::ANY || growthOf(id) == growth))
            last = id;
    }
    return last;
}

bool Wait::isOver() const
{
    if (kind == Kind::CROP)
        return kRipeGarden.find().has_value();
    const std::optional<unsigned> factory = BuildingTarget{factoryKey}.find();
    if (!factory)
        return false;
    if (kind == Kind::CONSTRUCTION)
        return world().getBuildingState(*factory) != BUILDING_STATE::UNDER_CONSTRUCTION;
    return std::ranges::count(world().getFactoryResources(*factory), OrderState::READY, &FactoryProduct::state) > 0;
}

bool Wait::endsStep(StepContext& step) const
{
    if (kind == Kind::NONE)
        return false;
    if (isOver()) {
        step.succeed();
        return true;
    }
    step.when([*this] { return isOver(); }, [&step] { step.succeed(); });
    return false;
}

void BuildingStep::operator()(StepContext& step) const
{
    // What the last action gained pops up where it happened and waits there a moment before it flies to the HUD; a
    // camera that moved on meanwhile would leave it standing over another building.
    if (view.height && step.isGainInFlight())
        return step.when([&step] { return !step.isGainInFlight(); }, [&step, self = *this] { self.setUp(step); });
    setUp(step);
}

void BuildingStep::setUp(StepContext& step) const
{
    if (first == First::CLOSE_QUEST_MENU)
        dispatchEvent(messages::CLOSE_QUEST_MENU{});
    // A building's menu that stayed open while the step before waited would cover the building and take its tap.
    dispatchEvent(events::GROUND_CLICKED{});
    if (wait.endsStep(step))
        return;
    // The sickle passes withered wheat by, and the harvests that follow are needed for bread and the second quest.
    if (target.growth == Growth::RIPE && !canReviveWitheredWheat())
        return step.handOver();
    const WeakRef<GroundBuilding> building = nodeOf(target, step);
    if (!building)
        return step.fail();
    const unsigned id = building->instanceId;

    if (until == Until::CLAIMED) {
        // The tap that was to open the progress menu has claimed a building that was finished by then.
        if (world().getBuildingState(id) != BUILDING_STATE::UNCLAIMED)
            return step.succeed();
        step.succeedOn<events::XP_CHANGED>();
    } else if (until == Until::COLLECTED) {
        step.succeedOn<events::ProductCountChangedEvent>();
    }

    step.ground().favourTouchesOn(target.itemKey);
    step.slots.touchBegan = [building](const Touch& touch) { return !building || !building->isTouched(touch); };
    step.slots.buildingClicked = [&step, id, until = until](const events::BuildingClickedEvent& click) {
        if (click.buildingId != id)
            return true;
        onTargetTapped(step, until);
        return false;
    };
    pointAt(*building, view, step.say(textKey));
}

void WaitForWheatStep::operator()(StepContext& step) const
{
    if (kRipeGarden.find())
        return BuildingStep{kRipeGarden, kWheatView, "tutorial_select_garden_for_six_harvest"}(step);

    const GroundBuilding* garden = lastNodeOf(kGrowingGarden, step);
    if (!garden)
        return step.fail();
    slideCamera(garden->worldCentre(), *kWheatView.height);
    step.say("tutorial_wait_for_six_wheats_ready").showAt(ui::kit::screenCentre(), std::nullopt);
    // The extra second lets the gardens that were sown in the same drag ripen too.
    step.when([] { return kRipeGarden.find().has_value(); },
              [&step] { step.inStepDelayCall([&step] { step.retry(); }, 1); });
}

} // namespace verdalune::gameplay::tutorial
