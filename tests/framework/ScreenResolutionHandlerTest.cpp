/*
 * Checks that a box collider is resized to the world area a camera shows, and that a missing
 * camera or collider is logged. MakeCamera sets up a camera, and MakeArea builds an area that the
 * handler fits during activation. Expected heights are twice the orthographic size, and expected
 * widths are that height times the pixel aspect ratio.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "framework/ScreenResolutionHandler.h"
#include "tests/framework/SpriteTestSupport.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using ::testing::HasSubstr;

class ScreenResolutionHandlerTest : public SpriteTest {
protected:
    static engine::Camera* MakeCamera(const char* name, int width, int height, float size,
                                      engine::Vector3 position) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* camera = object->AddComponent<engine::Camera>();
        camera->SetPixelSize(width, height);
        camera->SetOrthographicSize(size);
        return camera;
    }
    // A full-screen area fitted at its creation, seen through camera (null: the main one).
    static engine::BoxCollider2D* MakeArea(engine::Camera* camera) {
        engine::GameObject* object = engine::GameObject::Create("Blocker");
        object->transform()->SetPosition({0.0f, 0.0f, -1.0f});
        object->SetActive(false);  // creation waits for the first activation
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        // The camera has to be set while the object is inactive: the fit happens on the activation
        // that follows, and the tests read the size without running a frame.
        object->AddComponent<ScreenResolutionHandler>()->SetCamera(camera);
        object->SetActive(true);
        return box;
    }
};

TEST_F(ScreenResolutionHandlerTest, TheAreaCoversWhatTheCameraShows) {
    struct Case {
        const char* name;
        int width;
        int height;
        float size;
        engine::Vector3 position;
        engine::Vector2 expected;
    };
    // For the widened case the height is 2 * 6.48 = 12.96 and the width 12.96 * 1024 / 768 =
    // 17.28. The last case shows that the camera's position does not enter the size.
    const Case cases[] = {
        {"16:10", 1280, 800, 5.0f, {0, 0, -10}, {16.0f, 10.0f}},
        {"4:3", 1024, 768, 5.0f, {0, 0, -10}, {40.0f / 3.0f, 10.0f}},
        {"4:3 widened", 1024, 768, 6.48f, {0, 0, -10}, {17.28f, 12.96f}},
        {"away from the origin", 1280, 800, 5.0f, {3, -2, -10}, {16.0f, 10.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Camera* main = MakeCamera("Main", c.width, c.height, c.size, c.position);
        main->gameObject()->SetTag("MainCamera");
        engine::Camera* other = MakeCamera("Other", 800, 800, 2.0f, {});
        const engine::Vector2 size = MakeArea(nullptr)->size();
        EXPECT_NEAR(size.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(size.y, c.expected.y, 1e-4f);

        // An explicit camera wins over the main one.
        const engine::Vector2 square = MakeArea(other)->size();
        EXPECT_NEAR(square.x, 4.0f, 1e-4f);
        EXPECT_NEAR(square.y, 4.0f, 1e-4f);
        // Both cameras go before the next case, so that a fit without an explicit camera cannot
        // pick up an earlier main camera with another aspect ratio.
        engine::DestroyImmediate(main->gameObject());
        engine::DestroyImmediate(other->gameObject());
    }
}

TEST_F(ScreenResolutionHandlerTest, MissingCameraOrAreaIsReported) {
    engine::LogCapture log;
    engine::GameObject* object = engine::GameObject::Create("NoCamera");
    object->AddComponent<engine::BoxCollider2D>();
    // The object is active, so creation runs inside AddComponent and the message can be checked at
    // once.
    object->AddComponent<ScreenResolutionHandler>();
    EXPECT_TRUE(log.Contains("ScreenResolutionHandler (NoCamera) has no camera to fit to"));

    MakeCamera("Main", 1280, 800, 5.0f, {});
    engine::GameObject::Create("NoArea")->AddComponent<ScreenResolutionHandler>();
    EXPECT_TRUE(log.Contains("ScreenResolutionHandler (NoArea) has no BoxCollider2D to size"));
}

}  // namespace
}  // namespace zefo
