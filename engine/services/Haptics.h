#pragma once
// Haptic feedback: light, medium, heavy and success impacts behind one global switch, and
// a one-shot device vibration. A controller rumbles where one is connected (windowed runs);
// every request is also kept in a record that tests read.

#include <vector>

#include "engine/core/EngineSystem.h"

struct _SDL_GameController;

namespace engine {

enum class HapticKind { Light, Medium, Heavy, Success, Vibration };

class Haptics final : public IEngineSystem {
public:
    explicit Haptics(bool useDevices);  // false in headless runs: record only
    ~Haptics() override;

    static void SetEnabled(bool enabled);  // the global switch; on by default
    static bool IsEnabled();
    static void LightImpact() { Current().Play(HapticKind::Light); }
    static void MediumImpact() { Current().Play(HapticKind::Medium); }
    static void HeavyImpact() { Current().Play(HapticKind::Heavy); }
    static void SuccessImpact() { Current().Play(HapticKind::Success); }
    static void Vibrate();  // one-shot device vibration; not behind the switch

    static const std::vector<HapticKind>& Played();  // what was played, in order
    static void ClearPlayed();

private:
    static Haptics& Current();
    void Play(HapticKind kind);
    void Rumble(HapticKind kind);

    bool _useDevices;
    bool _enabled = true;
    bool _triedDevices = false;
    _SDL_GameController* _controller = nullptr;
    std::vector<HapticKind> _played;
};

}  // namespace engine
