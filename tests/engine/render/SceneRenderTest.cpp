/*
 * Checks what reaches the screen by building small scenes, drawing them to a bitmap and reading
 * pixels back. The fixture prepares a runtime, its sorting layers and a tagged camera; a test adds
 * objects, and Shot steps the runtime and returns the picture. Sample positions are worked out
 * from the view height or through WorldToScreenPoint. Ink and Dashes count pixels where one sample
 * would not be enough, for text and dashed lines. Several tests change the same scene between
 * shots, so the order of their steps matters.
 */
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

constexpr Color32 WHITE{255, 255, 255, 255};
constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};
constexpr Color32 GREEN{0, 255, 0, 255};

// A scene with a camera at the origin looking at 10.8 world units of height (16:10 output).
class SceneRenderTest : public testing::Test {
protected:
    SceneRenderTest() : runtime(test::RenderSettings()) {
        RegisterRenderComponents(runtime.registry());
        // The names run from back to front: the tests expect Front to cover Default, and Default
        // to cover Back.
        runtime.activeScene().SetSortingLayers({"Back", "Default", "Front"});
        GameObject* holder = GameObject::Create("Main Camera");
        holder->SetTag("MainCamera");
        camera = holder->AddComponent<Camera>();
        // The size is half the visible height, so 5.4 shows 10.8 units. On 800 rows that is about
        // 74.07 pixels per unit, and 1280 columns show 17.28 units.
        camera->SetOrthographicSize(5.4f);
        camera->SetBackgroundColor(Color::White());
    }

    // Creates an object with one sprite from the Sprites/Squares texture and returns its renderer;
    // callers reach the object through it to move, reparent or destroy it. The tint is multiplied
    // into the picture, so pictures with colours of their own are given white.
    SpriteRenderer* Square(const std::string& name, Vector3 position, Color tint,
                           const std::string& sprite = "white") {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(SpriteRef{"Sprites/Squares", sprite});
        renderer->SetColor(tint);
        return renderer;
    }

    // With ZEFO_SCREENSHOT_DIR=<folder> every shot is also saved there, to look at.
    Bitmap Shot(int width = 1280, int height = 800) {
        // The step comes before drawing, so two shots in a test also mean two steps of the
        // runtime.
        runtime.Step();
        Bitmap shot = camera->RenderToBitmap(width, height);
        if (const char* folder = std::getenv("ZEFO_SCREENSHOT_DIR")) {
            const auto* info = testing::UnitTest::GetInstance()->current_test_info();
            std::string error;
            // The counter keeps several shots of one test apart: they are saved as the test's name
            // followed by -0, -1 and so on. The error text is not looked at, so a failed save does
            // not change the test's result.
            shot.SavePng(
                std::string(folder) + "/" + info->name() + "-" + std::to_string(_shots++) + ".png",
                error);
        }
        return shot;
    }

    Runtime runtime;
    // Set by the constructor and not deleted here; it belongs to the holder object made there.
    Camera* camera = nullptr;

private:
    // Starts at 0 in each test, because GoogleTest builds a new fixture object for every one.
    int _shots = 0;
};

TEST_F(SceneRenderTest, TintedSpriteLandsWhereTheOrthographicSizeSaysAt16By10) {
    // 800 pixels for 10.8 units: a one-unit square at (2, 1) spans 74 pixels.
    Square("Tinted", {2.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.5f});
    const Bitmap shot = Shot();
    const float ppu = 800.0f / 10.8f;
    // World x grows to the right from the middle column, 640: 640 + 2 * 74.07 is about 788.1.
    // World y grows upwards while rows grow downwards, hence the minus below: 400 - 74.07 is about
    // 325.9.
    const float cx = 640.0f + 2.0f * ppu;
    const float cy = 400.0f - 1.0f * ppu;
    // Red at half opacity over the white background: green and blue keep half of 255, about 127,
    // and the tolerance of 2 takes up the rounding.
    const Color32 tinted{255, 127, 127, 255};
    EXPECT_PIXEL(shot, static_cast<int>(cx), static_cast<int>(cy), tinted, 2);
    // Two pixels inside each edge, and two outside.
    const int half = static_cast<int>(ppu / 2.0f);
    // Half of 74.07 pixels truncates to 37, so the samples lie 35 pixels from the centre, still
    // tinted, and 39 pixels from it, already white. A size wrong by a few pixels fails on at least
    // one side.
    for (const auto& [dx, dy] :
         std::vector<std::pair<int, int>>{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        SCOPED_TRACE("edge " + std::to_string(dx) + "," + std::to_string(dy));
        EXPECT_PIXEL(shot, static_cast<int>(cx) + dx * (half - 2),
                     static_cast<int>(cy) + dy * (half - 2), tinted, 2);
        EXPECT_PIXEL(shot, static_cast<int>(cx) + dx * (half + 2),
                     static_cast<int>(cy) + dy * (half + 2), WHITE, 0);
    }
    EXPECT_PIXEL(shot, 5, 5, WHITE, 0);
    // The same world point through the camera's own conversion.
    const Vector3 screen = camera->WorldToScreenPoint({2.0f, 1.0f, 0.0f});
    EXPECT_NEAR(screen.x, cx, 0.01f);
    EXPECT_NEAR(screen.y, cy, 0.01f);
    // Converting back must give the starting point, which shows that the two conversions are
    // inverses of each other.
    const Vector3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, 2.0f, 1e-4f);
    EXPECT_NEAR(back.y, 1.0f, 1e-4f);
}

TEST_F(SceneRenderTest, CameraPositionFlipsAndPivotMoveTheSprite) {
    // Moving the camera one unit left shifts the scene one unit right on screen, so a sprite at x
    // 0 is centred on column 714, not 640.
    camera->transform()->SetPosition({-1.0f, 0.0f, -10.0f});
    SpriteRenderer* halves = Square("Halves", {0.0f, 2.0f, 0.0f}, Color::White(), "halves");
    SpriteRenderer* standing = Square("Standing", {0.0f, -3.0f, 0.0f}, Color::White(), "standing");
    const float ppu = 800.0f / 10.8f;
    const int cx = static_cast<int>(640.0f + 1.0f * ppu);
    const int top = static_cast<int>(400.0f - 2.0f * ppu);
    const int feet = static_cast<int>(400.0f + 3.0f * ppu);
    Bitmap shot = Shot();
    // The square is about 74 pixels wide, so 20 pixels to either side of the centre falls well
    // inside one half: red on the left, blue on the right.
    EXPECT_PIXEL(shot, cx - 20, top, RED, 0);
    EXPECT_PIXEL(shot, cx + 20, top, BLUE, 0);
    // Pivot at the bottom: the sprite stands on its position, 2 units tall and 1 wide.
    EXPECT_PIXEL(shot, cx, feet - 5, GREEN, 0);
    // 1.9 of the 2 units is 140 pixels up from the feet, just under the top edge at about 148, so
    // this checks the height as well.
    EXPECT_PIXEL(shot, cx, feet - static_cast<int>(1.9f * ppu), GREEN, 0);
    EXPECT_PIXEL(shot, cx, feet + 5, WHITE, 0);

    halves->SetFlipX(true);
    standing->SetFlipY(true);
    shot = Shot();
    EXPECT_PIXEL(shot, cx - 20, top, BLUE, 0);
    EXPECT_PIXEL(shot, cx + 20, top, RED, 0);
    // Mirrored about the pivot, it now hangs below its position.
    EXPECT_PIXEL(shot, cx, feet + 5, GREEN, 0);
    EXPECT_PIXEL(shot, cx, feet - 5, WHITE, 0);

    // A negative scale mirrors too, and a turn goes through the triangle path.
    halves->SetFlipX(false);
    // The flip was cleared first, so only the negative scale can be swapping the halves here.
    halves->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
    shot = Shot();
    EXPECT_PIXEL(shot, cx - 20, top, BLUE, 0);
    // The scale must be restored before turning: a mirror in x followed by a half turn would put
    // red on the left again and hide the effect of the turn.
    halves->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    halves->transform()->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    shot = Shot();
    EXPECT_PIXEL(shot, cx - 20, top, BLUE, 0);
    EXPECT_PIXEL(shot, cx + 20, top, RED, 0);
}

TEST_F(SceneRenderTest, OverlappingSpritesWinByLayerThenOrderThenDepth) {
    struct Case {
        std::string name;
        std::string redLayer;
        int redOrder;
        float redZ;
        std::string blueLayer;
        int blueOrder;
        float blueZ;
        Color32 seen;
    };
    // In the first three rows the weaker keys favour the losing square, so comparing them in the
    // wrong order would show the other colour. In the last row red wins only by its order of 1; if
    // the unknown name were put on the back layer, blue would show.
    const std::vector<Case> cases{
        {"front layer wins over a higher order", "Front", 0, 5.0f, "Default", 99, -5.0f, RED},
        {"back layer loses", "Back", 50, -9.0f, "Default", 0, 0.0f, BLUE},
        {"same layer: higher order wins", "Default", 2, 5.0f, "Default", 1, -5.0f, RED},
        {"same order: nearer (smaller z) wins", "Default", 0, 1.0f, "Default", 0, -1.0f, BLUE},
        {"same order: farther loses", "Default", 0, -2.0f, "Default", 0, 3.0f, RED},
        {"unknown layer sorts as Default", "Nowhere", 1, 0.0f, "Default", 0, 0.0f, RED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer* red = Square("Red", {0.0f, 0.0f, c.redZ}, Color::White());
        SpriteRenderer* blue = Square("Blue", {0.3f, 0.0f, c.blueZ}, Color::White());
        red->SetColor({1, 0, 0, 1});
        blue->SetColor({0, 0, 1, 1});
        red->SetSortingLayerName(c.redLayer);
        red->SetSortingOrder(c.redOrder);
        blue->SetSortingLayerName(c.blueLayer);
        blue->SetSortingOrder(c.blueOrder);
        // Both passes expect the same colour, with blue moved to the front of its siblings in one
        // and to the end in the other.
        for (const bool blueFirst : {false, true}) {
            // The order of objects in the scene must not decide it.
            blue->transform()->SetSiblingIndex(blueFirst ? 0 : 10);
            const Bitmap shot = Shot(320, 200);
            // At 320 by 200 a unit is about 18.5 pixels. Red covers columns 151 to 169 and blue,
            // 0.3 units to the right, 157 to 174, so column 162 lies in both.
            EXPECT_PIXEL(shot, 162, 100, c.seen, 0);
        }
        // Without this the squares of earlier cases would still lie under the sampled pixel and
        // could decide the next one.
        runtime.Destroy(red->gameObject());
        runtime.Destroy(blue->gameObject());
    }
}

TEST_F(SceneRenderTest, SortingGroupDrawsItsSubtreeAsOneUnit) {
    GameObject* group = GameObject::Create("Group");
    auto* sorting = group->AddComponent<SortingGroup>();
    sorting->SetSortingOrder(1);
    SpriteRenderer* red = Square("Red", {0.0f, 0.0f, 0.0f}, {1, 0, 0, 1});
    red->SetSortingOrder(100);
    red->transform()->SetParent(group->transform());
    SpriteRenderer* green = Square("Green", {0.0f, 0.0f, 0.0f}, {0, 1, 0, 1});
    green->SetSortingOrder(101);
    // Green hangs under red and not directly under the group, so the group has to take in deeper
    // descendants too.
    green->transform()->SetParent(red->transform());
    SpriteRenderer* blue = Square("Blue", {0.0f, 0.0f, 0.0f}, {0, 0, 1, 1});
    // 50 lies between the group's order of 1 and its members' 100 and 101, so the result tells
    // which of the two was compared with blue.
    blue->SetSortingOrder(50);

    // Blue (order 50) is over the whole group (order 1), though the group's members have
    // orders 100 and 101; inside the group green is over red.
    EXPECT_PIXEL(Shot(320, 200), 160, 100, BLUE, 0);
    // All three squares share one place, so hiding blue reveals which member is on top inside the
    // group.
    blue->SetEnabled(false);
    EXPECT_PIXEL(Shot(320, 200), 160, 100, GREEN, 0);
    blue->SetEnabled(true);
    // Without the group, the members' own orders count again.
    sorting->SetEnabled(false);
    EXPECT_PIXEL(Shot(320, 200), 160, 100, GREEN, 0);
    // A group on a front layer goes over a default-layer sprite of any order.
    sorting->SetEnabled(true);
    // The group's order is still 1 against blue's 50, so only the layer can put it on top.
    sorting->SetSortingLayerName("Front");
    EXPECT_PIXEL(Shot(320, 200), 160, 100, GREEN, 0);
    // An inactive subtree draws nothing.
    group->SetActive(false);
    // Deactivating the group takes red and green with it although they are its children, not the
    // object itself, and leaves blue alone.
    EXPECT_PIXEL(Shot(320, 200), 160, 100, BLUE, 0);
}

// Two segments one unit wide meet at (2, 0), and the tests sample the outside of the bend. Only
// the number of corner vertices differs between the two shots, so any difference comes from the
// joint.
TEST_F(SceneRenderTest, RightAngleLineDiffersAtTheOuterCornerBetweenRoundAndSquareJoints) {
    GameObject* object = GameObject::Create("Line");
    auto* line = object->AddComponent<LineRenderer>();
    line->SetPositions({{-2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {2.0f, 3.0f, 0.0f}});
    line->SetStartWidth(1.0f);
    line->SetEndWidth(1.0f);
    line->SetStartColor({0, 0, 0, 1});
    line->SetEndColor({0, 0, 0, 1});
    const float ppu = 800.0f / 10.8f;
    // The square corner ends at (2.5, -0.5). This point is about 0.64 from the joint, beyond the
    // round joint's radius of 0.5 but inside the square one.
    const Vector3 outer = camera->WorldToScreenPoint({2.45f, -0.45f, 0.0f});
    // About 0.42 from the joint, so inside the circle, yet beyond the straight cut from (2, -0.5)
    // to (2.5, 0). It is black only if the corner is really filled out, not just bevelled.
    const Vector3 onArc = camera->WorldToScreenPoint({2.3f, -0.3f, 0.0f});
    const Vector3 body = camera->WorldToScreenPoint({0.0f, 0.4f, 0.0f});
    const Color32 black{0, 0, 0, 255};

    line->SetNumCornerVertices(0);
    Bitmap square = Shot();
    line->SetNumCornerVertices(12);
    Bitmap round = Shot();
    EXPECT_PIXEL(square, int(outer.x), int(outer.y), black, 0);
    EXPECT_PIXEL(round, int(outer.x), int(outer.y), WHITE, 0);
    EXPECT_PIXEL(square, int(onArc.x), int(onArc.y), black, 0);
    EXPECT_PIXEL(round, int(onArc.x), int(onArc.y), black, 0);
    EXPECT_PIXEL(round, int(body.x), int(body.y), black, 0);
    // Round caps reach half a width past the ends; flat ones stop at them.
    const Vector3 pastStart = camera->WorldToScreenPoint({-2.4f, 0.0f, 0.0f});
    // The line starts at x -2 and a round cap reaches -2.5, so -2.4 is empty now and is filled
    // once the caps are turned on. The round joint alone must not add a cap.
    EXPECT_PIXEL(round, int(pastStart.x), int(pastStart.y), WHITE, 0);
    line->SetNumCapVertices(12);
    EXPECT_PIXEL(Shot(), int(pastStart.x), int(pastStart.y), black, 0);
    (void)ppu;
}

TEST_F(SceneRenderTest, MeshShowsItsVertexColours) {
    GameObject* object = GameObject::Create("Mesh");
    object->transform()->SetPosition({1.0f, 1.0f, 0.0f});
    auto* filter = object->AddComponent<MeshFilter>();
    object->AddComponent<MeshRenderer>();
    filter->mesh()->SetVertices({{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}});
    filter->mesh()->SetColors({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}});
    // The two triangles share the diagonal from the first vertex to the third, and together cover
    // the whole square.
    filter->mesh()->SetTriangles({0, 1, 2, 0, 2, 3});
    const Bitmap shot = Shot();
    // Samples the shot at a world position, so the checks below can be written in world units.
    const auto at = [&](float x, float y) {
        const Vector3 s = camera->WorldToScreenPoint({x, y, 0.0f});
        return shot.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    // Near each corner its own colour dominates.
    const Color32 nearRed = at(-0.9f, -0.9f);
    const Color32 nearGreen = at(2.9f, -0.9f);
    const Color32 nearBlue = at(2.9f, 2.9f);
    EXPECT_GT(nearRed.r, 200) << test::Describe(nearRed);
    EXPECT_LT(nearRed.b, 40) << test::Describe(nearRed);
    EXPECT_GT(nearGreen.g, 200) << test::Describe(nearGreen);
    EXPECT_GT(nearBlue.b, 200) << test::Describe(nearBlue);
    EXPECT_LT(nearBlue.r, 40) << test::Describe(nearBlue);
    EXPECT_PIXEL(shot, 2, 2, WHITE, 0);
    Bounds bounds;
    // Asserted because the bounds are only worth reading when the call succeeds. The vertices run
    // from -2 to 2 and the object sits at (1, 1), which gives -1 to 3 on both axes.
    ASSERT_TRUE(object->GetComponent<MeshRenderer>()->WorldBounds(bounds));
    EXPECT_NEAR(bounds.min().x, -1.0f, 1e-5f);
    EXPECT_NEAR(bounds.max().y, 3.0f, 1e-5f);

    // A copy draws the same, from a mesh of its own.
    GameObject* copy = runtime.Instantiate(*object);
    copy->transform()->SetPosition({-5.0f, 1.0f, 0.0f});
    const MeshPtr& copied = copy->GetComponent<MeshFilter>()->mesh();
    EXPECT_NE(copied, filter->mesh());
    EXPECT_EQ(copied->triangles(), filter->mesh()->triangles());
    EXPECT_EQ(copied->colors(), filter->mesh()->colors());
    // Emptying the original shows that nothing is shared: the copy must still be drawn while the
    // original's place turns white.
    filter->mesh()->Clear();
    const Bitmap after = Shot();
    const Vector3 copyRed = camera->WorldToScreenPoint({-6.9f, -0.9f, 0.0f});
    EXPECT_GT(after.GetPixel(int(copyRed.x), int(copyRed.y)).r, 200);
    EXPECT_LT(after.GetPixel(int(copyRed.x), int(copyRed.y)).b, 40);
    EXPECT_PIXEL(after, int(camera->WorldToScreenPoint({2.9f, 2.9f, 0}).x),
                 int(camera->WorldToScreenPoint({2.9f, 2.9f, 0}).y), WHITE, 0);
}

// Counts the dark pixels of a rectangle whose right and bottom edges are excluded. The rectangle
// is clipped to the picture, so callers may pass corners outside it: 12 ems left of column 343
// gives -365 and counts from 0.
int Ink(const Bitmap& shot, int x0, int y0, int x1, int y1) {
    int ink = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, shot.Height()); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, shot.Width()); ++x) {
            // The text is black on white, so one channel tells them apart; a softened edge pixel
            // counts when it is more than half dark.
            ink += shot.GetPixel(x, y).r < 128 ? 1 : 0;
        }
    }
    return ink;
}

TEST_F(SceneRenderTest, TextIsDrawnAtItsAnchor) {
    GameObject* object = GameObject::Create("Label");
    object->transform()->SetPosition({-4.0f, 2.0f, 0.0f});
    auto* text = object->AddComponent<TextRenderer>();
    // The text mixes accented Latin and Cyrillic letters. The mark above the first capital must
    // also stay below an upper anchor, which the check of the rows above it covers.
    text->SetText("Ďakujem Łódź Привет");
    text->SetFontSize(0.8f);
    text->SetColor({0, 0, 0, 1});
    text->SetAnchor(TextAnchor::UpperLeft);
    const Vector3 anchor = camera->WorldToScreenPoint({-4.0f, 2.0f, 0.0f});
    const int ax = static_cast<int>(anchor.x);
    const int ay = static_cast<int>(anchor.y);
    // The font size is in world units: 0.8 * 74.07 is 59 pixels after truncation.
    const int em = static_cast<int>(0.8f * 800.0f / 10.8f);
    Bitmap shot = Shot();
    // Ink to the right of and below the anchor, none above or to the left.
    EXPECT_GT(Ink(shot, ax, ay, ax + 12 * em, ay + 2 * em), 500);
    // The two-pixel gap leaves room for softened edges that reach slightly past the anchor.
    EXPECT_EQ(Ink(shot, 0, 0, 1280, ay - 2), 0);
    EXPECT_EQ(Ink(shot, 0, 0, ax - 2, 800), 0);

    text->SetAnchor(TextAnchor::LowerRight);
    shot = Shot();
    EXPECT_GT(Ink(shot, ax - 12 * em, ay - 2 * em, ax, ay), 500);
    EXPECT_EQ(Ink(shot, ax + 2, 0, 1280, 800), 0);
    EXPECT_EQ(Ink(shot, 0, ay + 2, 1280, 800), 0);

    // Larger than the font is ever drawn: scaled up, still as big as asked.
    text->SetText("W");
    text->SetFontSize(8.0f);
    text->SetAnchor(TextAnchor::UpperLeft);
    // The anchor moves to about pixel (47, 29), so that a letter this large fits in the picture.
    object->transform()->SetPosition({-8.0f, 5.0f, 0.0f});
    shot = Shot();
    // A 592-pixel em: the W reaches down to about row 580 (about 500 if left at 512).
    EXPECT_GT(Ink(shot, 0, 530, 800, 570), 0);
}

// Dashes along the middle row of a horizontal line from x0 to x1 (screen pixels).
int Dashes(const Bitmap& shot, int x0, int x1, int y) {
    int dashes = 0;
    bool inside = false;
    for (int x = x0; x < x1; ++x) {
        // The white background is also strong in blue, so the low red value is what sets the
        // line's colour apart from it.
        const bool ink = shot.GetPixel(x, y).b > 200 && shot.GetPixel(x, y).r < 100;
        // A dash is counted on its first pixel only, when the pixel before was not ink, so its
        // length does not matter. One already running at x0 counts too.
        dashes += ink && !inside ? 1 : 0;
        inside = ink;
    }
    return dashes;
}

TEST_F(SceneRenderTest, StickerMaterialRepeatsAlongALongLine) {
    GameObject* object = GameObject::Create("Sticker");
    auto* line = object->AddComponent<LineRenderer>();
    line->SetPositions({{-6.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}});
    line->SetStartWidth(0.5f);
    line->SetEndWidth(0.5f);
    line->SetStartColor({0, 0, 1, 1});
    line->SetEndColor({0, 0, 1, 1});
    // The scan stays 0.1 units inside both ends of the line, from column 202 to 1077, so the ends
    // themselves are not part of the count.
    const int x0 = static_cast<int>(camera->WorldToScreenPoint({-5.9f, 0, 0}).x);
    const int x1 = static_cast<int>(camera->WorldToScreenPoint({5.9f, 0, 0}).x);

    // Without the sticker material the line is one unbroken run; row 400 is world y 0, its middle.
    EXPECT_EQ(Dashes(Shot(), x0, x1, 400), 1);
    line->SetMaterial(LineMaterial::Sticker);
    line->SetTextureMode(LineTextureMode::Tile);
    // One dash every line width: 12 units / 0.5.
    const int tiled = Dashes(Shot(), x0, x1, 400);
    // 12 / 0.5 gives 24 repeats. The trimmed ends can cost one of them, so 23 is accepted too.
    EXPECT_GE(tiled, 23);
    EXPECT_LE(tiled, 24);
    // Stretched once, the sticker is one long dash.
    line->SetTextureMode(LineTextureMode::Stretch);
    EXPECT_EQ(Dashes(Shot(), x0, x1, 400), 1);
}

TEST_F(SceneRenderTest, TemplateFieldsReachTheComponents) {
    GameObject* object = runtime.Instantiate("Templates/Line");
    // The assertion stops the test here when the template is not found, before the pointer is
    // used.
    ASSERT_NE(object, nullptr);
    auto* line = object->GetComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->useWorldSpace());
    EXPECT_EQ(line->material(), LineMaterial::Sticker);
    EXPECT_EQ(line->textureMode(), LineTextureMode::Tile);
    EXPECT_EQ(line->numCapVertices(), 12);
    EXPECT_EQ(line->sortingLayerName(), "Front");
    EXPECT_EQ(line->sortingOrder(), 3);
    GameObject* label = object->Find("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<SortingGroup>()->sortingOrder(), 1);
    auto* text = label->GetComponent<TextRenderer>();
    EXPECT_EQ(text->text(), "Zefo");
    EXPECT_EQ(text->anchor(), TextAnchor::LowerLeft);
    auto* sprite = label->GetComponent<SpriteRenderer>();
    // The sprite renderer is switched off in the template, yet its reference must still resolve to
    // a sprite below.
    EXPECT_FALSE(sprite->enabled());
    EXPECT_TRUE(sprite->flipX());
    ASSERT_NE(sprite->sprite(), nullptr);
    EXPECT_EQ(sprite->sprite()->Name(), "white");
    // Local positions are placed by the transform: the line runs from x 1 to 3.
    const Bitmap shot = Shot();
    const Vector3 mid = camera->WorldToScreenPoint({2.0f, 0.0f, 0.0f});
    const Vector3 left = camera->WorldToScreenPoint({-0.5f, 0.0f, 0.0f});
    // The window is 40 pixels, about half a unit, to each side of the line's middle. Any dash will
    // do, as this checks the place and not the spacing.
    EXPECT_GT(Dashes(shot, int(mid.x) - 40, int(mid.x) + 40, int(mid.y)), 0);
    EXPECT_PIXEL(shot, int(left.x), int(left.y), WHITE, 0);

    // A copy keeps every field.
    GameObject* copy = runtime.Instantiate(*object);
    auto* copied = copy->GetComponent<LineRenderer>();
    EXPECT_EQ(copied->positions(), line->positions());
    EXPECT_EQ(copied->material(), LineMaterial::Sticker);
    EXPECT_EQ(copy->Find("Label")->GetComponent<SpriteRenderer>()->spriteRef(),
              sprite->spriteRef());
}

TEST_F(SceneRenderTest, MissingSpriteDrawsNothingAndIsReportedOnce) {
    // Has to exist before the sprite is first asked for, or the warning could be logged before
    // anyone listens.
    LogCapture log;
    SpriteRenderer* ghost = Square("Ghost", {0, 0, 0}, Color::White(), "nowhere");
    EXPECT_EQ(ghost->sprite(), nullptr);
    EXPECT_PIXEL(Shot(320, 200), 160, 100, WHITE, 0);
    // The picture is not needed; drawing again gives the missing sprite another chance to be
    // reported a second time.
    Shot(320, 200);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Sprites/Squares/nowhere"), 1u);
}

TEST_F(SceneRenderTest, MainCameraIsTheTaggedOne) {
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<Camera>();
    // Placed first among the root objects, so taking simply the first camera found would give the
    // wrong one.
    other->transform()->SetSiblingIndex(0);
    EXPECT_EQ(Camera::main(), camera);
    camera->gameObject()->SetTag("Untagged");
    // With no camera tagged any more, the other one, first in the scene, is chosen.
    EXPECT_EQ(Camera::main(), other->GetComponent<Camera>());
    other->SetActive(false);
    // The untagged camera is the answer once the other object is inactive, so the fallback skips
    // inactive ones.
    EXPECT_EQ(Camera::main(), camera);
}

}  // namespace
}  // namespace engine
