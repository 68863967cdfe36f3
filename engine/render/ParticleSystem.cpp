/*
 * Runs a particle emitter over one flat list of particles. Play resets the clock and the random
 * generator and sends the burst; Update hands the frame time to Simulate, which moves, retires and
 * then emits; Draw turns whatever is alive into sprites or one batch of fans. Bursts and steady
 * emission both go through Emit, the one place that adds particles and holds the cap. Changes to
 * the list are reported through FrameChanges.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/FieldBinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderResources.h"

namespace engine {

void ParticleSystem::Awake() {
    if (_playOnAwake) {
        Play();
    }
}

void ParticleSystem::Play() {
    _random.seed(_seed);
    _playing = true;
    _emitting = true;
    _elapsed = 0.0f;
    _pendingEmission = 0.0f;
    // Particles still alive from an earlier run are kept, so they take up room under the cap that
    // this burst could have used.
    Emit(_burstCount);
}

void ParticleSystem::Stop(bool clear) {
    _emitting = false;
    if (clear) {
        _particles.clear();
        FrameChanges::Mark();
    }
    // With particles still alive this stays true until Simulate has retired the last of them.
    _playing = !_particles.empty();
}

void ParticleSystem::Emit(int count) {
    // Leaving here on a zero count also means that a step which emits nothing does not mark the
    // frame as changed.
    if (gameObject() == nullptr || count <= 0) {
        return;
    }
    FrameChanges::Mark();
    const Vector2 origin = transform()->position().XY();
    // The object's up, turned by its z rotation.
    const Vector3 up3 = transform()->TransformDirection({0.0f, 1.0f, 0.0f});
    const float upAngle = std::atan2(up3.y, up3.x);
    const float spread =
        std::clamp(_spreadDegrees, 0.0f, 360.0f) * std::numbers::pi_v<float> / 180.0f;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // What does not fit under the cap is dropped, not owed to a later step.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _maxParticles; ++i) {
        // Centred on up: with a 90 degree spread, a draw of 0.75 gives (0.75 - 0.5) * 90, or 22.5
        // degrees anticlockwise of up. Each particle takes its angle draw before its speed draw;
        // swapping them changes every seeded run.
        const float angle = upAngle + (unit(_random) - 0.5f) * spread;
        // Speeds vary a little so a burst does not fly as a perfect ring.
        const float speed = _startSpeed * (0.6f + 0.4f * unit(_random));
        _particles.push_back(
            {origin, Vector2{std::cos(angle), std::sin(angle)} * speed, 0.0f, _startLifetime});
    }
}

void ParticleSystem::Simulate(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0.0f)) {
        return;
    }
    // Live particles move and age every step.
    if (!_particles.empty()) {
        FrameChanges::Mark();
    }
    for (Particle& p : _particles) {
        p.age += seconds;
        // Velocity changes before position, so gravity already counts in the same step: from rest,
        // gravity 10 over 0.1 s gives -1 and a move of -0.1.
        p.velocity.y -= _gravity * seconds;
        p.position += p.velocity * seconds;
    }
    // Done before emission, so the dead free their places under the cap and new particles start at
    // age 0, unmoved until the next step.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (_emitting) {
        _elapsed += seconds;
        _pendingEmission += _rateOverTime * seconds;
        // The fraction is carried over: at 25 a second and steps of 0.1 s, the first step has 2.5
        // pending, sends 2 and keeps 0.5; the next has 3 and sends 3.
        const int whole = static_cast<int>(_pendingEmission);
        _pendingEmission -= static_cast<float>(whole);
        Emit(whole);
        if (_elapsed >= _duration) {
            if (_looping) {
                // Keeps the overshoot so cycles do not drift: 2.1 s into a 2 s duration becomes
                // 0.1. The lower bound keeps a zero duration from making fmod return NaN.
                _elapsed = std::fmod(_elapsed, std::max(_duration, 1e-3f));
                Emit(_burstCount);
            } else {
                _emitting = false;
            }
        }
    }
    _playing = _emitting || !_particles.empty();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Draw(Painter& painter) {
    if (_particles.empty()) {
        return;
    }
    const SpritePtr sprite = RenderResources::Get().Resolve(_sprite);
    _geometry.Clear();
    const float half = _startSize * 0.5f;
    for (const Particle& p : _particles) {
        Color c = _startColor;
        if (_fadeOut && p.lifetime > 0.0f) {
            c.a *= std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f);
        }
        if (sprite) {
            // Each axis is scaled on its own: a sprite of size 2 by 4 with _startSize 1 gets
            // factors 0.5 and 0.25 and comes out square.
            painter.DrawSprite(*sprite,
                               Affine2{_startSize / sprite->Size().x, 0, 0,
                                       _startSize / sprite->Size().y, p.position.x, p.position.y},
                               c, false, false);
            continue;
        }
        // A round dot as an eight-sided fan.
        const int centre = _geometry.AddVertex(p.position, c, {});
        // Nine rim points for eight sides, the last repeating the first to close the circle. The
        // point just added is centre + k + 1, so each triangle joins the centre, the previous
        // point and the new one.
        for (int k = 0; k <= 8; ++k) {
            const float a = static_cast<float>(k) * std::numbers::pi_v<float> / 4.0f;
            _geometry.AddVertex(p.position + Vector2{std::cos(a), std::sin(a)} * half, c, {});
            if (k > 0) {
                _geometry.AddTriangle(centre, centre + k, centre + k + 1);
            }
        }
    }
    painter.DrawGeometry(_geometry, Affine2{}, Color::White());
}

void ParticleSystem::Bind(FieldBinder& binder) {
    Renderer::Bind(binder);
    binder.Field("playOnAwake", _playOnAwake);
    binder.Field("duration", _duration);
    binder.Field("looping", _looping);
    binder.Field("burstCount", _burstCount);
    binder.Field("rateOverTime", _rateOverTime);
    binder.Field("startLifetime", _startLifetime);
    binder.Field("startSpeed", _startSpeed);
    binder.Field("startSize", _startSize);
    binder.Field("startColor", _startColor);
    binder.Field("spreadDegrees", _spreadDegrees);
    binder.Field("gravity", _gravity);
    binder.Field("fadeOut", _fadeOut);
    binder.Field("maxParticles", _maxParticles);
    // Bound as an int; the cast back restores the same 32 bits, so a seed of 4294967295 passes
    // through as -1 unchanged.
    int seed = static_cast<int>(_seed);
    binder.Field("seed", seed);
    _seed = static_cast<std::uint32_t>(seed);
    binder.Field("sprite", _sprite);
    // Loaded values skip the setters, so their lower limits for burst and rate are applied again
    // here.
    if (binder.IsReading()) {
        _burstCount = std::max(_burstCount, 0);
        _rateOverTime = std::max(_rateOverTime, 0.0f);
        _maxParticles = std::clamp(_maxParticles, 0, 100000);
    }
}

}  // namespace engine
