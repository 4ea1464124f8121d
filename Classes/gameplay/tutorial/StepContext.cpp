/*
 * Gives the step under way its tools: delays and polls, look-ups among the menus, the hint and the
 * nodes it adds. Delayed calls run as actions on the layer under one tag, so that clean() can stop
 * them together. The ways to end a step all lead through onEnded_, while the hint and the props
 * node are created once and reused by the next step.
 */
#include "gameplay/tutorial/StepContext.h"

#include "NolvAssert.h"
#include "display/Ground.h"
#include "display/ui/UiManager.h"
#include "display/ui/hud/ResourceFlowVisualizationElement.h"
#include "display/ui/kit/Text.h"
#include "display/ui/tutorial/TutorialHint.h"

#include <algorithm>
#include <array>

namespace verdalune::gameplay::tutorial {

using namespace display;

namespace {

constexpr int kStepTag = 200;
constexpr float kPollSeconds = 0.1f;
/// The question, the shop that a yes leads to, and the overlay that follows a purchase there.
constexpr std::array kQuestions{"yes_no_dialog", "rainbow_shop_menu", "purchase_status"};

} // namespace

StepContext::StepContext(Layer& layer, Ground& ground, std::function<void(Outcome)> onEnded)
    : layer_(layer), ground_(ground), hint_(*layer.add<ui::TutorialHint>()), props_(*layer.add<Node>()),
      onEnded_(std::move(onEnded))
{
    hint_.hideWhile([this] { return isQuestionOpen(); });
}

void StepContext::fail()
{
    nolv_assert("game state is incompatible with tutorial step");
    onEnded_(Outcome::FAILURE);
}

void StepContext::inStepDelayCall(std::function<void()> call, float seconds)
{
    layer_.runAction(act::after(seconds, std::move(call)), kStepTag);
}

void StepContext::when(std::function<bool()> condition, std::function<void()> call)
{
    // The first check comes after 0.1 s, even if the condition holds already. Each failed check
    // queues the next one with copies of both callbacks, so stopping the pending action is enough
    // to end the wait.
    inStepDelayCall([this, condition = std::move(condition),
                     call = std::move(call)] { condition() ? call() : when(condition, call); },
                    kPollSeconds);
}

Node* StepContext::getNodeByName(const std::string& name) const
{
    return ui::UiManager::getInstance().holder().findByName(name);
}

bool StepContext::isQuestionOpen() const
{
    // A menu that exists but is hidden does not count; the look-up finds such nodes too.
    return std::ranges::any_of(kQuestions, [this](const char* name) {
        const Node* question = getNodeByName(name);
        return question && question->isShown();
    });
}

bool StepContext::isGainInFlight() const
{
    return std::ranges::any_of(ui::UiManager::getInstance().holder().children(), [](const Ref<Node>& child) {
        const auto* flow = dynamic_cast<const ui::ResourceFlowVisualizationElement*>(child.get());
        return flow && flow->amount() > 0;
    });
}

ui::TutorialHint& StepContext::say(const std::string& textKey)
{
    hint_.setText(ui::kit::rawText(textKey));
    return hint_;
}

void StepContext::clean()
{
    props_.removeAllChildren();
    hint_.setVisible(false);
    hint_.giveWayTo([] { return nullptr; });
    // Assigned in place, so that references to the slots stay valid.
    slots = {};
    listener_.removeAllListeners();
    layer_.stopActions(kStepTag);
    ground_.favourTouchesOn({});
}

} // namespace verdalune::gameplay::tutorial
