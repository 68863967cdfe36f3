#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/FieldBinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SpriteRef.h"

namespace {

// Stands in for the sprite renderer: one sprite reference field and a sorting order.
class TileSprite final : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override {
        binder.Field("sprite", _sprite);
        binder.Field("order", _order);
    }

private:
    engine::SpriteRef _sprite;
    int _order = 0;
};

// A 20 x 20 task: 21 x 21 grid points and 20 x 20 cells, each from a template.
void instantiate_tiles_841(benchmark::State& state) {
    engine::RuntimeSettings settings;
    settings.resourcesRoot = std::string(ZEFO_SOURCE_DIR) + "/bench/engine/data";
    engine::Runtime runtime(settings);
    runtime.registry().Register<TileSprite>("TileSprite");
    // Templates are parsed once per scene; the benchmark measures the copies.
    engine::DestroyImmediate(runtime.Instantiate("Bench/GridTile"));
    engine::DestroyImmediate(runtime.Instantiate("Bench/Cell"));

    for (auto _ : state) {
        engine::GameObject* board = runtime.CreateGameObject("Board");
        for (int row = 0; row <= 20; ++row) {
            for (int column = 0; column <= 20; ++column) {
                engine::GameObject* tile = runtime.Instantiate("Bench/GridTile", board);
                tile->transform()->SetLocalPosition({float(column), float(row), float(row)});
            }
        }
        for (int row = 0; row < 20; ++row) {
            for (int column = 0; column < 20; ++column) {
                engine::GameObject* cell = runtime.Instantiate("Bench/Cell", board);
                cell->transform()->SetLocalPosition({column + 0.5f, row + 0.5f, float(row)});
            }
        }
        benchmark::DoNotOptimize(board->transform()->childCount());
        state.PauseTiming();
        engine::DestroyImmediate(board);
        state.ResumeTiming();
    }
}
BENCHMARK(instantiate_tiles_841)->Unit(benchmark::kMillisecond);

}  // namespace
