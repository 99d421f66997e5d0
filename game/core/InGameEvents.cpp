/*
 * Keeps one Channel per event enumeration, created on first use, with its registrations and raise
 * counts. Subscribe finds a component's channels by casting it to each listener interface, while
 * the overloads of Trigger pick theirs at compile time. Nothing here locks, so calls must not
 * overlap across threads. A new enumeration has to be added to Subscribe, Dispose, Trigger, Reset
 * and the instantiations at the end.
 */
#include "game/core/InGameEvents.h"

#include <algorithm>
#include <array>
#include <vector>

namespace game {

namespace {

// Registrations carry increasing serials, so the list stays sorted by serial and a
// running dispatch can tell by binary search whether an entry it took is still there.
template <class E>
class Channel {
public:
    void Add(engine::Component* owner, IEventSubscribable<E>* listener) {
        // Serials are not reused: a listener that is disposed and subscribes again during a
        // dispatch gets a new one, so the running dispatch does not take it for the old entry.
        _entries.push_back({++_nextSerial, engine::Handle<engine::Component>(owner), listener});
    }

    void Remove(const engine::Component* owner) {
        // Erasing keeps the order of the remaining entries, which the binary search in
        // IsRegistered depends on.
        std::erase_if(_entries, [owner](const Entry& entry) { return entry.owner.Id() == owner->Id(); });
    }

    void Dispatch(E eventType) {
        const auto index = static_cast<size_t>(eventType);
        // Counted before the listeners run, so a handler that asks for RaiseCount sees the current
        // event included. A value out of range is still dispatched but not counted.
        if (index < _raised.size()) ++_raised[index];
        // Handlers may subscribe or dispose, which can reallocate or shift _entries, so the loop
        // walks a copy.
        const std::vector<Entry> snapshot = _entries;
        for (const Entry& entry : snapshot) {
            if (!IsRegistered(entry.serial) || !entry.owner) continue;
            entry.listener->OnTriggerEvent(eventType);
        }
    }

    int RaiseCount(E eventType) const {
        const auto index = static_cast<size_t>(eventType);
        return index < _raised.size() ? _raised[index] : 0;
    }
    int ListenerCount() const { return static_cast<int>(_entries.size()); }

    // _nextSerial keeps running; restarted at 0, it could give a new entry a serial still held in
    // a running dispatch's snapshot.
    void Reset() {
        _entries.clear();
        _raised.fill(0);
    }

private:
    struct Entry {
        uint64_t serial;
        engine::Handle<engine::Component> owner;  // the bus does not own listeners; a dead one is skipped
        // A raw pointer that cannot tell whether its target is alive, so owner is tested before
        // each call through it.
        IEventSubscribable<E>* listener;
    };

    // With serials 1, 2, 3 and 2 removed, the search for 2 lands on 3; the equality test then
    // reports it as gone.
    bool IsRegistered(uint64_t serial) const {
        const auto found = std::lower_bound(_entries.begin(), _entries.end(), serial,
                                            [](const Entry& entry, uint64_t s) { return entry.serial < s; });
        return found != _entries.end() && found->serial == serial;
    }

    std::vector<Entry> _entries;
    std::array<int, EVENT_COUNT<E>> _raised{};
    uint64_t _nextSerial = 0;
};

template <class E>
Channel<E>& ChannelOf() {
    static Channel<E> channel;
    return channel;
}

template <class E>
void SubscribeTo(engine::Component* listener) {
    // The cast sees only the part of the object built so far, so subscribing from a base class
    // constructor would miss interfaces added by a derived class.
    if (auto* typed = dynamic_cast<IEventSubscribable<E>*>(listener)) ChannelOf<E>().Add(listener, typed);
}

}  // namespace

void InGameEvents::Subscribe(engine::Component* listener) {
    if (listener == nullptr) return;
    SubscribeTo<GameEventType>(listener);
    SubscribeTo<InputEventType>(listener);
    SubscribeTo<SystemEventType>(listener);
    SubscribeTo<AdsEventType>(listener);
    SubscribeTo<DebugEventType>(listener);
}

void InGameEvents::Dispose(engine::Component* listener) {
    if (listener == nullptr) return;
    // Every channel, not only those the listener implements: a call from a destructor
    // sees only part of the listener's type.
    ChannelOf<GameEventType>().Remove(listener);
    ChannelOf<InputEventType>().Remove(listener);
    ChannelOf<SystemEventType>().Remove(listener);
    ChannelOf<AdsEventType>().Remove(listener);
    ChannelOf<DebugEventType>().Remove(listener);
}

void InGameEvents::Trigger(GameEventType eventType) {
    ChannelOf<GameEventType>().Dispatch(eventType);
}
void InGameEvents::Trigger(InputEventType eventType) {
    ChannelOf<InputEventType>().Dispatch(eventType);
}
void InGameEvents::Trigger(SystemEventType eventType) {
    ChannelOf<SystemEventType>().Dispatch(eventType);
}
void InGameEvents::Trigger(AdsEventType eventType) {
    ChannelOf<AdsEventType>().Dispatch(eventType);
}
void InGameEvents::Trigger(DebugEventType eventType) {
    ChannelOf<DebugEventType>().Dispatch(eventType);
}

template <class E>
int InGameEvents::RaiseCount(E eventType) {
    return ChannelOf<E>().RaiseCount(eventType);
}

template <class E>
int InGameEvents::ListenerCount() {
    return ChannelOf<E>().ListenerCount();
}

void InGameEvents::Reset() {
    ChannelOf<GameEventType>().Reset();
    ChannelOf<InputEventType>().Reset();
    ChannelOf<SystemEventType>().Reset();
    ChannelOf<AdsEventType>().Reset();
    ChannelOf<DebugEventType>().Reset();
}

// The template bodies live in this source file, so other files can link only against the
// enumerations instantiated here.
#define CHOPPER_EVENT_CHANNEL(E)                 \
    template int InGameEvents::RaiseCount<E>(E); \
    template int InGameEvents::ListenerCount<E>();
CHOPPER_EVENT_CHANNEL(GameEventType)
CHOPPER_EVENT_CHANNEL(InputEventType)
CHOPPER_EVENT_CHANNEL(SystemEventType)
CHOPPER_EVENT_CHANNEL(AdsEventType)
CHOPPER_EVENT_CHANNEL(DebugEventType)
#undef CHOPPER_EVENT_CHANNEL

}  // namespace game
