#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "support/StageTest.h"

namespace engine {
namespace {

class WidgetTest : public support::StageTest
{
protected:
    Button* addButton(Node& parent, Vec2 centre)
    {
        auto* button = parent.add<Button>(&picture);
        button->setPosition(centre);
        button->onClick([this] { ++clicks; });
        return button;
    }

    ScrollView* addList()
    {
        auto* view = scene.add<ScrollView>(Size(200, 200));
        view->setPosition({100, 100});
        view->setContentSize({200, 1000});
        view->setBounces(true);
        return view;
    }

    const Picture picture{"", &Texture::white(), {100, 40}, {0, 0, 100, 40}, {0, 0, 1, 1}};
    int clicks = 0;
};

TEST_F(WidgetTest, AButtonClicksOnlyWhenShownEnabledAndReleasedOnIt)
{
    Node* panel = scene.add<Node>();
    Button* button = addButton(*panel, {100, 100});
    button->setScale(-1, 1);
    button->setBright(false);
    player.tap(button);
    EXPECT_EQ(clicks, 1);

    player.drag(button, {Vec2(400, 100)});
    panel->setVisible(false);
    player.tap(button);
    panel->setVisible(true);
    button->setEnabled(false);
    player.tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ADragOnAButtonScrollsItsListInsteadAndClippedButtonsTakeNoTouch)
{
    ScrollView* view = addList();
    EXPECT_EQ(view->contentPosition().y, -800);
    EXPECT_EQ(view->cascadeBox(), Rect(100, 100, 200, 200));
    Button* shown = addButton(view->content(), {100, 900});
    Button* clipped = addButton(view->content(), {100, 750});

    player.tap(clipped);
    player.drag(shown, {Vec2(200, 290)});
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(view->contentPosition().y, -710, 1);
    player.tap(clipped);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AListCoastsAndBouncesBackButStaysWhereTheProgramPutsIt)
{
    ScrollView* view = addList();
    player.drag({200, 280}, {Vec2(200, 120)});
    EXPECT_LT(view->contentPosition().y, -800);
    stage.wait(1);
    EXPECT_EQ(view->contentPosition().y, -800);

    player.fling({200, 120}, {200, 220});
    stage.wait(3);
    EXPECT_GT(view->contentPosition().y, -600);

    view->scrollToPercent(250, 0.5f);
    stage.wait(1);
    EXPECT_EQ(view->contentPosition().y, 0);
    view->setContentSize({200, 1200});
    EXPECT_EQ(view->contentPosition().y, -200);
    view->setContentPosition({0, 90});
    stage.wait(1);
    EXPECT_EQ(view->contentPosition().y, 90);
}

TEST_F(WidgetTest, ASliderFollowsTheFingerWithinItsBar)
{
    auto* slider = scene.add<Slider>(picture, picture);
    slider->setPosition({150, 100});
    int reported = -1;
    slider->onChange([&](int percent) { reported = percent; });
    player.tap({130, 100});
    EXPECT_EQ(reported, 30);
    player.drag({130, 100}, {Vec2(600, 300)});
    EXPECT_EQ(reported, 100);
}

} // namespace
} // namespace engine
