/*
 * Emits, moves and ages particles, and works out their position, size and colour at a given age.
 * Update, Simulate and Play all go through Step, which first advances the live particles and then,
 * while the system plays, emits from the bursts and the rate; EmitOne makes each new particle. The
 * cycle time, next burst and emission carry last from step to step until Play resets them.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/services/QualitySettings.h"

namespace engine {

namespace {
constexpr float GRAVITY = -9.81f;
}

void ParticleSystem::VisitFields(FieldVisitor& v) {
    Field(v, "_duration", _duration, {0.001, 3600});
    Field(v, "_looping", _looping);
    Field(v, "_playOnAwake", _playOnAwake);
    Field(v, "_startLifetime", _startLifetime, {0, 3600});
    Field(v, "_startSpeed", _startSpeed);
    Field(v, "_startSize", _startSize);
    Field(v, "_startColor", _startColor);
    Field(v, "_gravityModifier", _gravityModifier);
    Field(v, "_simulationSpace", _simulationSpace);
    Field(v, "_maxParticles", _maxParticles, {0, 100000});
    Field(v, "_rateOverTime", _rateOverTime, {0, 100000});
    Field(v, "_bursts", _bursts);
    Field(v, "_shape", _shape);
    Field(v, "_shapeRadius", _shapeRadius);
    Field(v, "_shapeAngle", _shapeAngle);
    Field(v, "_sizeOverLifetime", _sizeOverLifetime);
    Field(v, "_colorOverLifetimeStart", _colorOverLifetimeStart);
    Field(v, "_colorOverLifetimeEnd", _colorOverLifetimeEnd);
    Field(v, "_randomSeed", _randomSeed);
    Field(v, "_material", _material);
}

void ParticleSystem::Awake() {
    // Seeds below 1 become 1. The same seed gives the same sequence of draws.
    _random.seed(static_cast<uint32_t>(std::max(_randomSeed, 1)));
}

void ParticleSystem::OnEnable() {
    if (_playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (_playing) return;
    _playing = true;
    _cycleTime = 0.0f;
    _emitCarry = 0.0f;
    _nextBurst = 0;
    // Step walks the bursts with one index and stops at the first that is not yet due, so they
    // must be in time order.
    std::sort(_bursts.begin(), _bursts.end(),
              [](const ParticleBurst& a, const ParticleBurst& b) { return a._time < b._time; });
    // Bursts at the very start fire with the call, so a one-shot effect shows this frame.
    Step(0.0f);
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    _particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::Simulate(float seconds) {
    Step(seconds);
}

void ParticleSystem::Update() {
    Step(engine::Time::DeltaTime());
}

void ParticleSystem::SetShape(ParticleShape shape, float radius, float angle) {
    _shape = shape;
    _shapeRadius = radius;
    _shapeAngle = angle;
}

void ParticleSystem::SetColorOverLifetime(const Color& start, const Color& end) {
    _colorOverLifetimeStart = start;
    _colorOverLifetimeEnd = end;
}

float ParticleSystem::Draw(const Vector2& range) {
    const float t = std::uniform_real_distribution<float>(0.0f, 1.0f)(_random);
    return range.x + (range.y - range.x) * t;
}

void ParticleSystem::EmitOne() {
    // Particles over the limit are dropped, not owed for later.
    if (static_cast<int>(_particles.size()) >= _maxParticles) return;
    // A random unit direction, shaped: a cone opens around local +Y.
    Vector3 direction;
    // Points of the cube outside the unit ball are drawn again, since normalizing them would
    // favour the corners. Tiny vectors are drawn again because they have no dependable direction.
    do {
        direction = Vector3(Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1}));
    } while (glm::dot(direction, direction) > 1.0f || glm::dot(direction, direction) < 1e-6f);
    direction = glm::normalize(direction);
    Vector3 offset(0.0f);
    switch (_shape) {
        case ParticleShape::Sphere:
            offset = direction * _shapeRadius * Draw({0, 1});
            break;
        case ParticleShape::Hemisphere:
            direction.y = std::abs(direction.y);
            offset = direction * _shapeRadius * Draw({0, 1});
            break;
        case ParticleShape::Cone: {
            const float angle = Draw({0.0f, 6.2831853f});
            // The spread is the tangent of the tilt from +Y. At 25 degrees the tangent is about
            // 0.466, so a draw of 0.25 halves it to 0.233, a tilt of about 13 degrees. The clamp
            // stays short of 90 degrees, where the tangent has no limit.
            const float spread =
                std::tan(std::clamp(_shapeAngle, 0.0f, 89.0f) * DEG_TO_RAD) * std::sqrt(Draw({0, 1}));
            const Vector2 disc(std::cos(angle), std::sin(angle));
            // The square root covers the disc evenly instead of crowding its centre. Sharing the
            // angle with the direction makes particles lean outwards from where they start.
            offset = Vector3(disc.x, 0.0f, disc.y) * _shapeRadius * std::sqrt(Draw({0, 1}));
            direction = glm::normalize(Vector3(disc.x * spread, 1.0f, disc.y * spread));
            break;
        }
        case ParticleShape::Point:
            break;
    }
    Particle particle;
    particle.position = offset;
    particle.velocity = direction * Draw(_startSpeed);
    if (_simulationSpace == ParticleSpace::World) {
        const Transform& transform = GetTransform();
        particle.position = transform.TransformPoint(offset);
        particle.velocity = transform.TransformDirection(particle.velocity);
    }
    // SizeAt and ColorAt divide by the lifetime, so it must stay above zero.
    particle.lifetime = std::max(Draw(_startLifetime), 1e-3f);
    particle.size = Draw(_startSize);
    particle.color = _startColor;
    _particles.push_back(particle);
}

void ParticleSystem::Step(float seconds) {
    // Age and move the live particles; gravity pulls down in world space.
    Vector3 gravity(0.0f, GRAVITY * _gravityModifier, 0.0f);
    // Local particles keep their velocity in the object's space, so the world's pull is turned
    // into that space.
    if (_simulationSpace == ParticleSpace::Local) gravity = GetTransform().InverseTransformDirection(gravity);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Ageing comes before this return, so particles still run out after Stop.
    if (!_playing) return;

    // Lower quality levels emit a share of every burst and of the rate: fewer sparks to
    // draw, the same effects.
    const QualityLevel* quality = QualitySettings::Applied();
    const float share = quality != nullptr ? std::clamp(quality->particleShare, 0.0f, 1.0f) : 1.0f;
    float remaining = seconds;
    // A step is cut where the cycle ends. With a looping 5 s cycle at 4.9 s, a 0.3 s step runs a
    // slice of 0.1 s, wraps to 0 and runs the other 0.2 s. The test comes last so that Play's step
    // of zero seconds still fires the bursts at time 0.
    do {
        if (!_looping && _cycleTime >= _duration) break;
        const float cycleEnd = _duration - _cycleTime;
        const float slice = std::min(remaining, std::max(cycleEnd, 0.0f));
        const float sliceEnd = _cycleTime + slice;
        while (_nextBurst < _bursts.size() && _bursts[_nextBurst]._time <= sliceEnd) {
            const int burst = _bursts[_nextBurst]._count;
            // At a share of 0.25 a burst of 10 rounds from 2.5 to 3, while a burst of 1 would
            // round to 0 and is held at 1, so no burst vanishes at low quality.
            Emit(burst > 0 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(burst) * share)))
                           : 0);
            ++_nextBurst;
        }
        // Whole particles are emitted and the fraction is carried over. At 10 per second and a
        // full share, steps of 1/60 s add about 0.167 each, so one particle leaves roughly every
        // sixth step.
        _emitCarry += _rateOverTime * share * slice;
        const int count = static_cast<int>(_emitCarry);
        _emitCarry -= static_cast<float>(count);
        Emit(count);
        _cycleTime = sliceEnd;
        remaining -= slice;
        if (_cycleTime >= _duration && _looping && _duration > 0.0f) {
            _cycleTime = 0.0f;
            _nextBurst = 0;
        }
    } while (remaining > 1e-6f && _duration > 0.0f);
    // A system that does not loop counts as playing until its last particle is gone, and Play does
    // nothing before then.
    if (!_looping && _cycleTime >= _duration && _particles.empty()) _playing = false;
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return _simulationSpace == ParticleSpace::World ? particle.position
                                                    : GetTransform().TransformPoint(particle.position);
}

float ParticleSystem::SizeAt(const Particle& particle) const {
    const float t = Clamp01(particle.age / particle.lifetime);
    return particle.size * (_sizeOverLifetime.x + (_sizeOverLifetime.y - _sizeOverLifetime.x) * t);
}

Color ParticleSystem::ColorAt(const Particle& particle) const {
    const float t = Clamp01(particle.age / particle.lifetime);
    return particle.color * (_colorOverLifetimeStart + (_colorOverLifetimeEnd - _colorOverLifetimeStart) * t);
}

}  // namespace engine
