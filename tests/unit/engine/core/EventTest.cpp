#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

using engine::Event;

TEST(Event, ListenersAddedOrRemovedDuringACall) {
    Event<int> e;
    std::vector<std::string> calls;
    Event<int>::Token second = 0;
    e.Add([&](int v) {
        calls.push_back("a" + std::to_string(v));
        e.Remove(second);  // removed later in the same call: not called
        e.Add([&](int w) { calls.push_back("late" + std::to_string(w)); });  // waits for the next call
    });
    second = e.Add([&](int) { calls.push_back("b"); });
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1"}));
    calls.clear();
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "late2"}));
}

TEST(Event, ScopedSubscriptionRemovesItselfAndOutlivesTheEvent) {
    int hits = 0;
    engine::EventSubscription keep;
    {
        Event<> e;
        {
            auto sub = e.Subscribe([&] { ++hits; });
            e.Invoke();
        }
        e.Invoke();
        EXPECT_EQ(hits, 1);
        keep = e.Subscribe([&] { ++hits; });
        EXPECT_EQ(e.Count(), 1);
    }
    keep.Reset();  // the event is gone: resetting must not touch it
    EXPECT_FALSE(keep.Active());
}
