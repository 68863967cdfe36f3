/*
 * Times the redrawing of a long stroke and of one filled shape through the play scene's line
 * handlers. Both start from the same new line, whose last point is dragged to its place and then
 * replicated to begin the next segment. The headless play is set up once and outlives the timed
 * loop; the lines are made anew in each pass and destroyed with the timer paused.
 */
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/SceneMode.h"
#include "tests/support/HeadlessPlay.h"
#include "world4/drawing/DrawingTemplatePaths.h"
#include "world4/drawing/LineHandlerW4Play.h"
#include "world4/task/GameConfigW4.h"

namespace zefo {
namespace {

LineDrawingHandlerW4* NewLine() {
    auto* line = GameObjectHandlerHelper::CreateAndGetFromPrefab<LineHandlerW4Play>(
        std::string(DrawingTemplatePaths::LINE_DRAWING_PLAY), std::nullopt);
    line->Initialize(engine::Vector2{0, 0}, false);
    // Two points on the same spot: the first stays as the start, the second is the one that gets
    // dragged.
    line->AddPoint({0, 0}, false);
    line->AddPoint({0, 0}, false);
    line->SetWidth(3, 1.0f);
    return line;
}

// A comb of 200 points: 49 teeth two units tall along the bottom edge, closed back to (0, 0).
std::vector<engine::Vector2> CombOutline() {
    // 49 teeth of 4 points and the 4 closing ones make 200; the last tooth ends at (97, 0).
    std::vector<engine::Vector2> outline;
    for (int tooth = 0; tooth < 49; ++tooth) {
        const float x = 2.0f * static_cast<float>(tooth);
        outline.push_back({x, 0});
        outline.push_back({x, 2});
        outline.push_back({x + 1, 2});
        outline.push_back({x + 1, 0});
    }
    outline.push_back({98, 0});
    outline.push_back({98, -2});
    outline.push_back({0, -2});
    outline.push_back({0, 0});
    return outline;
}

// What an undo replay does: a 500-segment robot stroke grown move by move with the play
// templates (each move replicates the last point and drags it across its 24 steps), and the
// filling of a closed outline of 200 points.
void draw_replay_500(benchmark::State& state) {
    testing::HeadlessPlay play(
        {.services = testing::HeadlessPlay::Services::Fresh, .mode = SceneMode::Play});
    GameConfigW4::INSTANCE().SetPlaygroundScale(1.0f);
    const std::vector<engine::Vector2> outline = CombOutline();

    for (auto _ : state) {
        LineDrawingHandlerW4* stroke = NewLine();
        engine::Vector2 at{0, 0};
        for (int segment = 0; segment < 500; ++segment) {
            // A new line already has a loose last point, so the first segment needs no replica.
            if (segment > 0) {
                stroke->ReplicateLastPoint(false);
            }
            // Steps right and up in turn make a staircase, which ends at (500, 500).
            const engine::Vector2 step =
                segment % 2 == 0 ? engine::Vector2{2, 0} : engine::Vector2{0, 2};
            for (int tick = 1; tick <= 24; ++tick) {
                const float t = static_cast<float>(tick) / 24.0f;
                // Reckoned from the segment's start, so no error adds up over the ticks: in the
                // first segment tick 12 gives (1, 0) and tick 24 exactly (2, 0).
                stroke->UpdateLastPointPosition({at.x + step.x * t, at.y + step.y * t});
            }
            at = {at.x + step.x, at.y + step.y};
        }
        LineDrawingHandlerW4* closed = NewLine();
        // outline[0] is the origin, where the line already starts, so the dragging begins with the
        // second point.
        closed->UpdateLastPointPosition(outline[1]);
        for (std::size_t k = 2; k < outline.size(); ++k) {
            closed->ReplicateLastPoint(false);
            closed->UpdateLastPointPosition(outline[k]);
        }
        closed->SetFilling(engine::Color{0, 1, 0, 1});
        benchmark::DoNotOptimize(closed->ShapeMesh());

        state.PauseTiming();
        engine::DestroyImmediate(stroke->gameObject());
        engine::DestroyImmediate(closed->gameObject());
        state.ResumeTiming();
    }
}
BENCHMARK(draw_replay_500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zefo
