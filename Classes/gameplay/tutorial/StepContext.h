#pragma once

#include "display/Shorthands.h"

namespace verdalune::display {
class Ground;
namespace ui {
class TutorialHint;
}
} // namespace verdalune::display

namespace verdalune::core::events::gameplay_events {
struct BuildingClickedEvent;
struct BuildingSelectedToPlaceEvent;
} // namespace verdalune::core::events::gameplay_events

namespace verdalune::gameplay::tutorial {

/// What a step hears before the farm and the menus do. An answer of true keeps the touch or the event from them.
struct Slots
{
    template <class... Arguments>
    using Filter = std::function<bool(const Arguments&...)>;

    Filter<engine::Touch> touchBegan = [](const auto&) { return true; };
    std::function<void(const engine::Touch&)> touchEnded = [](const auto&) {};
    Filter<> selectedCropMoved = [] { return false; };
    Filter<engine::Touch> harvestHandMoved = [](const auto&) { return false; };
    Filter<display::events::BuildingClickedEvent> buildingClicked = [](const auto&) { return false; };
    Filter<display::events::BuildingSelectedToPlaceEvent> buildingSelectedToPlace = [](const auto&) { return false; };
};

/// All that the step under way works with. Whatever a step sets up through it ends with the step, so a callback must
/// do nothing more to the context once it has ended the step.
class StepContext
{
public:
    enum class Outcome
    {
        SUCCESS,
        RETRY,
        /// The step is set up anew, as the game around it has changed.
        AGAIN,
        FAILURE,
        /// The farm can no longer do what the rest of the script asks; the player goes on alone.
        HAND_OVER,
    };

    StepContext(engine::Layer& layer, display::Ground& ground, std::function<void(Outcome)> onEnded);

    void succeed() { onEnded_(Outcome::SUCCESS); }
    /// Goes back to the step's alternative.
    void retry() { onEnded_(Outcome::RETRY); }
    /// Sets the step up anew.
    void again() { onEnded_(Outcome::AGAIN); }
    /// Reports that the farm or a menu lacks what the step needs, and gives the game back to the player.
    void fail();
    /// Ends the tutorial as its last step does, when the player cannot do what remains of it.
    void handOver() { onEnded_(Outcome::HAND_OVER); }

    template <class Event, class Handler>
    void on(Handler handler)
    {
        listener_.addListener<Event>(std::move(handler));
    }
    template <class Event>
    void succeedOn()
    {
        on<Event>([this] { succeed(); });
    }

    void inStepDelayCall(std::function<void()> call, float seconds);
    /// Calls once, as soon as the condition holds. Waits go by this and not by delays, so that they agree with the
    /// game's clock after a pause.
    void when(std::function<bool()> condition, std::function<void()> call);

    /// The node of that name among the menus and the HUD, shown or not; null when there is none.
    engine::Node* getNodeByName(const std::string& name) const;
    /// Whether the game asks the player something that no step foresees, such as whether to buy the rainbow that an
    /// action lacks. The answer is the player's, and the hint stays out of its way.
    bool isQuestionOpen() const;
    /// Whether what an action gained is still on its way from where it happened to the HUD.
    bool isGainInFlight() const;

    /// Gives the hint the text of an id; it still has to be shown.
    display::ui::TutorialHint& say(const std::string& textKey);
    display::ui::TutorialHint& hint() const { return hint_; }
    /// Nodes added here go with the step.
    engine::Node& props() const { return props_; }
    display::Ground& ground() const { return ground_; }

    /// Takes down all that the step has set up.
    void clean();

    Slots slots;

private:
    engine::Layer& layer_;
    display::Ground& ground_;
    display::ui::TutorialHint& hint_;
    engine::Node& props_;
    std::function<void(Outcome)> onEnded_;
    core::events::EventListener listener_;
};

} // namespace verdalune::gameplay::tutorial
