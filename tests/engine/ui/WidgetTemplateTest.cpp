/*
 * Writes widget templates as JSON into a temporary folder, has a Runtime rooted there instantiate
 * them by name, and reads the built components back. One test follows anchors, slider limits,
 * toggle groups and button state from template to widget; the other checks the error text for an
 * anchor name that isn't known.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateException.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/WidgetTree.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

class WidgetTemplateTest : public ::testing::Test {
protected:
    WidgetTemplateTest() : runtime(RuntimeSettings{.resourcesRoot = folder.Path()}) {
        RegisterUiComponents(runtime.registry());
    }

    // Must stay declared before runtime: members are built in declaration order, and runtime's
    // settings take the path of this folder.
    testing::TemporaryFolder folder;
    Runtime runtime;
};

TEST_F(WidgetTemplateTest, FieldsAndTheGroupComeFromTheTemplate) {
    folder.Put("Ui/Settings.json", R"({
      "name": "Settings",
      "components": [{"type": "Panel", "anchor": "TopRight", "pivot": {"x": 1, "y": 1},
                      "position": {"x": -305, "y": -72}, "size": {"x": 500, "y": 400}},
                     {"type": "ToggleGroup", "allowSwitchOff": true}],
      "children": [
        {"name": "Width", "components": [{"type": "Slider", "value": 9, "maxValue": 7,
                                          "minValue": 1, "wholeNumbers": true}]},
        {"name": "One", "components": [{"type": "Toggle", "group": "..", "isOn": true}]},
        {"name": "Two", "components": [{"type": "Toggle", "group": "..", "isOn": true,
                                        "text": "Dva"}]},
        {"name": "Save", "components": [{"type": "Button", "text": "Uložiť",
                                         "anchor": "Bottom", "interactable": false}]}
      ]
    })");
    GameObject* settings = runtime.Instantiate("Ui/Settings");
    ASSERT_NE(settings, nullptr);

    auto* panel = settings->GetComponent<Panel>();
    EXPECT_EQ(panel->layout().anchorMin, Vector2(1, 1));
    EXPECT_EQ(panel->anchoredPosition(), Vector2(-305, -72));
    // On a 1000 by 800 screen the top-right pivot lies 305 left of the right edge, at 695, so the
    // left edge is 695 - 500 = 195. The top edge is 72 below the screen's top.
    EXPECT_EQ(panel->ComputeScreenRect({{1000, 800}, 1.0f}), (ScreenRect{195, 72, 500, 400}));
    // The value is checked against the range whatever the order of the fields.
    EXPECT_FLOAT_EQ(settings->Find("Width")->GetComponent<Slider>()->value(), 7.0f);

    auto* group = settings->GetComponent<ToggleGroup>();
    // Both toggles name ".." as their group, the parent holding the ToggleGroup, and both ask to
    // be on; the group leaves one active.
    ASSERT_EQ(group->toggles().size(), 2u);
    EXPECT_EQ(group->ActiveToggles().size(), 1u);
    EXPECT_TRUE(group->allowSwitchOff());

    auto* save = settings->Find("Save")->GetComponent<Button>();
    EXPECT_EQ(save->text(), "Uložiť");
    // A button that isn't interactable reports the click as not taken.
    EXPECT_FALSE(save->Click());
}

TEST_F(WidgetTemplateTest, UnknownAnchorIsAClearError) {
    folder.Put("Ui/Bad.json",
               R"({"name": "Bad", "components": [{"type": "Label", "anchor": "Middle"}]})");
    try {
        runtime.Instantiate("Ui/Bad");
        FAIL() << "no exception";
    } catch (const TemplateException& error) {
        EXPECT_NE(std::string(error.what()).find("unknown anchor \"Middle\""), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace engine
