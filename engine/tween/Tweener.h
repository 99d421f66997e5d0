/*
 * Blends a start value into an end value and passes the result to a setter. Startup reads the
 * getter and settles both ends; Render relies on them and writes the eased blend for the fraction
 * it is given. A subclass can adjust the end in between, through PrepareEnd.
 */
#pragma once
// A tween of one value reached through a getter and a setter: numbers, integers (rounded),
// vectors and colours. Create it through Tweens::To.

#include <cmath>
#include <functional>

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

template <class T>
T Interpolate(const T& from, const T& to, float t) {
    // t is not clamped: from 10 to 20, a t of 1.1 gives 21.
    return from + (to - from) * t;
}

// Rounds where the general form would drop the fraction: 10 to 20 at 0.25 gives 13, not 12.
template <>
inline int Interpolate(const int& from, const int& to, float t) {
    return static_cast<int>(std::lround(static_cast<float>(from) + static_cast<float>(to - from) * t));
}

template <class T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Tweener(Getter getter, Setter setter, const T& end, float duration)
        : Tween(duration, Ease::OutQuad), _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    const T& StartValue() const { return _from; }
    const T& EndValue() const { return _to; }

protected:
    void Startup() override {
        _from = _getter();
        _to = IsRelative() ? _from + _end : _end;
        PrepareEnd(_from, _to);
    }
    void Render(float fraction) override { _setter(Interpolate(_from, _to, Evaluate(GetEase(), fraction))); }

    virtual void PrepareEnd(const T& from, T& to) { (void)from, (void)to; }

private:
    Getter _getter;
    Setter _setter;
    T _end;
    T _from{};
    T _to{};
};

}  // namespace engine
