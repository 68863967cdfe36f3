/*
 * Runs particle systems and trails in a real Runtime with fixed time steps, so that counts and
 * colours can be worked out by hand. Objects are created after the Runtime, components are
 * configured, and frames are then advanced to age what was emitted. Where the look matters, a
 * Camera with a white background renders to a Bitmap, and fading shows as a shift towards white.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

// Particle velocities serve as the fingerprint of a system's random numbers: equal seeds must give
// equal lists.
std::vector<Vector2> Velocities(const ParticleSystem& system) {
    std::vector<Vector2> out;
    for (const ParticleSystem::Particle& p : system.particles()) {
        out.push_back(p.velocity);
    }
    return out;
}

TEST(ParticleSystemTest, BurstRateAndLifetimeAndTheSameSeedRepeatsExactly) {
    Runtime runtime;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* first = a->AddComponent<ParticleSystem>();
    auto* second = b->AddComponent<ParticleSystem>();
    for (ParticleSystem* system : {first, second}) {
        system->SetBurstCount(12);
        system->SetRateOverTime(30.0f);
        system->SetDuration(0.5f);
        system->SetStartLifetime(0.4f);
        system->SetSeed(7);
    }
    EXPECT_FALSE(first->isPlaying());
    first->Play();
    second->Play();
    EXPECT_EQ(first->particleCount(), 12);
    runtime.RunFrames(6, 0.05);  // 0.3 s: the burst lives on, 9 more were emitted
    // The burst of 12 plus 30 per second * 0.3 s = 9 makes 21, and no particle has yet reached its
    // lifetime of 0.4 s.
    EXPECT_EQ(first->particleCount(), 21);
    EXPECT_EQ(Velocities(*first), Velocities(*second));
    // Now 0.9 s have passed in all, which is 0.5 s of emission plus the 0.4 s that a particle
    // emitted at its very end still lives.
    runtime.RunFrames(12, 0.05);  // past the duration (0.5 s) and the last one's life (0.4 s)
    EXPECT_FALSE(first->isEmitting());
    EXPECT_EQ(first->particleCount(), 0);
    EXPECT_FALSE(first->isPlaying());

    // Another seed scatters differently; Stop ends emission but lets particles live.
    second->SetSeed(8);
    first->Play();
    second->Play();
    EXPECT_NE(Velocities(*first), Velocities(*second));
    first->Stop();
    runtime.RunFrames(2, 0.05);
    // The particles are only 0.1 s old, so the burst is still complete, while a system that kept
    // emitting would have added about 3 more. Stop(true) below also removes the living ones.
    EXPECT_EQ(first->particleCount(), 12);
    first->Stop(true);
    EXPECT_EQ(first->particleCount(), 0);
}

TEST(ParticleSystemTest, ParticlesAreDrawnInTheStartColour) {
    Runtime runtime;
    RegisterRenderComponents(runtime.registry());
    GameObject* holder = GameObject::Create("Camera");
    auto* camera = holder->AddComponent<Camera>();
    camera->SetBackgroundColor(Color::White());
    auto* system = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    // Without speed the particle stays at the origin, which is the middle of the 160 x 100
    // picture, pixel (80, 50).
    system->SetStartSpeed(0.0f);
    system->SetStartSize(1.0f);
    system->SetStartColor({1, 0, 0, 1});
    system->SetBurstCount(1);
    system->Play();
    Bitmap shot = camera->RenderToBitmap(160, 100);
    EXPECT_PIXEL(shot, 80, 50, (Color32{255, 0, 0, 255}), 0);
    // Half way through their life they have faded half way.
    runtime.RunFrames(1, 0.5);
    shot = camera->RenderToBitmap(160, 100);
    // Red at half opacity over white keeps red at 255 and leaves about half of the white, 127, in
    // green and blue.
    EXPECT_PIXEL(shot, 80, 50, (Color32{255, 127, 127, 255}), 3);
}

TEST(TrailRendererTest, FollowsTheObjectAndForgetsOldPoints) {
    Runtime runtime;
    RegisterRenderComponents(runtime.registry());
    GameObject* holder = GameObject::Create("Camera");
    auto* camera = holder->AddComponent<Camera>();
    camera->SetBackgroundColor(Color::White());
    GameObject* mover = GameObject::Create("Mover");
    auto* trail = mover->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    trail->style().startWidth = 0.5f;
    trail->style().endWidth = 0.5f;
    trail->style().startColor = {0, 0, 1, 1};
    trail->style().endColor = {0, 0, 1, 0};
    // Nine steps of 0.1 s move the object from x = -4 to 0, half a unit at a time.
    for (int i = 0; i <= 8; ++i) {
        mover->transform()->SetPosition({-4.0f + static_cast<float>(i) * 0.5f, 0.0f, 0.0f});
        runtime.Step(0.1);
    }
    // Points older than half a second are gone: the trail reaches back to x = -2 or so.
    EXPECT_EQ(trail->pointCount(), 6);
    // The camera's pixel size must match the picture, because WorldToScreenPoint below supplies
    // the coordinates used to read its pixels.
    camera->SetPixelSize(320, 200);
    const Bitmap shot = camera->RenderToBitmap(320, 200);
    const auto at = [&](float x) {
        const Vector3 s = camera->WorldToScreenPoint({x, 0.0f, 0.0f});
        return shot.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    // The trail is pure blue, so any red comes from the white background showing through: low near
    // the object, higher where the trail has faded.
    const Color32 head = at(-0.1f);
    const Color32 middle = at(-1.25f);
    EXPECT_LT(head.r, 40) << test::Describe(head);
    EXPECT_GT(middle.r, head.r + 60) << "fading: " << test::Describe(middle);
    // The object passed here about 0.7 s ago, longer than the trail's 0.5 s, so the background is
    // untouched.
    EXPECT_EQ(at(-3.5f), (Color32{255, 255, 255, 255}));

    // Off: no new points, the old ones age out.
    trail->SetEmitting(false);
    // One second in all, twice the trail's time, so even the newest point expires.
    runtime.RunFrames(10, 0.1);
    EXPECT_EQ(trail->pointCount(), 0);
}

}  // namespace
}  // namespace engine
