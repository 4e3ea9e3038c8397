/*
 * Checks that handlers run in the order they were added, can be removed by token or by owner, and
 * may change the list while it is being raised.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"

using engine::Event;
using engine::EventToken;

TEST(Event, HandlersRunInOrderAndRemoveByTokenOrOwner) {
    Event<int> ev;
    std::vector<int> calls;
    int ownerA = 0;
    ev.Add([&](int v) { calls.push_back(v * 1); }, &ownerA);
    EventToken t2 = ev.Add([&](int v) { calls.push_back(v * 2); });
    ev.Add([&](int v) { calls.push_back(v * 3); }, &ownerA);
    ev.Raise(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(ev.Remove(t2));
    // A token works once; removing it again reports false.
    EXPECT_FALSE(ev.Remove(t2));
    ev.RemoveOwner(&ownerA);
    EXPECT_FALSE(ev.HasHandlers());
}

TEST(Event, AddAndRemoveWhileRaising) {
    Event<> ev;
    std::vector<std::string> calls;
    EventToken second = 0;
    ev.Add([&] {
        calls.push_back("first");
        ev.Remove(second);                          // removed: not called in this raise
        ev.Add([&] { calls.push_back("added"); });  // added: waits for the next raise
    });
    second = ev.Add([&] { calls.push_back("second"); });
    EventToken self = 0;
    // The token is known only after Add returns, so the handler captures the variable by reference
    // and reads it when raised.
    self = ev.Add([&] {
        calls.push_back("self");
        ev.Remove(self);
    });
    ev.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self"}));
    calls.clear();
    // The first handler adds another copy in this raise too, but that one waits, so "added"
    // appears once.
    ev.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}
