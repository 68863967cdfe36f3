/*
 * Measures the menu scenes as they are laid out and compares the results as rectangles in screen
 * pixels. The fixture copies the shipped language files into the test's data folder and collects
 * their codes. Each test enters its scene once, then goes through the languages and window sizes,
 * running frames after each change so that texts and layout have settled before anything is
 * measured. Texts, sprites and colliders are projected through the main camera, while the language
 * box is computed from a UI canvas of the same pixel size, which makes all of them comparable.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderResources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/FileRoot.h"
#include "engine/resources/JsonFile.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScreenRect.h"
#include "framework/ConfigDict.h"
#include "framework/InteractableHandler.h"
#include "scene_common/FieldHandlerMainScreen.h"
#include "scene_common/FieldHandlerTasksMenu.h"
#include "scene_common/LocalizationManager.h"
#include "scene_common/LocalizedTextHandler.h"
#include "scene_common/TextFitHandler.h"
#include "tests/scene_common/MenuTestSupport.h"

// The menus' localised texts in every shipped language at the window sizes the game is played
// at, laid out by the game's own font: each stays in its area, on the screen, off every control
// and, where it says so, off the paper; the language box stays beside the globe and holds every
// language's name.
namespace zefo {
namespace {

using namespace zefo::testing;

// A rectangle in screen pixels, y down.
struct Rect {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    // Strict comparisons let rectangles touch: one from 0 to 10 and one from 10 to 20 share an
    // edge but do not overlap.
    bool Overlaps(const Rect& other) const {
        return left < other.right && other.left < right && top < other.bottom &&
               other.top < bottom;
    }
    // Within other, give or take half a pixel of rounding.
    bool Inside(const Rect& other) const {
        return left >= other.left - 0.5f && right <= other.right + 0.5f &&
               top >= other.top - 0.5f && bottom <= other.bottom + 0.5f;
    }
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "[" << r.left << ", " << r.top << " .. " << r.right << ", " << r.bottom << "]";
}

Rect ScreenRectOf(const engine::Camera& camera, const engine::Transform& transform,
                  engine::Vector2 min, engine::Vector2 max) {
    // Starts inside out, so the first corner sets all four sides. All four corners are projected
    // because the transform may be turned and because world y runs up while screen y runs down, so
    // min need not end up at the top left. For a turned object the result is the upright box
    // around it, larger than the object itself.
    Rect rect{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vector2 corner : {min, max, engine::Vector2{min.x, max.y},
                                         engine::Vector2{max.x, min.y}}) {
        const engine::Vector3 at = camera.WorldToScreenPoint(
            transform.TransformPoint({corner.x, corner.y, 0.0f}));
        rect.left = std::min(rect.left, at.x);
        rect.right = std::max(rect.right, at.x);
        rect.top = std::min(rect.top, at.y);
        rect.bottom = std::max(rect.bottom, at.y);
    }
    return rect;
}

using Quad = std::array<engine::Vector2, 4>;

// Whether two convex quadrilaterals overlap: no edge normal of either separates them.
bool QuadsOverlap(const Quad& a, const Quad& b) {
    for (const Quad* quad : {&a, &b}) {
        // The corners must go round the shape, in either direction, because each one is joined to
        // the next, and the last to the first, to make an edge.
        for (std::size_t k = 0; k < 4; ++k) {
            const engine::Vector2 p = (*quad)[k];
            const engine::Vector2 q = (*quad)[(k + 1) % 4];
            // Perpendicular to the edge from p to q: an edge from (0, 0) to (10, 0) gives (0,
            // -10), which compares the shapes by height. The axis is not brought to unit length,
            // since both shapes are measured along the same one and only the order of the values
            // counts.
            const engine::Vector2 axis{q.y - p.y, p.x - q.x};
            float aMin = 1e30f, aMax = -1e30f, bMin = 1e30f, bMax = -1e30f;
            for (std::size_t i = 0; i < 4; ++i) {
                const float pa = a[i].x * axis.x + a[i].y * axis.y;
                const float pb = b[i].x * axis.x + b[i].y * axis.y;
                aMin = std::min(aMin, pa);
                aMax = std::max(aMax, pa);
                bMin = std::min(bMin, pb);
                bMax = std::max(bMax, pb);
            }
            // A gap along one axis is enough to prove the shapes apart. Equal ends count as apart
            // too, so touching is no overlap, as in Rect::Overlaps.
            if (aMax <= bMin || bMax <= aMin) {
                return false;
            }
        }
    }
    return true;
}

// Whether a screen rectangle reaches the sheet of paper of the menus' background picture: a
// 1420 x 820 rectangle at (250, 150) of the 1920 x 1080 picture with an edge 3 pixels wide,
// turned by -2 degrees about (960, 560); the picture is 100 pixels to the world unit, centred.
bool PaperOverlaps(const engine::Camera& camera, const Rect& rect) {
    const float turn = -2.0f * 3.14159265f / 180.0f;
    Quad paper{};
    // The sheet with its edge of 3 pixels on every side: 250 - 3 = 247 and 250 + 1420 + 3 = 1673
    // across, 150 - 3 = 147 and 150 + 820 + 3 = 973 down.
    const engine::Vector2 corners[] = {{247, 147}, {1673, 147}, {1673, 973}, {247, 973}};
    for (std::size_t k = 0; k < 4; ++k) {
        const float dx = corners[k].x - 960.0f;
        const float dy = corners[k].y - 560.0f;
        // With y down, the negative angle lifts the right side: the top left corner (247, 147)
        // moves to about (233, 172) and the top right one (1673, 147) to about (1658, 122). An
        // upright box around the sheet would start at 122 everywhere and wrongly catch a text
        // above its lower left end, which is why the turned shape is kept.
        const float x = 960.0f + dx * std::cos(turn) - dy * std::sin(turn);
        const float y = 560.0f + dx * std::sin(turn) + dy * std::cos(turn);
        // The middle of the picture, (960, 540), is the world's origin, and y changes direction,
        // so (233, 172) becomes about (-7.27, 3.68). The turn above is about y = 560, not about
        // this middle.
        const engine::Vector3 screen =
            camera.WorldToScreenPoint({(x - 960.0f) / 100.0f, (540.0f - y) / 100.0f, 0.0f});
        paper[k] = {screen.x, screen.y};
    }
    // The corners go round the rectangle; taken in another order, diagonals would be treated as
    // edges.
    const Quad text{engine::Vector2{rect.left, rect.top}, engine::Vector2{rect.right, rect.top},
                    engine::Vector2{rect.right, rect.bottom},
                    engine::Vector2{rect.left, rect.bottom}};
    return QuadsOverlap(paper, text);
}

struct WindowSize {
    int width;
    int height;
};
// Three shapes of window, 4:3, 16:10 and 16:9, so that the layout is tried at different ratios of
// width to height and not just at different scales.
constexpr WindowSize SIZES[] = {{1024, 768}, {1280, 800}, {1920, 1080}};

// The menus over the shipped language files.
class MenuLayoutTest : public MenuSceneTest {
protected:
    MenuLayoutTest() {
        const std::filesystem::path shipped =
            std::filesystem::path(ZEFO_SOURCE_DIR) / "data" / "Localization";
        // Each entry is read as a file, and folders inside are not entered, so the shipped folder
        // must hold plain files only.
        for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
            Put("Localization/" + entry.path().filename().string(),
                engine::testing::TemporaryFolder::Slurp(entry.path()));
        }
        // Read straight from the shipped data, because the codes are needed here before a manager
        // has loaded anything. The path is relative to the root, which is the parent of the
        // Localization folder.
        const ConfigDict languages = engine::ReadJsonFile(
            engine::FileRoot(shipped.parent_path()), "Localization/languages.json");
        for (const auto& [code, name] : languages.items()) {
            codes.push_back(code);
        }
    }

    // Switches the language and runs frames until the scene's texts show it, fitted.
    void ShowLanguage(const std::string& code) {
        LocalizationManager::INSTANCE().Reinitialize(code);
        // The switch only begins the loading, and until it ends the manager still gives the old
        // texts. The two frames after it let the scene's handlers take over the new texts and fit
        // them; measuring earlier would judge the previous language.
        EXPECT_TRUE(StepUntil(runtime, [] { return LocalizationManager::INSTANCE().IsInitialize(); }));
        runtime.RunFrames(2);
    }

    void SetWindow(WindowSize size) {
        // The layout follows the camera's new size only as frames run, so these have to pass
        // before a rectangle is taken.
        engine::Camera::main()->SetPixelSize(size.width, size.height);
        runtime.RunFrames(2);
    }

    // The transform belongs to the scene and is only borrowed here, to tell a button's own caption
    // from other texts. The rectangle holds for the window size at the time of the call, so the
    // list is made anew for each check.
    struct Control {
        std::string name;
        const engine::Transform* transform;
        Rect rect;
    };
    std::vector<Control> Controls() const {
        const engine::Camera& camera = *engine::Camera::main();
        std::vector<Control> controls;
        for (const engine::Collider2D* collider :
             runtime.FindAllComponents<engine::Collider2D>()) {
            engine::Vector2 min{};
            engine::Vector2 max{};
            // A collider counts as a control only if it is active and its object has an
            // InteractableHandler. LocalBounds stands last because it fills min and max, and a
            // collider for which it returns false is left out.
            if (collider->isActiveAndEnabled() &&
                collider->gameObject()->GetComponent<InteractableHandler>() != nullptr &&
                collider->LocalBounds(min, max)) {
                controls.push_back({collider->gameObject()->name(), collider->transform(),
                                    ScreenRectOf(camera, *collider->transform(), min, max)});
            }
        }
        return controls;
    }

    // Checks every localised text of the scene against the table of where it may go.
    struct Place {
        const char* path;
        bool offPaper;
    };
    void CheckTexts(const std::vector<Place>& places) {
        const engine::Camera& camera = *engine::Camera::main();
        const Rect screen{0.0f, 0.0f, static_cast<float>(camera.pixelWidth()),
                          static_cast<float>(camera.pixelHeight())};
        const float ppu = camera.GetView().PixelsPerUnit();
        const std::vector<Control> controls = Controls();
        std::size_t localised = 0;
        for (const LocalizedTextHandler* handler :
             runtime.FindAllComponents<LocalizedTextHandler>()) {
            // Only active texts count. The comparison below makes the table complete: a text added
            // to the scene without a row fails here instead of going unchecked.
            localised += handler->isActiveAndEnabled() ? 1 : 0;
        }
        EXPECT_EQ(localised, places.size()) << "every localised text has its place in the table";
        for (const Place& place : places) {
            SCOPED_TRACE(place.path);
            const engine::GameObject* object = runtime.Find(place.path);
            // A fatal check leaves this method only, so the remaining places are skipped while the
            // caller goes on with its next window size.
            ASSERT_NE(object, nullptr);
            const auto* fit = object->GetComponent<TextFitHandler>();
            const auto* text = object->GetComponent<engine::TextRenderer>();
            ASSERT_NE(fit, nullptr) << "the text is fitted to an area";
            EXPECT_TRUE(fit->Layout().fits) << text->text();
            engine::Vector2 min{};
            engine::Vector2 max{};
            ASSERT_TRUE(text->LocalBounds(ppu, min, max));
            // Where the drawn text really lies, as opposed to the area it is allowed, which is
            // worked out below. Both are needed, because the fitter's own verdict above says
            // nothing about where the text ends up on the screen.
            const Rect rect = ScreenRectOf(camera, *object->transform(), min, max);
            const engine::Vector3 at = object->transform()->position();
            const engine::Vector2 half{fit->Area().x * 0.5f, fit->Area().y * 0.5f};
            // The area is centred on the object and measured in world units. Its upper left corner
            // takes y plus the half height because screen y runs the other way: an area of 4 x 1
            // at (0, 3) goes from (-2, 3.5) to (2, 2.5) in the world, which gives left and top
            // first on the screen.
            const engine::Vector3 areaMin =
                camera.WorldToScreenPoint({at.x - half.x, at.y + half.y, 0.0f});
            const engine::Vector3 areaMax =
                camera.WorldToScreenPoint({at.x + half.x, at.y - half.y, 0.0f});
            const Rect area{areaMin.x, areaMin.y, areaMax.x, areaMax.y};
            EXPECT_TRUE(rect.Inside(area)) << text->text() << " " << rect << " in " << area;
            EXPECT_TRUE(rect.Inside(screen)) << text->text() << " " << rect;
            for (const Control& control : controls) {
                // A button's own caption may touch it.
                if (!object->transform()->IsChildOf(control.transform)) {
                    EXPECT_FALSE(rect.Overlaps(control.rect))
                        << text->text() << " " << rect << " over " << control.name << " "
                        << control.rect;
                }
            }
            if (place.offPaper) {
                EXPECT_FALSE(PaperOverlaps(camera, rect)) << text->text() << " " << rect;
            }
        }
    }

    std::vector<std::string> codes;
};

TEST_F(MenuLayoutTest, TheTasksMenuTitleFitsAboveThePaperBesideTheHomeButton) {
    Enter<FieldHandlerTasksMenu>("TasksMenu");
    // Without this an empty list of codes would run no checks at all and the test would pass.
    ASSERT_EQ(codes.size(), 9u);
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        ShowLanguage(code);
        for (const WindowSize size : SIZES) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
            SetWindow(size);
            CheckTexts({{"Field/Title", true}});
        }
    }
}

TEST_F(MenuLayoutTest, TheMainScreenCaptionsFitAndTheLanguageBoxStaysBesideTheGlobe) {
    Enter<FieldHandlerMainScreen>("MainScreen");
    engine::TextRasterizer& font = engine::RenderResources::Get().Text();
    // The globe and the dropdown are looked up once and used in every pass, so a language switch
    // must change the scene's objects in place and not build them again.
    const engine::GameObject* globe = runtime.Find("Field/Language/Globe");
    ASSERT_NE(globe, nullptr);
    const auto* dropdown = runtime.Find("Field/Language")->GetComponent<engine::Dropdown>();
    ASSERT_NE(dropdown, nullptr);
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        ShowLanguage(code);
        for (const WindowSize size : SIZES) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
            SetWindow(size);
            CheckTexts({{"Field/World4Option/Caption", false}, {"Field/Quit/Caption", true}});

            const engine::Vector2 pixels{static_cast<float>(size.width),
                                         static_cast<float>(size.height)};
            // The box is laid out in points, and this scale turns points into pixels for the
            // window at hand. The limits below are multiplied by it, so they mean the same in
            // every window: at a scale of 1.5 the 40 points become 60 pixels.
            const engine::UiCanvas canvas{
                pixels, engine::UiCanvas::FitScale(pixels, engine::UiCanvas::LAYOUT_POINTS)};
            const engine::ScreenRect box = dropdown->ComputeScreenRect(canvas);
            const Rect boxRect{box.x, box.y, box.x + box.width, box.y + box.height};
            const engine::Camera& camera = *engine::Camera::main();
            engine::Vector2 min{};
            engine::Vector2 max{};
            ASSERT_TRUE(globe->GetComponent<engine::SpriteRenderer>()->LocalBounds(min, max));
            const Rect globeRect = ScreenRectOf(camera, *globe->transform(), min, max);
            EXPECT_FALSE(boxRect.Overlaps(globeRect)) << boxRect << " " << globeRect;
            // The distance runs from the globe's right edge to the box's left edge, which keeps
            // the box from drifting off to the right in a wide window.
            EXPECT_LT(boxRect.left - globeRect.right, 40.0f * canvas.scale)
                << "the box stays next to its globe";
            EXPECT_TRUE(boxRect.Inside({0, 0, pixels.x, pixels.y})) << boxRect;
            // The dropdown is placed on the UI canvas and the controls in the world, so nothing
            // but this check relates the two.
            for (const Control& control : Controls()) {
                EXPECT_FALSE(boxRect.Overlaps(control.rect)) << control.name << control.rect;
            }
            // The caption's room: the box less its arrow (as wide as the box is high) and the
            // frame's padding of 12 points on either side.
            const int pixelSize = static_cast<int>(std::lround(dropdown->fontSize() * canvas.scale));
            // At a scale of 1, a box of 300 x 40 leaves 300 - 40 - 24 = 236 pixels for the name.
            // The names are measured at the font size rounded to whole pixels, and all options are
            // tried, since any of them can become the caption.
            const float room = box.width - box.height - 24.0f * canvas.scale;
            for (const std::string& name : dropdown->options()) {
                EXPECT_LE(font.LineWidth(name, pixelSize), room) << name;
            }
        }
    }
}

}  // namespace
}  // namespace zefo
