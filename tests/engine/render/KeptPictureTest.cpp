/*
 * Checks that reusing part of an earlier frame gives the same pixels as drawing the whole frame
 * again. A session holds one camera and one lasting target, and after each change it renders there
 * and also draws all renderers into a new target in the order of a full walk. The two pictures
 * must match exactly. The scenario grows a drawing under a moving robot, then changes colours,
 * order, view and output size, on both an in-memory target and SDL's software renderer.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderResources.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/FullWalk.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

// SDL's software renderer into a surface, drawn through the backend a window uses.
class SoftwareWindow final : public RenderBackend {
public:
    SoftwareWindow(int width, int height) {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        // The order matters: the renderer draws into the surface, and the backend is built on the
        // renderer.
        _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        _renderer = SDL_CreateSoftwareRenderer(_surface);
        _backend = std::make_unique<SdlRenderBackend>(_renderer, SdlRenderBackend::Options{});
    }
    ~SoftwareWindow() override {
        // Released in reverse order of creation. The backend has to be reset by hand, because as a
        // member it would otherwise be destroyed after this body, when its renderer is already
        // gone.
        _backend.reset();
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }
    // A copy would hold the same raw SDL pointers and free them a second time.
    SoftwareWindow(const SoftwareWindow&) = delete;
    SoftwareWindow& operator=(const SoftwareWindow&) = delete;

    int Width() const override { return _backend->Width(); }
    int Height() const override { return _backend->Height(); }
    void Clear(Color32 color) override { _backend->Clear(color); }
    void DrawTriangles(const BitmapPtr& texture, std::span<const ScreenVertex> vertices,
                       std::span<const int> indices) override {
        _backend->DrawTriangles(texture, vertices, indices);
    }
    void DrawImage(const BitmapPtr& image, PixelRect destination, Color32 tint, bool flipX,
                   bool flipY) override {
        _backend->DrawImage(image, destination, tint, flipX, flipY);
    }
    Bitmap ReadPixels() override { return _backend->ReadPixels(); }
    void Present() override { _backend->Present(); }
    // Keeping and restarting are forwarded as well, so the camera meets the SDL backend's own
    // answers to both.
    std::uint64_t KeepPicture() override { return _backend->KeepPicture(); }
    bool StartFromKept(std::uint64_t kept) override { return _backend->StartFromKept(kept); }

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlRenderBackend> _backend;
};

using MakeTarget = std::function<std::unique_ptr<RenderBackend>(int, int)>;

int DifferentPixels(const Bitmap& x, const Bitmap& y) {
    if (x.Width() != y.Width() || x.Height() != y.Height()) {
        // Pictures of different sizes give -1, which also fails a comparison with 0.
        return -1;
    }
    int count = 0;
    for (int row = 0; row < x.Height(); ++row) {
        for (int column = 0; column < x.Width(); ++column) {
            count += x.GetPixel(column, row) == y.GetPixel(column, row) ? 0 : 1;
        }
    }
    return count;
}

// A paper with translucent round segments drawn one after another under a moving robot, as a
// play session has it: one camera keeps what did not change between frames into the same
// target; the test draws everything, in the order of a full walk, into a new one each frame.
class Session {
public:
    explicit Session(MakeTarget make) : runtime(test::RenderSettings()), _make(std::move(make)) {
        // Component types are registered before the first `AddComponent` below, and the layers are
        // set before anything is drawn.
        RegisterRenderComponents(runtime.registry());
        runtime.activeScene().SetSortingLayers(test::LAYERS);
        cached = GameObject::Create("Eye")->AddComponent<Camera>();
        cached->SetOrthographicSize(5.0f);
        cached->SetBackgroundColor({0.9f, 0.9f, 0.8f, 1.0f});
        // Paper, robot and segments are all translucent, so anything blended twice or left out
        // changes the pixels; opaque shapes would hide a second draw.
        paper = Sprite("Paper", nullptr, {0.0f, 0.0f, 1.0f}, {0.2f, 0.4f, 0.9f, 0.5f});
        drawing = GameObject::Create("Drawing");
        drawing->AddComponent<SortingGroup>()->SetSortingOrder(1);
        robot = Sprite("Robot", nullptr, {0.0f, 0.0f, 0.0f}, {1.0f, 0.2f, 0.1f, 0.8f});
        robot->SetSortingOrder(5);
        target = _make(160, 100);
    }

    SpriteRenderer* Sprite(const std::string& name, GameObject* parent, Vector3 at, Color tint) {
        GameObject* object = GameObject::Create(name, parent);
        object->transform()->SetLocalPosition(at);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(SpriteRef{"Sprites/Squares", "white"});
        renderer->SetColor(tint);
        return renderer;
    }

    // A segment from `from`, its end at `from` until moved.
    LineRenderer* Segment(Vector2 from) {
        auto* line = GameObject::Create("Segment", drawing)->AddComponent<LineRenderer>();
        // Points are relative to the parent, so moving the drawing later moves its segments
        // without touching their positions.
        line->SetUseWorldSpace(false);
        line->SetStartWidth(0.6f);
        line->SetEndWidth(0.6f);
        const Color color{0.1f, 0.6f, 0.2f, 0.5f};
        line->SetStartColor(color);
        line->SetEndColor(color);
        line->SetNumCornerVertices(12);
        line->SetNumCapVertices(12);
        // Both points exist from the start, since growing the segment later only sets the point at
        // index 1.
        line->SetPositions({{from.x, from.y, 0.0f}, {from.x, from.y, 0.0f}});
        return line;
    }

    // One frame both ways; the test fails where they differ.
    void Frame(const std::string& what) {
        // The step comes before either picture, so both show the same state of the scene.
        runtime.Step();
        cached->Render(*target);
        const Bitmap kept = target->ReadPixels();
        // A new backend has no earlier picture to start from, so the reference depends only on the
        // current scene. It takes the size of the current target, which lets the output be resized
        // between frames.
        std::unique_ptr<RenderBackend> fresh = _make(target->Width(), target->Height());
        fresh->Clear(Color32::From(cached->backgroundColor()));
        Painter painter(*fresh, cached->GetView(), RenderResources::Get().Text());
        for (Renderer* renderer : test::FullWalk().Order(runtime)) {
            renderer->Draw(painter);
        }
        // A failed assertion leaves only this method, so callers wrap it in
        // `ASSERT_NO_FATAL_FAILURE` to stop the test as well.
        ASSERT_EQ(DifferentPixels(kept, fresh->ReadPixels()), 0) << what;
    }

    // Declared first, so it exists before the constructor's body creates objects and outlives
    // `target` on destruction.
    Runtime runtime;
    Camera* cached = nullptr;
    SpriteRenderer* paper = nullptr;
    GameObject* drawing = nullptr;
    SpriteRenderer* robot = nullptr;
    std::unique_ptr<RenderBackend> target;

private:
    MakeTarget _make;
};

TEST(KeptPictureTest, AFrameStartedFromTheKeptPictureEqualsAFullDraw) {
    const std::vector<std::pair<std::string, MakeTarget>> targets{
        {"in memory, in bands",
         [](int w, int h) { return std::make_unique<OffscreenTarget>(w, h, 3); }},
        {"through a window's renderer",
         [](int w, int h) { return std::make_unique<SoftwareWindow>(w, h); }},
    };
    for (const auto& [name, make] : targets) {
        SCOPED_TRACE(name);
        Session session(make);
        // The robot walks a square again and again; each step a segment grows to its end.
        const Vector2 corners[] = {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};
        std::vector<LineRenderer*> segments;
        std::size_t keptMost = 0;
        // Twelve steps go round the square three times, so later segments lie over earlier ones
        // and their translucent overlaps depend on the order.
        for (int step = 0; step < 12; ++step) {
            const Vector2 from = corners[step % 4];
            const Vector2 to = corners[(step + 1) % 4];
            segments.push_back(session.Segment(from));
            for (int frame = 1; frame <= 3; ++frame) {
                // Frame 3 gives the fraction 1 and lands on the corner. In step 0 the end runs
                // through x = -0.67, 0.67 and 2 while y stays at -2.
                const Vector2 at = from + (to - from) * (float(frame) / 3.0f);
                segments.back()->SetPosition(1, {at.x, at.y, 0.0f});
                session.robot->transform()->SetPosition({at.x, at.y, 0.0f});
                ASSERT_NO_FATAL_FAILURE(session.Frame("step " + std::to_string(step)));
                keptMost = std::max(keptMost, session.cached->KeptCount());
            }
        }
        // Without this the test would pass even if nothing were reused, as a full redraw matches
        // too. In the last step the paper and eleven finished segments lie under the growing one,
        // so 10 leaves some slack.
        EXPECT_GE(keptMost, 10u)
            << "the paper and the finished segments come from the kept picture";

        // An undo, then a change under everything, then a clean.
        session.runtime.DestroyImmediate(segments.back()->gameObject());
        // The component went with its object, so its pointer must leave the list before the loops
        // and calls below use it.
        segments.pop_back();
        ASSERT_NO_FATAL_FAILURE(session.Frame("undo"));
        // The first segment lies beneath the others, so what is drawn above it has to be blended
        // again as well.
        segments.front()->SetStartColor({0.8f, 0.1f, 0.1f, 0.7f});
        ASSERT_NO_FATAL_FAILURE(session.Frame("first segment recoloured"));
        session.paper->SetColor({0.3f, 0.3f, 0.3f, 0.5f});
        ASSERT_NO_FATAL_FAILURE(session.Frame("paper recoloured"));
        // Segments placed by their parent move with it.
        session.drawing->transform()->SetLocalPosition({0.5f, 0.25f, 0.0f});
        ASSERT_NO_FATAL_FAILURE(session.Frame("drawing moved"));
        // 10 is above the robot's order of 5, so the drawing passes from under the robot to over
        // it.
        session.drawing->GetComponent<SortingGroup>()->SetSortingOrder(10);
        ASSERT_NO_FATAL_FAILURE(session.Frame("drawing over the robot"));

        // The view and the output.
        session.cached->gameObject()->transform()->SetPosition({0.7f, -0.3f, 0.0f});
        ASSERT_NO_FATAL_FAILURE(session.Frame("camera moved"));
        session.cached->SetOrthographicSize(3.0f);
        ASSERT_NO_FATAL_FAILURE(session.Frame("camera zoomed"));
        session.cached->SetBackgroundColor({0.1f, 0.1f, 0.1f, 1.0f});
        ASSERT_NO_FATAL_FAILURE(session.Frame("background changed"));
        // Replaces the target under a camera that has already drawn to the old one. The first
        // frame must not rely on the old picture, and the second may start from what was kept at
        // the new size.
        session.target = make(120, 90);
        ASSERT_NO_FATAL_FAILURE(session.Frame("output resized"));
        ASSERT_NO_FATAL_FAILURE(session.Frame("output resized, next frame"));

        for (LineRenderer* segment : segments) {
            session.runtime.DestroyImmediate(segment->gameObject());
        }
        ASSERT_NO_FATAL_FAILURE(session.Frame("clean"));
        // Only paper and robot are left, so a kept picture that still held segments would show up
        // here.
        session.robot->transform()->SetPosition({1.0f, 1.0f, 0.0f});
        ASSERT_NO_FATAL_FAILURE(session.Frame("after the clean"));
    }
}

}  // namespace
}  // namespace engine
