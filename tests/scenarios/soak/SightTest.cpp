#include "scenarios/soak/Sight.h"
#include "display/ui/tutorial/TutorialLesson.h"
#include "support/StageTest.h"

namespace soak {
namespace {

using testing::ElementsAre;
using testing::Field;

class SightTest : public support::StageTest
{
protected:
    engine::Node& addControl(const std::string& name)
    {
        auto* node = scene.add<engine::Node>();
        node->setName(name);
        node->setPosition({100, 100});
        node->addTouchListener({.began = [](const engine::Touch&) { return true; }});
        return *node;
    }
};

// A lesson holds every touch but those on its button, which the tutorial hit-tests itself: a player who saw only the
// controls with listeners of their own would tap past it for thousands of gestures.
TEST_F(SightTest, ALessonCoversTheGameAndOffersItsButton)
{
    addControl("farm");
    scene.add<verdalune::display::ui::TutorialLesson>(verdalune::display::ui::TutorialLesson::Subject{
        "ui/tutorial/drag-plant-6/skeleton.json", "ui/tutorial/drag-plant-6/skeletontxt.atlas", "plant_6",
        "tutorial_how_to_plant_six_crops"});

    const Sight sight(scene);
    EXPECT_TRUE(sight.isInMenu);
    EXPECT_THAT(sight.screens, ElementsAre("TutorialLesson"));
    EXPECT_THAT(sight.controls, ElementsAre(Field(&Sight::Spot::kind, "TutorialLesson/tutorial_got_it_button")));
    EXPECT_THAT(sight.covered, ElementsAre(Field(&Sight::Spot::kind, "Scene/farm")));
}

} // namespace
} // namespace soak
