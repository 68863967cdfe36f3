/*
 * Measures what one frame costs, once with nothing but a camera and once with a crowded scene of
 * sprites, strokes, fills and labels. Both benchmarks go through the same steps: make a runtime,
 * register the render components, add the objects, attach a headless frontend and run three
 * untimed frames. The busy one first times empty frames of its own, so that it can also report its
 * cost as a multiple of an empty frame.
 */
#include <time.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/HeadlessFrontend.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 800;

engine::RuntimeSettings Settings() {
    engine::RuntimeSettings settings;
    settings.resourcesRoot = std::string(ZEFO_SOURCE_DIR) + "/bench/engine/data";
    return settings;
}

engine::Camera* AddCamera() {
    engine::GameObject* holder = engine::GameObject::Create("Main Camera");
    holder->SetTag("MainCamera");
    auto* camera = holder->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5.4f);  // 10.8 x 17.28 world units at 16:10
    camera->SetBackgroundColor({0.95f, 0.95f, 0.92f, 1.0f});
    return camera;
}

// A busy play scene: tiles, a drawing of round-jointed strokes, fills and labels.
void BuildBusyScene(engine::Runtime& runtime) {
    // The layer names set on the renderers below are taken from this list.
    runtime.activeScene().SetSortingLayers({"Background", "Tiles", "Carpet", "Panels", "Default"});
    // The fixed seed gives the same scene on each run. All the shapes draw from this one
    // generator, so an added or removed draw changes everything placed after it.
    std::mt19937 random(42);
    // Positions stay within the camera's half width of 8.64 and half height of 5.4, so the centre
    // of each object is in view.
    std::uniform_real_distribution<float> x(-8.6f, 8.6f);
    std::uniform_real_distribution<float> y(-5.4f, 5.4f);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);

    // 1,000 sprites about one world unit big.
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* tile = engine::GameObject::Create("Tile");
        tile->transform()->SetPosition({x(random), y(random), 0.0f});
        const float size = 0.9f + 0.2f * unit(random);
        tile->transform()->SetLocalScale({size, size, 1.0f});
        auto* sprite = tile->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite(engine::SpriteRef{"Sprites/Tile", "tile"});
        sprite->SetSortingLayerName("Tiles");
        // Every fourth tile is tinted, 250 in all, and every seventh is flipped, so the sprites
        // are not all drawn alike.
        if (i % 4 == 0) {
            sprite->SetColor({1.0f, 0.8f, 0.8f, 1.0f});
        }
        sprite->SetFlipX(i % 7 == 0);
    }
    // 500 segments, each its own renderer as a robot stroke draws them, 0.2 to 2 wide.
    for (int i = 0; i < 500; ++i) {
        engine::GameObject* segment = engine::GameObject::Create("Segment");
        auto* line = segment->AddComponent<engine::LineRenderer>();
        const float sx = x(random);
        const float sy = y(random);
        // Eight directions 45 degrees apart; i = 3 gives 135 degrees. The cosine and sine below
        // make each segment one unit long.
        const float angle = static_cast<float>(i % 8) * std::numbers::pi_v<float> / 4.0f;
        line->SetPositions({{sx, sy, 0.0f}, {sx + std::cos(angle), sy + std::sin(angle), 0.0f}});
        // Ten widths in even steps: i % 10 = 0 gives 0.2, 5 gives 1.2 and 9 gives 2.
        const float width = 0.2f + 1.8f * static_cast<float>(i % 10) / 9.0f;
        line->SetStartWidth(width);
        line->SetEndWidth(width);
        const engine::Color color{unit(random), unit(random), unit(random), 1.0f};
        line->SetStartColor(color);
        line->SetEndColor(color);
        line->SetNumCornerVertices(12);
        line->SetNumCapVertices(12);
        line->SetSortingLayerName("Carpet");
        // Each segment has an order of its own, 0 to 499, while the fills share the layer at -1
        // and so sort apart from all the strokes.
        line->SetSortingOrder(i);
    }
    // 50 filled shapes of one colour each, as the fill command makes them.
    for (int i = 0; i < 50; ++i) {
        engine::GameObject* fill = engine::GameObject::Create("Fill");
        fill->transform()->SetPosition({x(random), y(random), 0.0f});
        auto* filter = fill->AddComponent<engine::MeshFilter>();
        auto* renderer = fill->AddComponent<engine::MeshRenderer>();
        // Vertex 0 is the centre of a triangle fan; the rim points follow it from index 1.
        std::vector<engine::Vector3> vertices{{0, 0, 0}};
        std::vector<int> triangles;
        // The radius alternates between 1.2 and 0.7, which makes a star with seven tips. Step 14
        // lands on the point of step 0 again, a full turn later, and so closes the rim.
        for (int k = 0; k <= 14; ++k) {
            const float a = static_cast<float>(k) * 2.0f * std::numbers::pi_v<float> / 14.0f;
            const float r = k % 2 == 0 ? 1.2f : 0.7f;
            vertices.push_back({r * std::cos(a), r * std::sin(a), 0.0f});
            if (k > 0) {
                // Rim point k sits at index k + 1, so this joins the centre to points k - 1 and k.
                // At k = 1 it is {0, 1, 2}; at k = 14 it is {0, 14, 15}, the last of the 16
                // vertices.
                triangles.insert(triangles.end(), {0, k, k + 1});
            }
        }
        const engine::Color color{unit(random), unit(random), unit(random), 1.0f};
        filter->mesh()->SetVertices(vertices);
        // One colour for each vertex, so this list must be as long as the vertex list.
        filter->mesh()->SetColors(std::vector<engine::Color>(vertices.size(), color));
        filter->mesh()->SetTriangles(triangles);
        renderer->SetSortingLayerName("Carpet");
        renderer->SetSortingOrder(-1);
    }
    // 40 text labels.
    for (int i = 0; i < 40; ++i) {
        engine::GameObject* label = engine::GameObject::Create("Label");
        label->transform()->SetPosition({x(random), y(random), 0.0f});
        auto* text = label->AddComponent<engine::TextRenderer>();
        // The number makes each of the 40 texts different, so no two labels show the same string.
        text->SetText("Úloha " + std::to_string(i + 1));
        text->SetFontSize(0.4f);
        text->SetColor({0.1f, 0.1f, 0.2f, 1.0f});
        text->SetSortingLayerName("Panels");
    }
}

// Processor time of the calling thread alone, in milliseconds: 2 s and 500,000,000 ns give 2500.
// Only the difference of two readings on the same thread means anything.
double ThreadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Milliseconds per frame over `frames` frames.
double TimeFrames(engine::Runtime& runtime, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        runtime.Step();
    }
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    return spent.count() / frames;
}

// Clear and present: the cost of a frame with nothing in it.
void frame_empty(benchmark::State& state) {
    engine::Runtime runtime(Settings());
    engine::RegisterRenderComponents(runtime.registry());
    AddCamera();
    engine::HeadlessFrontend frontend(runtime, WIDTH, HEIGHT);
    frontend.RenderEveryFrame(true);
    // Keeps the work of the first frames out of the timing.
    runtime.RunFrames(3);
    for (auto _ : state) {
        runtime.Step();
    }
}

void frame_busy(benchmark::State& state) {
    // Filled in by the block below, whose end destroys the empty runtime and its frontend before
    // the busy ones are made.
    double emptyMs = 0.0;
    {
        // The empty frame again, in this same run, for the ratio.
        engine::Runtime runtime(Settings());
        engine::RegisterRenderComponents(runtime.registry());
        AddCamera();
        engine::HeadlessFrontend frontend(runtime, WIDTH, HEIGHT);
        frontend.RenderEveryFrame(true);
        runtime.RunFrames(3);
        emptyMs = TimeFrames(runtime, 200);
    }
    engine::Runtime runtime(Settings());
    engine::RegisterRenderComponents(runtime.registry());
    AddCamera();
    BuildBusyScene(runtime);
    engine::HeadlessFrontend frontend(runtime, WIDTH, HEIGHT);
    frontend.RenderEveryFrame(true);
    // Sprites rasterised, lines tessellated and labels drawn once before timing.
    runtime.RunFrames(3);
    double busyMs = 0.0;
    double cpuMs = 0.0;
    int frames = 0;
    for (auto _ : state) {
        // The wall clock is read first here and last below, so its span encloses both readings of
        // the thread's clock.
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuMs();
        runtime.Step();
        cpuMs += ThreadCpuMs() - cpuStart;
        busyMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        ++frames;
    }
    // With 600 ms over 100 busy frames and an empty frame of 0.5 ms, this is 6 / 0.5 = 12.
    state.counters["frame_ratio"] = (busyMs / frames) / emptyMs;
    // The main thread's own time, apart from what the machine's load adds to the wall clock.
    state.counters["frame_busy_cpu:ms"] = cpuMs / frames;
}

}  // namespace

BENCHMARK(frame_empty)->Unit(benchmark::kMillisecond);
BENCHMARK(frame_busy)->Unit(benchmark::kMillisecond);
