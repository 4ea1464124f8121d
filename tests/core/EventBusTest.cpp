/*
 * Pins down the rules of the event channels: who hears an event, when delivery stops, how long a
 * subscription lives and what a pause does. The fixture's subscribers append their letter to one
 * string, so that string shows both who was called and in which order. Two further tests cover the
 * place an assertion reports and the reading of a cleared nullable.
 */
#include "NolvNullable.h"
#include "support/EventRecorder.h"

#include <gmock/gmock.h>

using namespace verdalune::core::events;

namespace {

struct Knock
{
    int times = 0;
};

struct EventBus : testing::Test
{
    void subscribe(char name, bool answer, bool consume)
    {
        listener.addListener<Knock>(
            [this, name, answer] {
                heard += name;
                return answer;
            },
            consume);
    }

    EventListener listener;
    std::string heard;
};

TEST_F(EventBus, OnlyATrueAnswerOfAConsumingSubscriberStopsTheDelivery)
{
    // Here a answers true but does not consume, and b consumes but answers false, so both let the
    // event pass. Only c does both, and d is not reached.
    subscribe('a', true, false);
    subscribe('b', false, true);
    subscribe('c', true, true);
    subscribe('d', true, false);
    dispatchEvent(Knock{});
    EXPECT_EQ(heard, "abc");
}

TEST_F(EventBus, AHandlerMayRemoveItselfAndOthersAndAddNewcomersForTheNextEvent)
{
    // Forty letters do not fit a string's inner buffer in the common libraries, so name owns heap
    // memory. Reading it after the removal shows that a handler must stay alive until it returns.
    listener.addListener<Knock>([this, name = std::string(40, 'a')] {
        listener.removeAllListeners();
        // The newcomer n misses the event being delivered and hears the next one.
        subscribe('n', true, false);
        heard += name.front();
    });
    subscribe('b', true, false);
    dispatchEvent(Knock{});
    EXPECT_EQ(heard, "a");
    dispatchEvent(Knock{});
    EXPECT_EQ(heard, "an");
}

TEST_F(EventBus, SubscriptionsEndWithTheirOwnerButNotWithTheirHandleOrACopyOfTheOwner)
{
    int total = 0;
    const auto add = [&](const Knock& knock) { total += knock.times; };
    // The handle is dropped at once, yet the handler stays registered until it is removed by id.
    const unsigned id = EventChannel<Knock>::registerListener(add).id();
    listener.addListener<Knock>(add);
    {
        EventListener copy = listener;
        copy.addListener<Knock>(add);
    }
    dispatchEvent(Knock{5});
    // Two subscribers add 5 each; the copy's own subscription ended with the copy, and the
    // original's did not. After the removal one is left, which adds 1.
    EXPECT_EQ(total, 10);
    EventChannel<Knock>::removeListener(id);
    dispatchEvent(Knock{1});
    EXPECT_EQ(total, 11);
}

TEST_F(EventBus, EventsRaisedWhileTheGateIsClosedAreLost)
{
    subscribe('a', true, false);
    {
        const DispatchPause pause;
        dispatchEvent(Knock{});
    }
    dispatchEvent(Knock{});
    EXPECT_EQ(heard, "a");
}

TEST(Assertion, NamesThePlaceOfTheCall)
{
    support::EventRecorder<debug_events::AssertionFailedEvent> raised;
    // The expected line is counted back from the check below, so the number of lines between the
    // two must stay the same.
    nolv_assert("oh");
    ASSERT_EQ(raised.count(), 1);
    EXPECT_EQ(raised.events[0].line, __LINE__ - 2);
    EXPECT_THAT(raised.events[0].file, testing::EndsWith("EventBusTest.cpp"));
}

TEST(Nullable, ReadingAClearedValueAssertsAndGivesTheLastOne)
{
    support::AssertionRecorder assertions;
    NolvNullable<int> value;
    value.set(4);
    EXPECT_EQ(value.get(), 4);
    value.clear();
    // Clearing keeps the stored 4. Only this second read complains, hence exactly one message.
    EXPECT_EQ(value.get(), 4);
    EXPECT_THAT(assertions.messages, testing::ElementsAre("nullable value is not set"));
}

} // namespace
