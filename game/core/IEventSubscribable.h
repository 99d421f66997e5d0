#pragma once
// A listener of one event enumeration. A component may implement it for several
// enumerations; it then has one OnTriggerEvent per enumeration.

namespace game {

template <class E>
class IEventSubscribable {
public:
    virtual ~IEventSubscribable() = default;
    virtual void OnTriggerEvent(E eventType) = 0;
};

}  // namespace game
