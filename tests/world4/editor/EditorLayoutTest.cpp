/*
 * Measures where the editor's sprites and widgets land on the screen and checks that they do not
 * cover one another. Sprites go through the camera and widgets through the canvas scale, and both
 * end as a Box in window pixels, so they can be compared. For each window size a test first sets
 * the camera's pixel size, then runs frames so the scene can adapt, and measures after that; boxes
 * taken earlier would belong to the old shape.
 */
#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "tests/world4/editor/EditorTestSupport.h"

namespace zefo {
namespace {

// The window run lays the widgets out for this many points and scales them to the window.
constexpr engine::Vector2 WIDGET_LAYOUT_POINTS{1280.0f, 800.0f};

// A rectangle in pixels with top smaller than bottom. It starts inside out, with left at the
// largest float and right at the lowest, so the first Add sets all four edges and a box that got
// nothing is recognised as empty.
struct Box {
    float left = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::lowest();

    // A single point is not empty, since its left equals its right. Looking at the horizontal
    // edges is enough because Add moves both directions together.
    bool Empty() const { return left > right; }
    // Grows the box to hold the other one too. Adding an empty box changes nothing, because its
    // edges lose every min and max.
    void Add(const Box& other) {
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
    // The comparisons are strict, so boxes that merely share an edge do not overlap: a right edge
    // at 100 against a left edge at 100 gives false. An empty box overlaps nothing.
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    std::string Text() const {
        return "(" + std::to_string(left) + ", " + std::to_string(top) + ") - (" +
               std::to_string(right) + ", " + std::to_string(bottom) + ")";
    }
};

Box FromRect(const engine::ScreenRect& rect) {
    return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
}

// Where a sprite is drawn on the screen, in pixels.
Box ScreenBox(const engine::SpriteRenderer& sprite, const engine::Camera& camera) {
    Box box;
    engine::Vector2 min{};
    engine::Vector2 max{};
    // A sprite without bounds gives the empty box, which SpriteBoxes drops.
    if (!sprite.LocalBounds(min, max)) {
        return box;
    }
    // All four corners are projected, because on a rotated sprite the outermost point can be any
    // of them. Add sorts out minimum and maximum, so the direction of the world's y axis does not
    // matter.
    for (const engine::Vector2 corner :
         {min, max, engine::Vector2{min.x, max.y}, engine::Vector2{max.x, min.y}}) {
        const engine::Vector3 world = sprite.transform()->TransformPoint({corner.x, corner.y, 0});
        const engine::Vector3 screen = camera.WorldToScreenPoint(world);
        box.Add({screen.x, screen.y, screen.x, screen.y});
    }
    return box;
}

std::vector<Box> SpriteBoxes(const engine::GameObject* root, const engine::Camera& camera) {
    std::vector<Box> boxes;
    // A name that was not found gives an empty list, the same as an object that shows no sprite.
    if (root == nullptr) {
        return boxes;
    }
    for (const engine::SpriteRenderer* sprite :
         root->GetComponentsInChildren<engine::SpriteRenderer>()) {
        // Sprites that are switched off are left out, so the scenery sets not chosen at the moment
        // do not enlarge the palette.
        if (sprite->isActiveAndEnabled()) {
            if (const Box box = ScreenBox(*sprite, camera); !box.Empty()) {
                boxes.push_back(box);
            }
        }
    }
    return boxes;
}

// The robot and the scenery set shown, together.
Box PaletteBox(const engine::GameObject& field, const engine::Camera& camera) {
    // One box around both palettes also takes in the gap between them, so a window lying in that
    // gap counts as covering the palette.
    Box palette;
    for (const char* name : {"Palette", "RobotPalette"}) {
        for (const Box& box : SpriteBoxes(field.Find(name), camera)) {
            palette.Add(box);
        }
    }
    return palette;
}

class EditorLayoutTest : public testing::EditorSceneTest {};

// The palettes (the robot and the scenery set chosen) lie on the screen and under no window,
// nor under the program panel or the button row, in both layouts and every set, from the
// smallest window to a large one; so the author can always drag from them.
TEST_F(EditorLayoutTest, ThePalettesAreOnScreenAndUncoveredInBothLayoutsAtEveryWindowSize) {
    NewGrid(4, 5);
    engine::Slider& layout = Widget<engine::Slider>("sliderLinesVsProcedures");
    engine::Slider& sets = Widget<engine::Slider>("sliderCoulisses");
    const engine::GameObject* field = Root().gameObject();
    struct Size {
        int width;
        int height;
    };
    for (const Size size : {Size{1024, 768}, Size{1280, 800}, Size{1920, 1080}}) {
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        camera->SetPixelSize(size.width, size.height);
        runtime.RunFrames(2);  // the scene fits its camera to the new shape
        const engine::Vector2 pixels{static_cast<float>(size.width),
                                     static_cast<float>(size.height)};
        // The canvas gets the same pixel size as the camera, which puts widget rectangles and
        // projected sprites in one coordinate system.
        const engine::UiCanvas canvas{pixels,
                                      engine::UiCanvas::FitScale(pixels, WIDGET_LAYOUT_POINTS)};
        // The slider value 0 is the layout with lines and 1 the one with procedures.
        for (const float procedures : {0.0f, 1.0f}) {
            layout.SetValue(procedures);
            for (int set = 1; set <= 7; ++set) {
                SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) +
                             (procedures != 0.0f ? " procedures" : " lines") + ", set " +
                             std::to_string(set));
                sets.SetValue(static_cast<float>(set));
                // Both sliders have been moved by now; the frame lets the scene take up the new
                // layout and set before anything is measured.
                runtime.Step();
                // These two checks keep the ones below meaningful: an empty palette box has its
                // left at the largest float and its right at the lowest, so it would pass every
                // bound and overlap nothing.
                ASSERT_FALSE(SpriteBoxes(field->Find("Palette"), *camera).empty())
                    << "no scenery shown";
                ASSERT_FALSE(SpriteBoxes(field->Find("RobotPalette"), *camera).empty())
                    << "no robot to drag";
                const Box palette = PaletteBox(*field, *camera);
                EXPECT_GE(palette.left, 0.0f) << palette.Text();
                EXPECT_GE(palette.top, 0.0f) << palette.Text();
                EXPECT_LE(palette.right, pixels.x) << palette.Text();
                EXPECT_LE(palette.bottom, pixels.y) << palette.Text();

                for (engine::Widget* widget : engine::CollectVisibleWidgets(runtime)) {
                    const Box box = FromRect(widget->ComputeScreenRect(canvas));
                    // A widget that does not block the pointer lets a drag through to the palette,
                    // so it may lie over it. One that is no more than a pixel wide or high is
                    // skipped as well.
                    if (!widget->blocksPointer() || box.right - box.left <= 1.0f ||
                        box.bottom - box.top <= 1.0f) {
                        continue;  // a holder of other windows, not a window
                    }
                    EXPECT_FALSE(palette.Overlaps(box))
                        << widget->gameObject()->name() << " " << box.Text() << " covers "
                        << palette.Text();
                }
                for (const char* holder : {"ProceduresHolder", "ActionButtonsHolder"}) {
                    // The panel and the buttons are drawn as sprites in the scene, so the widget
                    // loop above does not meet them and they are measured through the camera.
                    for (const Box& box : SpriteBoxes(field->Find(holder), *camera)) {
                        EXPECT_FALSE(palette.Overlaps(box))
                            << holder << " " << box.Text() << " covers " << palette.Text();
                    }
                }
            }
            // The program panel, moved down for the palettes, still ends above the buttons.
            for (const Box& panel : SpriteBoxes(field->Find("ProceduresHolder"), *camera)) {
                // This runs after the set loop, so it sees each layout with the seventh set
                // chosen.
                for (const Box& button : SpriteBoxes(field->Find("ActionButtonsHolder"), *camera)) {
                    EXPECT_FALSE(panel.Overlaps(button))
                        << panel.Text() << " over " << button.Text();
                }
            }
        }
    }
}

// Both pairs of colour pickers (the task's pen and fill, the selected drawing's line and
// filling) open each at its own place: on the screen, none over another, and each closes alone.
TEST_F(EditorLayoutTest, TheColourPickersOpenApartAndEachClosesOnItsOwn) {
    NewGrid(4, 5);
    Widget<engine::Slider>("sliderLinesVsProcedures").SetValue(0.0f);
    // The second pair of pickers belongs to a selected drawing, so a line is added in the lines
    // layout before they are opened.
    ASSERT_TRUE(Widget<engine::Button>("btnAddNewLine").Click());
    runtime.Step();
    ASSERT_TRUE(Widget<engine::Button>("btnColorPickers").Click());
    ASSERT_TRUE(Widget<engine::Button>("ButtonColorPickers").Click());
    runtime.Step();
    // The closing loop at the end goes through the pickers in this order.
    const std::vector<std::string> names = {"colorPickerPenColor", "colorPickerFillColor",
                                            "ColorPicker", "ColorPickerFilling"};
    std::vector<engine::Panel*> pickers;
    for (const std::string& name : names) {
        pickers.push_back(&Widget<engine::Panel>(name));
        // Checked before anything is measured, so that the distances below are those of pickers
        // that are really open together.
        ASSERT_TRUE(pickers.back()->IsVisible()) << name << " did not open";
    }
    const engine::Button& play = Widget<engine::Button>("btnPlay");
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 800}, {1920, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        camera->SetPixelSize(width, height);
        runtime.RunFrames(2);
        const engine::Vector2 pixels{static_cast<float>(width), static_cast<float>(height)};
        const engine::UiCanvas canvas{pixels,
                                      engine::UiCanvas::FitScale(pixels, WIDGET_LAYOUT_POINTS)};
        // The palette and the Play button are measured anew for each window size, since the camera
        // and the canvas scale have both changed.
        const Box palette = PaletteBox(*Root().gameObject(), *camera);
        const Box playButton = FromRect(play.ComputeScreenRect(canvas));
        for (std::size_t i = 0; i < pickers.size(); ++i) {
            const Box box = FromRect(pickers[i]->ComputeScreenRect(canvas));
            EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= pixels.x &&
                        box.bottom <= pixels.y)
                << names[i] << " " << box.Text();
            // A picker left open hides neither the way back to the game nor the palettes.
            EXPECT_FALSE(box.Overlaps(playButton)) << names[i] << " over the Play button";
            EXPECT_FALSE(box.Overlaps(palette)) << names[i] << " over the palettes";
            // Starting at i + 1 compares each pair once, six pairs for the four pickers.
            for (std::size_t j = i + 1; j < pickers.size(); ++j) {
                EXPECT_FALSE(box.Overlaps(FromRect(pickers[j]->ComputeScreenRect(canvas))))
                    << names[i] << " over " << names[j];
            }
        }
    }
    for (std::size_t i = 0; i < pickers.size(); ++i) {
        SCOPED_TRACE(names[i]);
        // The search starts at the picker itself, because each of the four has its own object
        // called "Close".
        engine::GameObject* close = pickers[i]->gameObject()->Find("Close");
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(close->GetComponent<engine::Button>()->Click());
        runtime.Step();
        for (std::size_t j = 0; j < pickers.size(); ++j) {
            // After picker i is closed, those up to i are hidden and the later ones still open.
            // With i = 1 the first two are hidden and the last two visible, so a button that
            // closed its neighbour too would show here.
            EXPECT_EQ(pickers[j]->IsVisible(), j > i) << names[j];
        }
    }
}

}  // namespace
}  // namespace zefo
