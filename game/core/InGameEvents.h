#pragma once
// The game's event bus: one channel per event enumeration, no payload. A component that
// implements IEventSubscribable<E> calls Subscribe(this) when created and Dispose(this)
// when destroyed; Trigger calls every listener of the value's channel, synchronously, in
// registration order.
//
// Dispatch is depth-first: a listener that triggers inside its handler has that event
// delivered in full before the outer event reaches its remaining listeners. A dispatch
// walks the listeners registered when it began: one that subscribes during it is not
// called for that event, one disposed during it is skipped from then on. A listener that
// throws stops the dispatch and the failure reaches the caller of Trigger.

#include "engine/core/Component.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"

namespace game {

class InGameEvents {
public:
    // Appends the listener to each channel whose IEventSubscribable it implements, in the
    // order game, input, system, ads, debug; registering twice means being called twice.
    static void Subscribe(engine::Component* listener);
    // Removes every registration of the listener; nothing when it is not registered.
    static void Dispose(engine::Component* listener);

    static void Trigger(GameEventType eventType);
    static void Trigger(InputEventType eventType);
    static void Trigger(SystemEventType eventType);
    static void Trigger(AdsEventType eventType);
    static void Trigger(DebugEventType eventType);

    template <class E>
    static int RaiseCount(E eventType);  // times triggered since the process (or a test) began
    template <class E>
    static int ListenerCount();  // registrations on E's channel

    static void Reset();  // empties every channel and count; process reset only
};

}  // namespace game
