#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/RenderResources.h"
#include "engine/resources/FileRoot.h"
#include "engine/resources/JsonFile.h"
#include "framework/ConfigDict.h"
#include "scene_common/FieldHandlerW.h"
#include "scene_common/FieldHandlerWF.h"
#include "scene_common/TaskTextLayout.h"

// Every shipped task text, in every language, laid out by the game's own font in the play
// scene's bubble at the window sizes the game is played at.
namespace zefo {
namespace {

const std::filesystem::path SOURCE(ZEFO_SOURCE_DIR);

struct WindowSize {
    int width;
    int height;
};
// The three the game is played at, and a small square window.
constexpr WindowSize SIZES[] = {{1024, 768}, {1280, 800}, {1920, 1080}, {700, 700}};

// The play scene camera's orthographic size at that window size: a window narrower than the
// wide aspect sees more height, so the width stays.
float OrthographicSize(WindowSize size) {
    const float aspect = static_cast<float>(size.width) / static_cast<float>(size.height);
    return aspect < FieldHandlerWF::WIDE_ASPECT_RATIO
               ? FieldHandlerWF::WIDE_ASPECT_RATIO / aspect *
                     FieldHandlerWF::DEFAULT_CAMERA_ORTHOGRAPHICSIZE
               : FieldHandlerWF::DEFAULT_CAMERA_ORTHOGRAPHICSIZE;
}

float PixelsPerUnit(WindowSize size) {
    return static_cast<float>(size.height) / (2.0f * OrthographicSize(size));
}

// The task text's own size in the shipped play scene.
float SceneTaskTextFontSize() {
    const engine::FileRoot resources(SOURCE / "resources");
    const ConfigDict scene = engine::ReadJsonFile(resources, "Scenes/World4.json");
    float found = 0.0f;
    const auto walk = [&found](const ConfigDict& node, const auto& self) -> void {
        if (node.is_object() && node.value("name", "") == "TaskText") {
            found = node["components"][0]["fontSize"].get<float>();
        }
        if (node.is_structured()) {
            for (const ConfigDict& child : node) {
                self(child, self);
            }
        }
    };
    walk(scene, walk);
    return found;
}

TEST(TaskTextFitTest, EveryShippedTextFitsItsBubbleInEveryLanguageAtEverySize) {
    const float preferred = SceneTaskTextFontSize();
    ASSERT_GT(preferred, 0.0f) << "the play scene has a task text";
    const engine::FileRoot data(SOURCE / "data");
    const ConfigDict languages = engine::ReadJsonFile(data, "Localization/languages.json");
    ASSERT_EQ(languages.size(), 9u);
    engine::TextRasterizer& font = engine::RenderResources::Get().Text();
    int checked = 0;
    for (const auto& [code, name] : languages.items()) {
        const ConfigDict texts =
            engine::ReadJsonFile(data, "Localization/text_" + code + ".json");
        for (const auto& [key, value] : texts.items()) {
            if (key.rfind("(task-code)", 0) != 0) {
                continue;
            }
            std::string text = value.get<std::string>();
            std::replace(text.begin(), text.end(), '#', '\n');
            for (const WindowSize size : SIZES) {
                SCOPED_TRACE(code + " " + key + " at " + std::to_string(size.width) + "x" +
                             std::to_string(size.height));
                const TaskTextLayout::Result layout =
                    TaskTextLayout::Fit(text, FieldHandlerW::TaskTextRoom(OrthographicSize(size)), preferred,
                                        PixelsPerUnit(size), size.height, font);
                EXPECT_TRUE(layout.fits) << layout.lines.size() << " lines at "
                                         << layout.pixelSize << " px: " << text;
                EXPECT_GE(layout.pixelSize, TaskTextLayout::MinimumPixelSize(size.height));
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace zefo
