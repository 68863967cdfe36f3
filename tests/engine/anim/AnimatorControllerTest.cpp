/*
 * Feeds controller JSON to AnimatorController and checks both the parsed result and the wording of
 * the errors. FromJson takes an already parsed document plus a path used for messages; called as
 * it is here, it can't read clip files, so these tests write their clips inline. Load goes through
 * a FileRoot instead and resolves the clip files that states name. Bad content surfaces as a
 * FileFormatError whose text leads from the file down to the broken place, while a controller file
 * that isn't there gives a FileError.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/resources/FileError.h"
#include "engine/resources/FileFormatError.h"
#include "tests/engine/anim/AnimTestSupport.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The message of the FileFormatError that reading `text` as a controller throws.
std::string ControllerFault(const std::string& text) {
    // Only FileFormatError is caught. The text must therefore be well-formed JSON: a syntax error
    // would be thrown by Json::parse as the library's own exception and would leave this helper
    // uncaught.
    try {
        AnimatorController::FromJson(Json::parse(text), "test/Broken.json");
    } catch (const FileFormatError& error) {
        // FromJson never opens this path, so it need not exist. It is a label that has to come
        // back unchanged in the error.
        EXPECT_EQ(error.Path(), "test/Broken.json");
        return error.what();
    }
    // Reached when the content was accepted. The text matches none of the expected fragments, so
    // the caller's checks fail and print it.
    return "<no error>";
}

TEST(AnimatorControllerTest, BrokenContentIsReportedWithFileAndPlace) {
    // Each row breaks one rule. The name goes into the trace, the text is the whole controller,
    // and the fault is a fragment that must occur somewhere in the message. Fragments that begin
    // with a place, such as state "A": transitions[0]: to:, also pin the path to the broken value;
    // the shorter ones pin the reason alone. To add a rule, add a row that is valid in all other
    // respects, or another error may be reported first.
    const struct {
        const char* name;
        const char* text;
        const char* fault;
    } cases[] = {
        {"no states", R"({"parameters": {}})", "missing key \"states\""},
        {"empty states", R"({"states": {}})", "at least one state"},
        {"typo at top", R"({"states": {"A": {}}, "defualt": "A"})", "unknown key \"defualt\""},
        {"unknown default", R"({"states": {"A": {}}, "default": "B"})", "default: no state \"B\""},
        {"bad type", R"({"parameters": {"p": "double"}, "states": {"A": {}}})",
         "parameter \"p\": unknown type \"double\""},
        {"bad default",
         R"({"parameters": {"p": {"type": "bool", "default": 1}}, "states": {"A": {}}})",
         "parameter \"p\": default: expected true or false"},
        {"trigger default",
         R"({"parameters": {"t": {"type": "trigger", "default": true}}, "states": {"A": {}}})",
         "a trigger has no default"},
        {"clip and blend", R"({"parameters": {"f": "float"}, "states": {"A": {"clip": {},
          "blend": {"parameter": "f", "children": []}}}})",
         "state \"A\": a state plays a clip or a blend"},
        {"blend on a bool", R"({"parameters": {"b": "bool"}, "states": {"A": {
          "blend": {"parameter": "b", "children": [{"threshold": 0, "clip": {}}]}}}})",
         "blend: parameter: a blend needs a float parameter"},
        {"blend without children", R"({"parameters": {"f": "float"}, "states": {"A": {
          "blend": {"parameter": "f", "children": []}}}})",
         "a blend needs at least one child"},
        {"clip file without loader", R"({"states": {"A": {"clip": "Robot/Move"}}})",
         "state \"A\": clip \"Robot/Move\": clip files can't be read here"},
        {"bad inline clip", R"({"states": {"A": {"clip": {"curves": [
          {"property": "colour", "keys": [[0, 1]]}]}}}})",
         "state \"A\": clip: curves[0]: property: unknown property \"colour\""},
        {"keys going back", R"({"states": {"A": {"clip": {"curves": [
          {"property": "scale.x", "keys": [[0.5, 1], [0.2, 2]]}]}}}})",
         "keys[1]: key times must not go down"},
        {"key beyond length", R"({"states": {"A": {"clip": {"length": 1, "curves": [
          {"property": "scale.x", "keys": [[2, 1]]}]}}}})",
         "a key at 2 s lies beyond the length"},
        {"bad sprite", R"({"states": {"A": {"clip": {"curves": [
          {"property": "sprite", "keys": [[0, "NoFolder"]]}]}}}})",
         "a sprite is \"texture/name\""},
        {"wrong value kind", R"({"states": {"A": {"clip": {"curves": [
          {"property": "active", "keys": [[0, 1]]}]}}}})",
         "expected true or false, found 1"},
        {"transition nowhere",
         R"({"states": {"A": {"transitions": [{"to": "B", "exitTime": 1}]}}})",
         "state \"A\": transitions[0]: to: no state \"B\""},
        {"transition always", R"({"states": {"A": {"transitions": [{"to": "A"}]}}})",
         "a transition needs conditions or an exit time"},
        {"cross-fade",
         R"({"states": {"A": {"transitions": [{"to": "A", "exitTime": 1, "duration": 0.25}]}}})",
         "only cuts are played"},
        {"toSelf outside any state",
         R"({"states": {"A": {"transitions": [{"to": "A", "exitTime": 1, "toSelf": true}]}}})",
         "unknown key \"toSelf\""},
        {"unknown parameter", R"({"states": {"A": {}}, "anyState": [{"to": "A",
          "conditions": [{"parameter": "go"}]}]})",
         "anyState[0]: conditions[0]: parameter: no parameter \"go\""},
        {"float without test",
         R"({"parameters": {"f": "float"}, "states": {"A": {}}, "anyState": [{"to": "A",
          "conditions": [{"parameter": "f", "is": true}]}]})",
         "a float condition takes one of \"greater\" or \"less\" for \"f\""},
        {"trigger with test",
         R"({"parameters": {"t": "trigger"}, "states": {"A": {}}, "anyState": [{"to": "A",
          "conditions": [{"parameter": "t", "is": false}]}]})",
         "a trigger condition has only"},
        {"int with real",
         R"({"parameters": {"i": "int"}, "states": {"A": {}}, "anyState": [{"to": "A",
          "conditions": [{"parameter": "i", "equals": 1.5}]}]})",
         "expected a whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = ControllerFault(c.text);
        // The file part of the message is the same for all rows, so it is checked once here, apart
        // from the row's own fragment.
        EXPECT_NE(message.find("Animator controller (test/Broken.json) is broken"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find(c.fault), std::string::npos) << message;
    }
}

TEST(AnimatorControllerTest, ReadsTheFormat) {
    // The order of the keys matters: ordered_json keeps them as written, and the checks below use
    // indices. Parameters are go 0, on 1, f 2 and n 3; states are A 0 and B 1. Adding or moving an
    // entry shifts these numbers.
    const auto controller = AnimatorController::FromJson(Json::parse(R"({
        "parameters": {"go": "trigger", "on": {"type": "bool", "default": true},
                       "f": {"type": "float", "default": 0.5}, "n": {"type": "int", "default": -2}},
        "default": "B",
        "states": {
            "A": {"clip": {"curves": [{"property": "scale.x", "keys": [[0, 1]]}]}},
            "B": {"speed": 0.5, "blend": {"parameter": "f", "children": [
                {"threshold": 1, "clip": {"curves": [{"path": "X", "property": "scale.x", "keys": [[0, 2]]}]}},
                {"threshold": -1, "clip": {"curves": [{"property": "scale.x", "keys": [[0, 3]]}]}}]},
                  "transitions": [{"to": "A", "exitTime": 0.75, "duration": 0,
                                   "conditions": [{"parameter": "on", "is": false}, {"parameter": "n", "less": 0}]}]}
        },
        "anyState": [{"to": "B", "toSelf": true, "conditions": [{"parameter": "go"}]}]
    })"),
                                                         "test/Good.json");
    // An ASSERT, because the lines after it index the list and must not run on one that is too
    // short.
    ASSERT_EQ(controller->Parameters().size(), 4u);
    EXPECT_TRUE(controller->Parameters()[1].defaultBool);
    EXPECT_FLOAT_EQ(controller->Parameters()[2].defaultFloat, 0.5f);
    EXPECT_EQ(controller->Parameters()[3].defaultInt, -2);
    // The default is given by name, and "B" is the second state, hence index 1. The first state
    // would give 0, so a reader that ignored the key would be noticed.
    EXPECT_EQ(controller->DefaultState(), 1u);

    const AnimatorStateDefinition& b = controller->States()[1];
    EXPECT_FLOAT_EQ(b.speed, 0.5f);
    ASSERT_EQ(b.children.size(), 2u);
    EXPECT_FLOAT_EQ(b.children[0].threshold, -1.0f);  // sorted by threshold
    ASSERT_EQ(b.transitions.size(), 1u);
    // 0.75 has an exact float value, so plain equality is enough here.
    EXPECT_EQ(b.transitions[0].exitTime, 0.75f);
    // The test in a condition is folded into its mode: "is": false on a bool becomes IsClear, and
    // "less": 0 on an int becomes Less. Conditions keep their order from the file.
    EXPECT_EQ(b.transitions[0].conditions[0].mode, AnimatorConditionMode::IsClear);
    EXPECT_EQ(b.transitions[0].conditions[1].mode, AnimatorConditionMode::Less);
    // The key is accepted under anyState, whereas the table of broken content shows it refused in
    // a state's own transitions.
    EXPECT_TRUE(controller->AnyStateTransitions()[0].toSelf);

    // "scale.x" of "" is one binding for both clips that key it; "X" has its own.
    ASSERT_EQ(controller->Bindings().size(), 2u);
    // Each state has one flag per binding of the whole controller, in binding order. State A keys
    // only scale.x of "", giving true, false. State B keys "X" in one blend child and "" in the
    // other, and the flags cover all its children, giving true, true.
    EXPECT_EQ(controller->States()[0].writes, (std::vector<bool>{true, false}));
    EXPECT_EQ(b.writes, (std::vector<bool>{true, true}));
}

TEST(AnimatorControllerTest, LoadsClipFilesOnceEachBesideTheController) {
    const auto controller = AnimatorController::Load(testing::AnimFixtures(), "Robot/Robot");
    // FindState's result is dereferenced directly, so the fixture has to keep states with these
    // names.
    const auto& idle = controller->States()[*controller->FindState("Idle")];
    ASSERT_EQ(idle.children.size(), 5u);
    // Two users of one clip file must end up with equal clip members: here two children of one
    // blend, and below two separate states.
    EXPECT_EQ(idle.children.front().motion.clip, idle.children.back().motion.clip);
    EXPECT_EQ(controller->States()[*controller->FindState("Move")].clip->clip,
              controller->States()[*controller->FindState("Jump")].clip->clip);
}

TEST(AnimatorControllerTest, FileFaultsNameTheFile) {
    testing::TemporaryFolder folder;
    // The comma before the last brace makes this a syntax error, so it is reported as a broken
    // JSON file and not as a broken controller.
    folder.Put("Anim/Syntax.json", R"({"states": {"A": {}},})");
    // A clip path starting with "./" is taken from the controller's own folder, so this one
    // becomes Anim/Gone.json. "Clips/Bad" in the next controller has no such start and is taken
    // from the root.
    folder.Put("Anim/MissingClip.json", R"({"states": {"A": {"clip": "./Gone"}}})");
    folder.Put("Anim/BadClip.json", R"({"states": {"A": {"clip": "Clips/Bad"}}})");
    folder.Put("Clips/Bad.json", R"({"length": -1})");
    // From Anim, the first ".." reaches the root and the second leaves it, which is why the
    // expected message speaks of ../Secret.json.
    folder.Put("Anim/Outside.json", R"({"states": {"A": {"clip": "../../Secret"}}})");
    // Clips/Bad.json does exist below the root, so what is refused here is the leading slash and
    // not a missing file.
    folder.Put("Anim/Absolute.json", R"({"states": {"A": {"clip": "/Clips/Bad"}}})");
    const FileRoot root(folder.Path());
    const std::string shown = folder.Path().string();

    const struct {
        const char* path;
        std::string fault;
    } cases[] = {
        {"Anim/Syntax", "JSON file (" + shown + "/Anim/Syntax.json) is broken"},
        {"Anim/MissingClip", "Animator controller (" + shown +
                                 "/Anim/MissingClip.json) is broken: "
                                 "state \"A\": clip \"./Gone\": File (Anim/Gone.json) in folder"},
        {"Anim/BadClip", "Animation clip (" + shown + "/Clips/Bad.json) is broken: length: "},
        {"Anim/Outside", "clip \"../../Secret\": Path (../Secret.json) is refused"},
        {"Anim/Absolute", "clip \"/Clips/Bad\": Path (/Clips/Bad.json) is refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            AnimatorController::Load(root, c.path);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const FileFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
        }
    }
    // A missing controller is a FileError, unlike a missing clip, which above counts as broken
    // content of the controller that names it.
    EXPECT_THROW(AnimatorController::Load(root, "Anim/Nothing"), FileError);
}

}  // namespace
}  // namespace engine
