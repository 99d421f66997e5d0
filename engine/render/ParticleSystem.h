#pragma once
// A particle emitter: particles leave a shape at a random speed, live a random lifetime,
// fall with scaled gravity, and change size and colour over their life. Emission is a
// rate per second plus bursts at given times of each cycle of `_duration` seconds; a
// system that does not loop stops emitting after one cycle. Particles move in world space
// (they stay where they were emitted) or in the object's local space (they move with it).
// Simulated in scaled time. Its random draws are its own, so effects never change the
// game's random sequence.

#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

namespace engine {

enum class ParticleSpace { Local, World };
enum class ParticleShape { Sphere, Hemisphere, Cone, Point };

template <>
struct EnumNames<ParticleSpace> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"Local", "World"};
        return names;
    }
};
template <>
struct EnumNames<ParticleShape> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"Sphere", "Hemisphere", "Cone", "Point"};
        return names;
    }
};

struct ParticleBurst {
    float _time = 0.0f;  // seconds into the cycle
    int32_t _count = 10;
    void VisitFields(FieldVisitor& v) {
        Field(v, "_time", _time);
        Field(v, "_count", _count);
    }
};

struct Particle {
    Vector3 position{0.0f};  // in the simulation space
    Vector3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color{1.0f};
};

class ParticleSystem final : public Component {
public:
    CHOPPER_COMPONENT(ParticleSystem)
    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Play();                    // starts a new cycle (and emission) unless already playing
    void Stop(bool clear = false);  // stops emitting; live particles run out unless cleared
    void Clear();
    void Emit(int count);
    void Simulate(float seconds);  // advances by hand, as a frame would
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _playing && (_looping || _cycleTime < _duration); }
    bool IsAlive() const { return IsEmitting() || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }
    Vector3 WorldPosition(const Particle& particle) const;
    float SizeAt(const Particle& particle) const;   // with size over life
    Color ColorAt(const Particle& particle) const;  // with colour over life

    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    bool Looping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }
    bool PlayOnAwake() const { return _playOnAwake; }
    float RateOverTime() const { return _rateOverTime; }
    void SetRateOverTime(float rate) { _rateOverTime = rate; }
    std::vector<ParticleBurst>& Bursts() { return _bursts; }
    void SetStartLifetime(float min, float max) { _startLifetime = {min, max}; }
    void SetStartSpeed(float min, float max) { _startSpeed = {min, max}; }
    void SetStartSize(float min, float max) { _startSize = {min, max}; }
    void SetStartColor(const Color& color) { _startColor = color; }
    void SetGravityModifier(float modifier) { _gravityModifier = modifier; }
    ParticleSpace SimulationSpace() const { return _simulationSpace; }
    void SetSimulationSpace(ParticleSpace space) { _simulationSpace = space; }
    void SetShape(ParticleShape shape, float radius, float angle = 25.0f);
    void SetSizeOverLifetime(float start, float end) { _sizeOverLifetime = {start, end}; }
    void SetColorOverLifetime(const Color& start, const Color& end);
    int MaxParticles() const { return _maxParticles; }
    void SetMaxParticles(int count) { _maxParticles = count; }
    engine::Material* SharedMaterial() const { return _material.Get(); }  // null: soft round dots
    void SetSharedMaterial(engine::Material* material) { _material.Reset(material); }

private:
    void EmitOne();
    float Draw(const Vector2& range);
    void Step(float seconds);

    float _duration = 5.0f;
    bool _looping = true;
    bool _playOnAwake = true;
    Vector2 _startLifetime{5.0f, 5.0f};  // min, max
    Vector2 _startSpeed{5.0f, 5.0f};
    Vector2 _startSize{1.0f, 1.0f};
    Color _startColor{1.0f};
    float _gravityModifier = 0.0f;
    ParticleSpace _simulationSpace = ParticleSpace::Local;
    int32_t _maxParticles = 1000;
    float _rateOverTime = 10.0f;
    std::vector<ParticleBurst> _bursts;
    ParticleShape _shape = ParticleShape::Cone;
    float _shapeRadius = 1.0f;
    float _shapeAngle = 25.0f;              // cone half-angle, degrees
    Vector2 _sizeOverLifetime{1.0f, 1.0f};  // multipliers at birth and death
    Color _colorOverLifetimeStart{1.0f};
    Color _colorOverLifetimeEnd{1.0f};
    int32_t _randomSeed = 1;
    Handle<engine::Material> _material;

    std::vector<Particle> _particles;
    std::minstd_rand _random;
    bool _playing = false;
    float _cycleTime = 0.0f;
    float _emitCarry = 0.0f;  // part of a particle owed by the rate
    size_t _nextBurst = 0;    // first burst of this cycle not yet fired
};

}  // namespace engine
