#pragma once

#include "display/ui/tutorial/TutorialLesson.h"
#include "gameplay/FarmRecords.h"

#include <optional>

/// The kinds of step that the script is made of. Each is a record of its parameters that, when called, sets the step
/// up: what it points at, which touches it lets through and what ends it.
namespace verdalune::gameplay::tutorial {

class StepContext;

/// The first building of an item that, if it is a garden, is in the wanted state.
struct BuildingTarget
{
    enum class Growth
    {
        ANY,
        EMPTY,
        GROWING,
        RIPE, ///< or withered
    };

    const char* itemKey;
    Growth growth = Growth::ANY;

    std::optional<unsigned> find() const;
    std::optional<unsigned> findLast() const;
};

constexpr BuildingTarget kEmptyGarden{CommonDataTypes::kGardenItem, BuildingTarget::Growth::EMPTY};
constexpr BuildingTarget kGrowingGarden{CommonDataTypes::kGardenItem, BuildingTarget::Growth::GROWING};
constexpr BuildingTarget kRipeGarden{CommonDataTypes::kGardenItem, BuildingTarget::Growth::RIPE};

/// What a step does before it points at its target.
enum class First
{
    NOTHING,
    CLOSE_QUEST_MENU,
};

/// Something that the player is taught to hurry, but that also ends by itself.
struct Wait
{
    enum class Kind
    {
        NONE,
        CROP,
        CONSTRUCTION,
        PRODUCT,
    };

    Kind kind = Kind::NONE;
    const char* factoryKey = "";

    bool isOver() const;
    /// Has the step succeed when the wait is over. True when that was at once, and the step has nothing left to do.
    bool endsStep(StepContext& step) const;
};

/// Brings a building into view and waits for a tap on it.
struct BuildingStep
{
    /// Where the building and the hint end up on the screen.
    struct View
    {
        /// How far above the building's centre the panel and the arrow's tip stand.
        struct Rises
        {
            float panel;
            float arrow;
        };

        /// The camera brings the building to the middle of the screen at this height; without one it stays.
        std::optional<float> height;
        /// With these the height is that of the building's centre. Without, it is that of its foot, and the hint
        /// stands on its top.
        std::optional<Rises> rises;
    };

    enum class Until
    {
        TAPPED,
        TAPPED_AND_MENU_OPEN,
        CLAIMED,
        COLLECTED,
        /// The tap opens again a menu that the step which asked for it points into; that step is then set up anew.
        REOPENED,
    };

    BuildingTarget target;
    View view;
    const char* textKey;
    Until until = Until::TAPPED;
    Wait wait{};
    First first = First::NOTHING;

    void operator()(StepContext& step) const;
    void setUp(StepContext& step) const;
};

/// Holds the player until one of the sown gardens is ripe, then waits for a tap on it. Its alternative is itself.
struct WaitForWheatStep
{
    void operator()(StepContext& step) const;
};

/// Points at a named control of a menu and lets only touches on it through.
struct MenuStep
{
    enum class Until
    {
        TOUCHED,
        /// The step only explains: any touch closes the quest menu and goes on.
        READ,
        PAID,
        /// As `PAID`, but retries when the confirming tap does not come in time.
        CONFIRMED,
        QUEST_SUBMITTED,
        /// As `QUEST_SUBMITTED`, or when the dialogue that the quest brings is over.
        QUEST_SUBMITTED_OR_TOLD,
        STOCK_CHANGED,
    };

    enum class Side
    {
        ABOVE,
        ABOVE_RIGHT,
    };

    const char* nodeName;
    Until until;
    const char* textKey;
    Wait wait{};
    Side side = Side::ABOVE;
    /// Leads the player back to the building whose menu holds the node, when that menu has closed behind the step's
    /// back: an offer of the rainbow that a skip lacks closes it, whether the player then buys some or not.
    std::optional<BuildingStep> opener{};

    void operator()(StepContext& step) const;
};

/// Waits for the end of the dialogue, and of the level-up before it, that a story quest brings.
struct StoryStep
{
    void operator()(StepContext& step) const;
};

/// Shows how a drag goes until the player has understood.
struct LessonStep
{
    display::ui::TutorialLesson::Subject subject;

    void operator()(StepContext& step) const;
};

/// The player drags wheat from the open crop menu until so many gardens are sown, and no more. Retries when the finger
/// lifts part of the way.
struct SowStep
{
    std::size_t gardens;

    void operator()(StepContext& step) const;
};

/// The player drags the sickle from the open harvest menu until no crop is left. Retries when it is dropped sooner.
struct ReapStep
{
    void operator()(StepContext& step) const;
};

/// Points at the shop's button, with the shop already scrolled to an item.
struct OpenShopStep
{
    enum class Tab
    {
        KEEP,
        SWITCH,
    };

    const char* itemKey;
    const char* textKey;
    Tab tab = Tab::KEEP;
    First first = First::NOTHING;

    void operator()(StepContext& step) const;
};

/// The player drags an item out of the open shop. Retries when it is dropped where it cannot go.
struct BuyStep
{
    /// When the shop is brought back to the item besides after every lift of the finger.
    enum class Scroll
    {
        AFTER_LIFT,
        ALSO_AT_TOUCH,
    };

    const char* itemKey;
    const char* tileName;
    const char* textKey;
    Scroll scroll = Scroll::AFTER_LIFT;

    void operator()(StepContext& step) const;
};

} // namespace verdalune::gameplay::tutorial
