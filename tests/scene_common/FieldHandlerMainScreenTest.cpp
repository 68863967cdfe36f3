/*
 * Runs the main screen in a real runtime and checks its language list, its texts, the world option
 * and the quit button. A test loads the scene, steps until the screen is initialized, and where
 * texts matter also waits for LocalizationManager and steps once more. The two waits are separate
 * because the screen is ready as soon as the language list is read. The localization, the global
 * data and the quit request are reached through static access, not through the runtime. The last
 * test builds its own runtime over the shipped data.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/QuitRequest.h"
#include "engine/resources/FileRoot.h"
#include "engine/resources/JsonFile.h"
#include "engine/ui/Dropdown.h"
#include "framework/GameException.h"
#include "framework/GlobalData.h"
#include "framework/InputController.h"
#include "scene_common/FieldHandlerMainScreen.h"
#include "scene_common/LocalizedTextHandler.h"
#include "tests/scene_common/MenuTestSupport.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using ::testing::ElementsAre;

// Adds the two things the tests here keep asking for: the language list and the wait for the
// screen.
class FieldHandlerMainScreenTest : public MenuSceneTest {
protected:
    // Dereferences the result at once, so a scene with a dropdown must be loaded before the call.
    // The tests also use it while the list is hidden.
    engine::Dropdown& Dropdown() const {
        return *runtime.FindFirstComponent<engine::Dropdown>(true);
    }
    // Looks the screen up again at each check and accepts that there is none yet, so it can be
    // called straight after a scene load. The result is false if the screen doesn't get ready,
    // which callers assert.
    bool UntilInitialized() {
        return StepUntil(runtime, [this] {
            const auto* screen = runtime.FindFirstComponent<FieldHandlerMainScreen>();
            return screen != nullptr && screen->IsInitialized();
        });
    }
};

TEST_F(FieldHandlerMainScreenTest, InputWaitsForTheLanguagesAndTheListShowsThem) {
    runtime.LoadSceneNow("MainScreen");
    // One step is enough for the input controller to be there and frozen, but not for the
    // languages to be read.
    runtime.Step();
    const auto* input = runtime.FindFirstComponent<InputController>();
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(input->IsFrozen());
    ASSERT_TRUE(UntilInitialized());
    EXPECT_FALSE(input->IsFrozen());

    const auto& screen = *runtime.FindFirstComponent<FieldHandlerMainScreen>();
    EXPECT_EQ(Text("Field/Version"), FieldHandlerMainScreen::VersionText());
    // Searching backwards from position 0 can only match at the start, so this is a prefix check.
    EXPECT_EQ(FieldHandlerMainScreen::VersionText().rfind("v ", 0), 0u);
    EXPECT_THAT(screen.LanguagesDict(),
                ElementsAre(std::pair<std::string, std::string>{"en-gb", "English"},
                            std::pair<std::string, std::string>{"sk-sk", "Slovenčina"}));
    EXPECT_TRUE(Dropdown().IsVisible());
    EXPECT_THAT(Dropdown().options(), ElementsAre("English", "Slovenčina"));
    EXPECT_EQ(Dropdown().captionText(), "English");
}

TEST_F(FieldHandlerMainScreenTest, ASingleLanguageHidesTheList) {
    // The file has to be replaced before the scene is loaded, since the screen reads the list
    // while it starts.
    Put("Localization/languages.json", R"({"sk-sk": "Slovenčina"})");
    runtime.LoadSceneNow("MainScreen");
    ASSERT_TRUE(UntilInitialized());
    EXPECT_EQ(LocalizationManager::INSTANCE().LanguageCode(), "sk-sk");
    EXPECT_FALSE(Dropdown().IsVisible());
    EXPECT_EQ(Dropdown().captionText(), "Slovenčina");
}

TEST_F(FieldHandlerMainScreenTest, ChoosingALanguageTextsTheSceneAgain) {
    runtime.LoadSceneNow("MainScreen");
    ASSERT_TRUE(UntilInitialized());
    LocalizationManager& localization = LocalizationManager::INSTANCE();
    // A ready screen doesn't mean that the texts are loaded, so this is waited for separately; the
    // step after it lets the scene's captions take them.
    ASSERT_TRUE(StepUntil(runtime, [&localization] { return localization.IsInitialize(); }));
    runtime.Step();
    EXPECT_EQ(Text("Field/World4Option/Caption"), "Draw with Zefo");
    EXPECT_EQ(Text("Field/Quit/Caption"), "Quit");

    ASSERT_TRUE(Dropdown().UserSelect(0));
    EXPECT_TRUE(localization.IsInitialize()) << "the language in use is not loaded again";

    // The code changes at once, but the texts arrive later, so the captions are compared only
    // after another wait and step.
    ASSERT_TRUE(Dropdown().UserSelect(1));
    EXPECT_EQ(localization.LanguageCode(), "sk-sk");
    ASSERT_TRUE(StepUntil(runtime, [&localization] { return localization.IsInitialize(); }));
    runtime.Step();
    EXPECT_EQ(Text("Field/World4Option/Caption"), "Kresli so Zefom");
    EXPECT_EQ(Text("Field/Quit/Caption"), "Koniec");
}

TEST_F(FieldHandlerMainScreenTest, ALanguageWithoutItsTextFileGivesWayAndTheScreenStaysUsable) {
    // The list still offers English, but its texts can't be loaded, which makes the manager turn
    // to Slovak.
    std::filesystem::remove(folder.Path() / "Localization/text_en-gb.json");
    // Created before the scene is loaded so that the warning given during loading is counted.
    engine::LogCapture log;
    runtime.LoadSceneNow("MainScreen");
    ASSERT_TRUE(UntilInitialized()) << "the screen waits for the language list only";
    LocalizationManager& localization = LocalizationManager::INSTANCE();
    ASSERT_TRUE(StepUntil(runtime, [&localization] { return localization.IsInitialize(); }));
    runtime.Step();
    EXPECT_EQ(localization.LanguageCode(), "sk-sk");
    EXPECT_EQ(Dropdown().captionText(), "Slovenčina") << "the list shows the language in use";
    EXPECT_EQ(Text("Field/World4Option/Caption"), "Kresli so Zefom");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "language (sk-sk) is used instead"), 1u);

    // Falling back must not leave the input frozen, and the tap proves that the screen still
    // reacts.
    EXPECT_FALSE(runtime.FindFirstComponent<InputController>()->IsFrozen());
    Tap(*runtime.Find("Field/World4Option"));
    runtime.Step();
    EXPECT_EQ(runtime.activeScene().name(), "TasksMenu");
}

TEST_F(FieldHandlerMainScreenTest, ChoosingALanguageWithoutTextsKeepsTheOneShownBefore) {
    // Czech is put first and has a text file, so it could be loaded. That tells going back to the
    // previous language, English, from simply taking the first in the list.
    Put("Localization/languages.json",
        R"({"cs-cz": "Čeština", "en-gb": "English", "sk-sk": "Slovenčina"})");
    Put("Localization/text_cs-cz.json", R"({"menu_world4": "Kresli se Zefem"})");
    std::filesystem::remove(folder.Path() / "Localization/text_sk-sk.json");
    runtime.LoadSceneNow("MainScreen");
    ASSERT_TRUE(UntilInitialized());
    LocalizationManager& localization = LocalizationManager::INSTANCE();
    ASSERT_TRUE(StepUntil(runtime, [&localization] { return localization.IsInitialize(); }));
    EXPECT_EQ(localization.LanguageCode(), "en-gb");

    // Index 2 is Slovak, whose text file was removed above.
    ASSERT_TRUE(Dropdown().UserSelect(2));
    ASSERT_TRUE(StepUntil(runtime, [&localization] { return localization.IsInitialize(); }));
    runtime.Step();
    EXPECT_EQ(localization.LanguageCode(), "en-gb") << "not the first language of the list";
    EXPECT_EQ(Dropdown().captionText(), "English");
    EXPECT_EQ(Text("Field/World4Option/Caption"), "Draw with Zefo");
}

TEST_F(FieldHandlerMainScreenTest, AWorldOptionOpensTheTasksMenuOfThatWorld) {
    auto& screen = Enter<FieldHandlerMainScreen>("MainScreen");
    // "world4" is refused because the name is compared with its case: only "World4" is a world.
    for (const std::string name : {"World9", "", "world4"}) {
        SCOPED_TRACE(name);
        try {
            screen.OnCommand("Level-option-click", name, {});
            FAIL() << "no failure";
        } catch (const GameException& e) {
            EXPECT_EQ(std::string(e.what()),
                      "World name (" + name + ") doesn't defined in TasksMenu.WorldEnum");
        }
        // A refused name must leave nothing behind in the global data, where the next scene would
        // find it.
        EXPECT_EQ(GlobalData::INSTANCE().GetItemOrDefault("world-name", WorldEnum::NoneDefinied),
                  WorldEnum::NoneDefinied);
    }
    // Input is frozen until the languages are read, so a tap made earlier would not count.
    ASSERT_TRUE(UntilInitialized());
    Tap(*runtime.Find("Field/World4Option"));
    runtime.Step();
    EXPECT_EQ(GlobalData::INSTANCE().GetItemOrThrow<WorldEnum>("world-name"), WorldEnum::World4);
    EXPECT_EQ(runtime.activeScene().name(), "TasksMenu");
}

TEST_F(FieldHandlerMainScreenTest, QuitAsksTheGameToEnd) {
    // The request is static and outlives the runtime, so it is cleared before the test and again
    // after it.
    engine::QuitRequest::Clear();
    Enter<FieldHandlerMainScreen>("MainScreen");
    ASSERT_TRUE(UntilInitialized());
    Tap(*runtime.Find("Field/Quit"));
    EXPECT_TRUE(engine::QuitRequest::IsRequested());
    engine::QuitRequest::Clear();
}

// The shipped main screen over the shipped data, with Slovak asked for as --lang does it.
TEST(ShippedMainScreenTest, SpeaksTheChosenLanguage) {
    const std::filesystem::path data = std::filesystem::path(ZEFO_SOURCE_DIR) / "data";
    engine::Runtime runtime(engine::RuntimeSettings{ShippedResources(), data, 1.0 / 60.0});
    // This test has no fixture, so it registers the component types itself, before the scene that
    // uses them is loaded.
    engine::RegisterRenderComponents(runtime.registry());
    engine::RegisterInputComponents(runtime.registry());
    engine::RegisterAnimComponents(runtime.registry());
    engine::RegisterUiComponents(runtime.registry());
    RegisterFrameworkComponents(runtime.registry());
    RegisterSceneCommonComponents(runtime.registry());
    // Has to be set before the scene is loaded, as the language is chosen during loading.
    LocalizationManager::SetSystemLanguageSource([] { return std::string("sk-sk"); });
    runtime.LoadSceneNow("MainScreen");
    ASSERT_TRUE(StepUntil(runtime, [&runtime] {
        const auto* screen = runtime.FindFirstComponent<FieldHandlerMainScreen>();
        return screen != nullptr && screen->IsInitialized() &&
               LocalizationManager::INSTANCE().IsInitialize();
    }));
    runtime.Step();
    // The source is static too; an empty one takes the Slovak answer away from later tests.
    LocalizationManager::SetSystemLanguageSource({});

    // Read straight from disk, so the captions are compared with the file and not with what the
    // manager made of it.
    const auto slovak =
        engine::ReadJsonFile(engine::FileRoot(data), "Localization/text_sk-sk.json");
    const std::vector<LocalizedTextHandler*> texts =
        runtime.FindAllComponents<LocalizedTextHandler>();
    // With no texts found the loop below would pass without checking anything.
    ASSERT_FALSE(texts.empty());
    for (const LocalizedTextHandler* text : texts) {
        SCOPED_TRACE(text->Key());
        ASSERT_TRUE(slovak.contains(text->Key()));
        EXPECT_EQ(text->gameObject()->GetComponent<engine::TextRenderer>()->text(),
                  slovak.at(text->Key()).get<std::string>());
    }
}

}  // namespace
}  // namespace zefo
