#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/SpriteRef.h"
#include "engine/core/Vector2.h"
#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {

// A small emitter: Play sends a burst and then `rateOverTime` particles a second for
// `duration` seconds (again and again when looping); each flies off at `startSpeed` in a
// direction within `spreadDegrees` around the object's up, falls by `gravity`, fades from
// `startColor` to transparent when `fadeOut`, and dies after `startLifetime` seconds of
// scaled time. Particles live in world space: moving the emitter leaves them where they are.
//
// Each Play starts the random generator again from `seed`, so a run repeats exactly.
// Template fields: "playOnAwake", "duration", "looping", "burstCount", "rateOverTime",
// "startLifetime", "startSpeed", "startSize", "startColor", "spreadDegrees", "gravity",
// "fadeOut", "maxParticles", "seed", "sprite" and the renderer's.
class ParticleSystem final : public Renderer {
public:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    void Play();
    // Stops emitting; living particles finish their lives unless cleared too.
    void Stop(bool clear = false);
    void Clear() {
        _particles.clear();
        FrameChanges::Mark();
    }
    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _emitting; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }
    // Advances the simulation by this many seconds (what Update does with the frame time).
    void Simulate(float seconds);

    Color startColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    int burstCount() const { return _burstCount; }
    void SetBurstCount(int count) { _burstCount = count < 0 ? 0 : count; }
    float rateOverTime() const { return _rateOverTime; }
    void SetRateOverTime(float rate) { _rateOverTime = rate > 0.0f ? rate : 0.0f; }
    float startLifetime() const { return _startLifetime; }
    void SetStartLifetime(float seconds) { _startLifetime = seconds > 0.0f ? seconds : 0.0f; }
    void SetStartSpeed(float speed) { _startSpeed = speed; }
    void SetStartSize(float size) { _startSize = size > 0.0f ? size : 0.0f; }
    void SetDuration(float seconds) { _duration = seconds > 0.0f ? seconds : 0.0f; }
    void SetLooping(bool looping) { _looping = looping; }
    void SetSeed(std::uint32_t seed) { _seed = seed; }

    void Awake() override;
    void Update() override;
    void Draw(Painter& painter) override;
    void Bind(FieldBinder& binder) override;

private:
    void Emit(int count);

    bool _playOnAwake = false;
    float _duration = 1.0f;
    bool _looping = false;
    int _burstCount = 10;
    float _rateOverTime = 0.0f;
    float _startLifetime = 1.0f;
    float _startSpeed = 2.0f;
    float _startSize = 0.2f;
    Color _startColor = Color::White();
    float _spreadDegrees = 360.0f;
    float _gravity = 0.0f;
    bool _fadeOut = true;
    int _maxParticles = 500;
    std::uint32_t _seed = 1;
    SpriteRef _sprite;

    bool _playing = false;
    bool _emitting = false;
    float _elapsed = 0.0f;
    float _pendingEmission = 0.0f;
    std::mt19937 _random;
    std::vector<Particle> _particles;
    Geometry _geometry;
};

}  // namespace engine
