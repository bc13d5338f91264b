/*
 * Checks who hears an event, in which order, and what happens when subscribers are added, removed
 * or destroyed. Each Listener appends its letter to a string passed by reference, so the text that
 * Raise returns shows both the calls and their order. The last test covers Ref, the handle that
 * notices when its object is gone.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>

namespace Stonefray {
namespace {

struct Listener : Object {
    explicit Listener(char letter) : letter(letter) {}
    void Append(std::string& heard) { heard += letter; }
    char letter;
};

std::string Raise(const Event<std::string&>& event) {
    std::string heard;
    event(heard);
    return heard;
}

TEST(Event, SubscribersHaveIdentityAndEndWithTheirOwner) {
    Event<std::string&> event;
    Listener a('a'), b('b');
    auto c = std::make_unique<Listener>('c');
    // Adding the same owner and method again doesn't call it twice but moves it to the end, hence
    // "bca".
    for (Listener* listener : {&a, &b, c.get(), &a})
        event.Add(listener, &Listener::Append);
    EXPECT_EQ(Raise(event), "bca");

    event.Remove(&b, &Listener::Append);
    c.reset();
    EXPECT_EQ(Raise(event), "a");
}

TEST(Event, RunsOverASnapshotButSkipsTheDestroyed) {
    Event<std::string&> event;
    Listener first('1'), removed('r'), added('a');
    auto destroyed = std::make_unique<Listener>('d');
    // This handler runs first and changes the list while the event is being raised. The removed
    // listener is still in the snapshot and runs, the added one has to wait for the next raise,
    // and the destroyed one is skipped because its owner no longer exists.
    event.Add(&first, [&](std::string&) {
        event.Remove(&removed, &Listener::Append);
        event.Add(&added, &Listener::Append);
        destroyed.reset();
    });
    event.Add(&removed, &Listener::Append);
    event.Add(destroyed.get(), &Listener::Append);

    EXPECT_EQ(Raise(event), "r");
    EXPECT_EQ(Raise(event), "a");
}

TEST(Ref, NeverComesToNameAnotherObject) {
    auto listener = std::make_unique<Listener>('a');
    const Ref<Listener> handle = listener.get();
    listener.reset();
    const Listener successor('b');

    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->letter = 'x', std::logic_error);
}

} // namespace
} // namespace Stonefray
