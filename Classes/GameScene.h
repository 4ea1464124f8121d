#pragma once

#include "core/events/EventListener.h"
#include "display/Ground.h"
#include "display/OtherPlayerGround.h"
#include "engine/scene/Scene.h"
#include "gameplay/tutorial/TutorialManager.h"

namespace verdalune::core::events::gameplay_messages {
struct SwitchGroundToOtherPlayer;
}

namespace verdalune::display {
class TouchPanZoomLayer;
}

/// The root scene of a running game; every login gets a new one. From back to front it holds the own farm, a visited
/// farm, the clan's village, the user interface and the tutorial. It shows one of the three grounds at a time, drives
/// the game clock and raises `GAME_INITIALIZED` once all is built.
class GameScene : public engine::Scene, private verdalune::core::events::EventListener
{
public:
    static GameScene* create();

    /// Makes the services that hold nodes of a game scene let go of them.
    static void resetViewServices();

    verdalune::display::Ground& getGround() { return ground_; }
    const verdalune::gameplay::TutorialManager& getTutorial() const { return tutorial_; }

private:
    void onEntered() override;
    void onExit() override;
    void update(float dt) override;

    void buildLayers();
    void buildGrounds();
    void listenForGroundSwitches();
    void onSwitchGroundToOtherPlayerMessage(
        const verdalune::core::events::gameplay_messages::SwitchGroundToOtherPlayer& message);
    void onSwitchGroundToSelfMessage();
    void onSwitchGroundToClanMessage();
    void updatePerSec();
    void onKeyReleased(engine::Key key);

    verdalune::display::Ground ground_;
    verdalune::display::OtherPlayerGround visitedGround_;
    verdalune::gameplay::TutorialManager tutorial_;
    verdalune::display::TouchPanZoomLayer* farmCamera_ = nullptr;
    verdalune::display::TouchPanZoomLayer* visitCamera_ = nullptr;
    engine::Node* clanGround_ = nullptr;
    engine::Layer* uiLayer_ = nullptr;
    engine::Layer* tutorialLayer_ = nullptr;
};
