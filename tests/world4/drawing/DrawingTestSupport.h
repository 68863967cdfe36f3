#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/FrameworkException.h"
#include "framework/GameEngine.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/GlobalData.h"
#include "tests/support/HeadlessPlay.h"
#include "world4/drawing/DrawingTemplatePaths.h"
#include "world4/drawing/LineHandlerW4Play.h"
#include "world4/drawing/StampDrawingHandlerW4.h"
#include "world4/task/GameConfigW4.h"

namespace zefo::testing {

inline std::filesystem::path DrawingDataRoot() {
    return std::filesystem::path(ZEFO_SOURCE_DIR) / "tests/data/world4/drawing";
}

// A play scene over the game's own templates and pictures, with fresh scene services, the
// playground at scale 1 and a camera at the origin seeing 10.8 units of height on white.
class DrawingTest : public ::testing::Test {
public:
    static constexpr int SHOT_WIDTH = 640;
    static constexpr int SHOT_HEIGHT = 400;
    static constexpr float CAMERA_SIZE = 5.4f;

protected:
    DrawingTest() {
        GameConfigW4::INSTANCE().SetPlaygroundScale(1.0f);

        engine::GameObject* holder = engine::GameObject::Create("Main Camera");
        holder->SetTag("MainCamera");
        camera = holder->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(CAMERA_SIZE);
        camera->SetBackgroundColor(engine::Color::White());
    }

    // A robot stroke as the run draws it: round, two points at the origin.
    static LineDrawingHandlerW4* NewRobotLine(engine::Vector2 position, std::int32_t width = 1,
                                              engine::Color color = engine::Color::White()) {
        auto* line = GameObjectHandlerHelper::CreateAndGetFromPrefab<LineHandlerW4Play>(
            std::string(DrawingTemplatePaths::LINE_DRAWING_PLAY), std::nullopt);
        line->Initialize(position, false);
        line->AddPoint({0, 0}, false);
        line->AddPoint({0, 0}, false);
        line->SetColor(color);
        line->SetWidth(width, GameConfigW4::INSTANCE().PlaygroundScale());
        return line;
    }
    // A robot stroke through world points: it starts at the first and each move drags a new
    // last point, as the run grows it.
    static LineDrawingHandlerW4* StrokeThrough(const std::vector<engine::Vector2>& points,
                                               std::int32_t width, engine::Color color) {
        LineDrawingHandlerW4* line = NewRobotLine(points.front(), width, color);
        for (std::size_t k = 1; k < points.size(); ++k) {
            if (k > 1) {
                line->ReplicateLastPoint(false);
            }
            line->UpdateLastPointPosition(
                {points[k].x - points.front().x, points[k].y - points.front().y});
        }
        return line;
    }
    static StampDrawingHandlerW4* NewStamp(engine::Vector2 position, std::int32_t stamp) {
        auto* created = GameObjectHandlerHelper::CreateAndGetFromPrefab<StampDrawingHandlerW4>(
            std::string(DrawingTemplatePaths::STAMP_DRAWING_PLAY), std::nullopt);
        created->Initialize(position, stamp);
        return created;
    }

    // The paper under everything, as in the play scene.
    static void AddPaper() {
        engine::GameObject* paper = engine::GameObject::Create("Paper");
        auto* renderer = paper->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(engine::SpriteRef{"SceneW4/Textures/BackgroundPaper", "Paper"});
        renderer->SetSortingLayerName("Background");
    }

    // A frame, then the picture. With ZEFO_SCREENSHOT_DIR=<folder> it is also saved there.
    engine::Bitmap Shot() {
        runtime.Step();
        engine::Bitmap shot = camera->RenderToBitmap(SHOT_WIDTH, SHOT_HEIGHT);
        if (const char* folder = std::getenv("ZEFO_SCREENSHOT_DIR")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            std::string error;
            shot.SavePng(
                std::string(folder) + "/" + info->name() + "-" + std::to_string(_shots++) + ".png",
                error);
        }
        return shot;
    }

public:
    // The pixel that shows world point (x, y).
    static engine::Color32 At(const engine::Bitmap& shot, float x, float y) {
        const float perUnit = SHOT_HEIGHT / (2.0f * CAMERA_SIZE);
        return shot.GetPixel(static_cast<int>(SHOT_WIDTH / 2.0f + x * perUnit),
                             static_cast<int>(SHOT_HEIGHT / 2.0f - y * perUnit));
    }

protected:
    // The message of the FrameworkException that call throws, or "" when it throws none.
    template <class Call>
    static std::string FailureOf(const Call& call) {
        try {
            call();
        } catch (const FrameworkException& error) {
            return error.what();
        }
        return "";
    }

    HeadlessPlay play{{.data = DrawingDataRoot(),
                       .services = HeadlessPlay::Services::Fresh,
                       .layers = {"Background", "UnderTiles", "Tiles", "Carpet", "Default"},
                       .mode = SceneMode::Play}};
    engine::Runtime& runtime = play.runtime();
    engine::Camera* camera = nullptr;

private:
    int _shots = 0;
};

}  // namespace zefo::testing
