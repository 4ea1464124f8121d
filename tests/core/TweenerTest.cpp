/*
 * Drives tweens with a hand-made clock and records each value they set. The run helper adds one
 * tween and then steps the tweener through the given times, so the list of values shows which
 * steps set something and which did not. The last test checks the easing curves by themselves,
 * without a tweener object.
 */
#include "core/tween/Tweener.h"

#include <gmock/gmock.h>

using namespace tween;
using testing::ElementsAre;
using testing::FloatNear;

namespace {

struct Tween : testing::Test
{
    void run(TweenerParam param, float from, float to, std::initializer_list<long> clock)
    {
        param.addProperty([this](float value) { values.push_back(value); }, from, to);
        param.onComplete = [this] { ++completions; };
        tweener.addTween(param);
        for (const long now : clock)
            tweener.step(now);
    }

    Tweener tweener;
    std::vector<float> values;
    int completions = 0;
};

TEST_F(Tween, RunsFromItsFirstStepAndEndsWithoutSettingTheFinalValue)
{
    // The first step, at 5000, only starts the tween. At 6000 half the time is over and the curve
    // gives sqrt(1 - 0.25) = 0.866, hence 186.6. At 7000 the tween ends without setting 200.
    run({2000, CIRC, EASE_OUT}, 100, 200, {5000, 6000, 7000, 8000});
    EXPECT_THAT(values, ElementsAre(100, FloatNear(186.6f, 0.01f)));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tween, StartsAfterItsDelayAndDropsTheExcess)
{
    // After the start at 1000, the delay of 500 is not yet over at 1500. At 1570 it is, but the 70
    // beyond it are dropped and counting begins there, so 1595 is 25 of 100.
    run({100, LINEAR, EASE_IN, 500}, 0, 100, {1000, 1500, 1570, 1595});
    EXPECT_THAT(values, ElementsAre(25));
}

TEST_F(Tween, AReversedRepetitionRunsBack)
{
    TweenerParam param(100, LINEAR, EASE_IN);
    param.repeat = 1;
    param.reverse = true;
    // The way back starts at 1100 with 100, so 1125 gives 75. The step at 1200 still sets 0, and
    // the one at 1300 sets nothing.
    run(param, 0, 100, {1000, 1025, 1100, 1125, 1200, 1300});
    EXPECT_THAT(values, ElementsAre(0, 25, 100, 75, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tween, EachRepetitionStartsOverFromTheInitialValue)
{
    TweenerParam param(100, LINEAR, EASE_IN);
    // Two repetitions make three runs, and each begins again at 0.
    param.repeat = 2;
    run(param, 0, 100, {1000, 1050, 1100, 1150, 1200, 1250, 1300, 1350});
    EXPECT_THAT(values, ElementsAre(0, 50, 0, 50, 0, 50, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweener.tweenCount(), 0u);
}

TEST_F(Tween, ASetterMayResetTheRunner)
{
    TweenerParam first(100, LINEAR, EASE_IN);
    // The reset comes from inside a step, while the second tween is still waiting for its turn;
    // that one must not set a value afterwards.
    first.addProperty([this](float) { tweener.reset(); }, 0, 1);
    tweener.addTween(first);
    run({100, LINEAR, EASE_IN}, 0, 100, {1000, 1050});
    EXPECT_TRUE(values.empty());
}

TEST(Easing, EveryCurveJoinsItsEndsAndPassesThroughItsKnownValues)
{
    // At a quarter of the time: in, out, in and out.
    const float kAtAQuarter[][3] = {
        {0.25f, 0.25f, 0.25f},       {0.0761f, 0.3827f, 0.1464f},  {0.0010f, 0.7627f, 0.0156f},
        {0.0039f, 0.6836f, 0.0313f}, {0.0625f, 0.4375f, 0.125f},   {0.0055f, 0.8232f, 0.0156f},
        {-0.0055f, 0.9116f, 0.012f}, {0.0156f, 0.5781f, 0.0625f},  {0.0318f, 0.6614f, 0.067f},
        {0.0273f, 0.4727f, 0.1172f}, {-0.0641f, 0.8174f, -0.0997f}};
    // The table's rows follow the order of the curve constants, so a new curve needs its row in
    // the same place.
    for (int curve = LINEAR; curve <= BACK; ++curve) {
        for (const int equation : {EASE_IN, EASE_OUT, EASE_IN_OUT}) {
            SCOPED_TRACE(testing::Message() << curve << ' ' << equation);
            // The arguments after the equation are time, start, change and duration: from 5 with a
            // change of 10, the end is 15.
            EXPECT_NEAR(Tweener::runEquation(curve, equation, 0, 5, 10, 8), 5, 1e-4);
            EXPECT_NEAR(Tweener::runEquation(curve, equation, 8, 5, 10, 8), 15, 1e-4);
            EXPECT_NEAR(Tweener::runEquation(curve, equation, 2, 0, 1, 8), kAtAQuarter[curve][equation], 1e-4);
        }
    }
    // There is no equation 3; the result is then 0, not the start value 5.
    EXPECT_EQ(Tweener::runEquation(QUAD, 3, 1, 5, 10, 8), 0);
}

} // namespace
