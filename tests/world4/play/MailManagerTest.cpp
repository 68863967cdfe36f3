/*
 * Drives the mail form through its widgets in a headless play scene and checks what it shows,
 * refuses and hands to the mail service. The fixture shuts out any mail account of the machine,
 * fixes the language and waits for the texts before a form opens. A test opens the form, fills the
 * fields and clicks or sends, then looks at the widgets, the recorded events and the stored
 * recipients. Handing a message over and the end of its sending are separate events, and the
 * second needs later frames. The settings file and the language source are static and have to be
 * put back after each test.
 */
#include <any>
#include <cmath>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderResources.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/WidgetTree.h"
#include "framework/EventCommandListener.h"
#include "framework/GameEngine.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/GlobalData.h"
#include "framework/SceneMode.h"
#include "scene_common/LocalizationManager.h"
#include "scene_common/PathsW4.h"
#include "tests/support/HeadlessPlay.h"
#include "tests/support/TemporaryFolder.h"
#include "world4/play/MailManager.h"
#include "world4/play/MailService.h"

namespace zefo {
namespace {

// Joins name and command into one string, so a test can compare the whole sequence at once, order
// and repeats included. An event without a command keeps the colon, as in "Mail-close:".
class EventRecorder final : public EventCommandListener {
public:
    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any&) override {
        events.push_back(eventName + ":" + eventCommand);
    }
    std::vector<std::string> events;
};

// The form from its template over the game's own texts (English), with no mail account unless a
// test gives one, so nothing leaves the machine.
class MailManagerTest : public ::testing::Test {
protected:
    MailManagerTest() {
        // The environment could hold a real account of whoever runs the tests, so these are
        // cleared before anything can read them.
        for (const char* name : {"ZEFO_MAIL_HOST", "ZEFO_MAIL_FROM", "ZEFO_MAIL_USER",
                                 "ZEFO_MAIL_PASSWORD", "ZEFO_MAIL_PORT", "ZEFO_MAIL_CA_FILE"}) {
            unsetenv(name);
        }
        for (const char* name : {"Mail-close", "Mail-sent"}) {
            GameEngine::INSTANCE().EventManager().RegisterEventCommandListener(name, recorder);
        }
        // A path in the temporary folder that no test writes, so there are no settings until a
        // test puts its own file there.
        MailService::SetSettingsFile(folder.Path() / "none.json");
        // Pins English whatever the machine's language is, as the tests compare texts word for
        // word. It has to be set before Initialize.
        LocalizationManager::SetSystemLanguageSource([] { return std::string("en-GB"); });
        LocalizationManager& texts = LocalizationManager::INSTANCE();
        texts.Initialize();
        // The texts load over several frames, so the runtime is stepped until they are ready. The
        // cap of 1000 frames turns a load that never ends into a failure instead of a hang.
        for (int frame = 0; frame < 1000 && !texts.IsInitialize(); ++frame) {
            runtime.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(texts.IsInitialize());
    }
    ~MailManagerTest() override {
        // Both settings are static and would outlive the fixture, leaving the next test with a
        // path into a deleted folder.
        MailService::SetSettingsFile({});
        LocalizationManager::SetSystemLanguageSource({});
    }

    // A main camera of a small picture in one colour, so a capture has something to show.
    void AddCamera() {
        engine::GameObject* object = runtime.CreateGameObject("Main Camera");
        object->SetTag("MainCamera");
        auto* camera = object->AddComponent<engine::Camera>();
        camera->SetBackgroundColor({0.2f, 0.6f, 0.4f, 1.0f});
        camera->SetPixelSize(64, 40);
    }

    // The form as the representation makes it on "Mail-open", after its start step.
    MailManager* Open() {
        auto* form = GameObjectHandlerHelper::CreateAndGetFromPrefab<MailManager>(
            PathsW4::Paths::MAIL_CANVAS_FORM, std::nullopt);
        runtime.Step();
        return form;
    }

    // Finds a widget by its path below the form. The check names a wrong path. It is an EXPECT
    // because the ASSERT macros return without a value and can't be used in a function that
    // returns one.
    template <class T>
    static T* Widget(MailManager* form, const std::string& path) {
        engine::GameObject* object = form->gameObject()->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    // Builds the path from the field's name: "To" becomes "Form/ToInput".
    static engine::InputField* Input(MailManager* form, const std::string& name) {
        return Widget<engine::InputField>(form, "Form/" + name + "Input");
    }
    static void Fill(MailManager* form, const std::string& to, const std::string& subject,
                     const std::string& message) {
        Input(form, "To")->UserSubmit(to);
        Input(form, "Subject")->UserSubmit(subject);
        Input(form, "Message")->UserSubmit(message);
    }
    // The tests step the runtime after this, before they open another form.
    static void Destroy(MailManager* form) { engine::Runtime::Get().Destroy(form->gameObject()); }

    // Members are built in this order and destroyed in reverse. The folder outlives the runtime
    // that reads from it, and the runtime reference can be bound only once play exists.
    engine::testing::TemporaryFolder folder;
    testing::HeadlessPlay play{
        {.services = testing::HeadlessPlay::Services::Fresh, .mode = SceneMode::Play}};
    engine::Runtime& runtime = play.runtime();
    EventRecorder recorder;
};

TEST_F(MailManagerTest, OpensWithItsTextsTheSenderTheLastRecipientsAndACapture) {
    folder.Put("mail.json", R"({"host": "127.0.0.1", "from": "robot@example.test"})");
    MailService::SetSettingsFile(folder.Path() / "mail.json");
    GlobalData::INSTANCE().SetItem("mail-to", "anna@example.com");
    // The camera must be there before the form opens, since the capture is taken while opening.
    AddCamera();
    MailManager* form = Open();
    ASSERT_NE(form, nullptr);

    engine::InputField* from = Input(form, "From");
    EXPECT_EQ(from->text(), "robot@example.test");
    EXPECT_TRUE(from->readOnly()) << "messages always go out from the account's address";
    EXPECT_EQ(Input(form, "To")->text(), "anna@example.com");
    EXPECT_EQ(Input(form, "To")->placeholder(), "Addresses, split by ;");
    EXPECT_EQ(Input(form, "Subject")->text(), "");
    EXPECT_EQ(Input(form, "Message")->text(), "");
    EXPECT_EQ(Input(form, "Message")->placeholder(), "Write a few words…");
    EXPECT_EQ(Widget<engine::Label>(form, "Form/ToLabel")->text(), "To:");
    EXPECT_EQ(Widget<engine::Label>(form, "Form/AttachLabel")->text(), "Picture:");
    EXPECT_EQ(Widget<engine::Button>(form, "Form/SendButton")->text(), "Send");
    EXPECT_EQ(Widget<engine::Button>(form, "Form/CloseButton")->text(), "Close");
    EXPECT_EQ(Widget<engine::Label>(form, "Form/ErrorLabel")->text(), "");

    ASSERT_NE(form->Screenshot(), nullptr);
    EXPECT_EQ(form->Screenshot()->Width(), 64);
    EXPECT_EQ(form->Screenshot()->Height(), 40);
    const engine::Color32 pixel = form->Screenshot()->GetPixel(10, 10);
    // The camera's green of 0.6 is 0.6 * 255 = 153 in the picture, so a blank capture would not
    // pass.
    EXPECT_EQ(pixel.g, 153) << "the camera's picture, not an empty one";
    // Compares pointers: the form shows the very picture it will send, not a second capture.
    EXPECT_EQ(Widget<engine::Image>(form, "Form/AttachImage")->picture(), form->Screenshot());
    EXPECT_TRUE(recorder.events.empty());
}

// One problem at a time, in the order recipients, subject, message; each Send starts from white.
TEST_F(MailManagerTest, RefusedEntriesTurnTheirFieldRedAndSendNothing) {
    struct Case {
        const char* to;
        const char* subject;
        const char* message;
        const char* red;
        const char* error;
    };
    // The first case ends in a separator, which leaves an empty address behind it. "Hi" has two
    // letters where three are needed. The last case is wrong in all three fields, and only the
    // first of them may be reported.
    const Case cases[] = {
        {"anna@example.com;", "Robot", "Look!", "To", "Please check the e-mail address."},
        {"anna@example.com; teacher@school.org", "Hi", "Look!", "Subject",
         "The subject needs at least 3 letters."},
        {"anna@example.com", "Robot", "", "Message", "Please write a message."},
        {"", "Hi", "", "To", "Please check the e-mail address."},
    };
    // One form serves all the cases, so a field left red by the case before would be noticed.
    MailManager* form = Open();
    ASSERT_NE(form, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.to) + " | " + c.subject + " | " + c.message);
        Fill(form, c.to, c.subject, c.message);
        ASSERT_TRUE(Widget<engine::Button>(form, "Form/SendButton")->Click());
        // Goes through all four fields, so a second red one fails the case as well.
        for (const char* name : {"From", "To", "Subject", "Message"}) {
            const bool red = std::string(name) == c.red;
            EXPECT_EQ(Input(form, name)->color(),
                      red ? MailManager::INPUT_ERROR_COLOR : MailManager::INPUT_COLOR)
                << name;
        }
        EXPECT_EQ(Widget<engine::Label>(form, "Form/ErrorLabel")->text(), c.error);
    }
    // Gives an event that is raised a frame late the chance to show up before the check that there
    // is none.
    runtime.Step();
    EXPECT_TRUE(recorder.events.empty()) << "nothing handed over, the form stays";
    EXPECT_FALSE(MailService::INSTANCE().IsSending());
    // Refused recipients must not be stored, or the next form would offer them again.
    EXPECT_EQ(GlobalData::INSTANCE().GetItemOrDefault("mail-to", "(none)"), "(none)");
}

TEST_F(MailManagerTest, AHandedOverMessageClosesTheFormAndItsRecipientsAreOfferedAgain) {
    AddCamera();
    MailManager* form = Open();
    ASSERT_NE(form, nullptr);
    // The doubled and trailing blanks are deliberate. Sending has to accept them, and the stored
    // text has to keep them.
    const std::string to = "anna@example.com;  teacher@school.org ";
    Fill(form, to, "My robot", "Look at my drawing!");
    ASSERT_TRUE(Widget<engine::Button>(form, "Form/SendButton")->Click());

    // The form asks to be closed as soon as the message is handed over, without waiting for the
    // result of the sending.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Mail-close:"}));
    EXPECT_EQ(form->Screenshot(), nullptr) << "the capture went with the message";
    EXPECT_EQ(GlobalData::INSTANCE().GetItemOrDefault("mail-to", ""), to) << "as typed";
    EXPECT_EQ(Widget<engine::Label>(form, "Form/ErrorLabel")->text(), "");

    // The sending outlives the form; without an account it fails, reported on a later frame.
    Destroy(form);
    runtime.Step();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Mail-close:", "Mail-sent:error"}));

    // A new form takes the recipients from the stored item, while the subject starts empty.
    form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Input(form, "To")->text(), to);
    EXPECT_EQ(Input(form, "Subject")->text(), "");
}

TEST_F(MailManagerTest, TheCaptureIsAttachedOnlyWhenThereIsOne) {
    // The order matters: a camera once added stays in the scene, so the round without one has to
    // come first.
    for (const bool withCamera : {false, true}) {
        SCOPED_TRACE(withCamera ? "with a camera" : "without a camera");
        if (withCamera) {
            AddCamera();
        }
        MailManager* form = Open();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Screenshot() != nullptr, withCamera);
        Fill(form, "anna@example.com", "My robot", "Look!");
        MailFormCheckResult built = form->BuildMessage();
        ASSERT_TRUE(built.Accepted());
        // The attachment's name is set in both rounds, so only the emptiness of the bytes tells
        // whether a picture goes along.
        EXPECT_EQ(built.message.jpeg.empty(), !withCamera);
        EXPECT_EQ(built.message.attachmentName, "zefo.jpg");
        Destroy(form);
        runtime.Step();
    }
}

// Each field's hint, in every language, fits on its field's one line at the window sizes the
// game is played at, measured by the game's font as the form draws it: the field less the
// frame's padding of 12 points on either side.
TEST_F(MailManagerTest, EveryHintFitsItsFieldInEveryLanguageAtEverySize) {
    const engine::Vector2 sizes[] = {{1024, 768}, {1280, 800}, {1920, 1080}};
    engine::TextRasterizer& font = engine::RenderResources::Get().Text();
    LocalizationManager& texts = LocalizationManager::INSTANCE();
    // A copy, so that loading another language inside the loop can't disturb the iteration.
    const ConfigDict languages = texts.GetLanguageDict();
    // Without a fixed count an empty dictionary would skip the loop and pass with nothing
    // measured.
    ASSERT_EQ(languages.size(), 9u);
    for (const auto& [code, name] : languages.items()) {
        SCOPED_TRACE(code);
        texts.Reinitialize(code);
        // Changing the language loads its texts anew over several frames. The form opens only
        // afterwards, so that its hints are in the new language.
        for (int frame = 0; frame < 1000 && !texts.IsInitialize(); ++frame) {
            runtime.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(texts.IsInitialize());
        MailManager* form = Open();
        ASSERT_NE(form, nullptr);
        for (const char* field : {"To", "Subject", "Message"}) {
            const engine::InputField* input = Input(form, field);
            ASSERT_NE(input, nullptr);
            ASSERT_FALSE(input->placeholder().empty()) << field;
            for (const engine::Vector2 pixels : sizes) {
                SCOPED_TRACE(std::to_string(static_cast<int>(pixels.x)) + "x" +
                             std::to_string(static_cast<int>(pixels.y)));
                // The scale fits the layout's points into the window's pixels. The field, the font
                // and the padding all have to be measured with this one scale.
                const engine::UiCanvas canvas{
                    pixels, engine::UiCanvas::FitScale(pixels, engine::UiCanvas::LAYOUT_POINTS)};
                const engine::ScreenRect rect = input->ComputeScreenRect(canvas);
                // Rounded to whole pixels, as the rasterizer takes an integer size. A font of 21
                // points at a scale of 1.5 is 31.5 and becomes 32.
                const int pixelSize =
                    static_cast<int>(std::lround(input->fontSize() * canvas.scale));
                EXPECT_LE(font.LineWidth(input->placeholder(), pixelSize),
                          rect.width - 24.0f * canvas.scale)
                    << field << ": " << input->placeholder();
            }
        }
        Destroy(form);
        runtime.Step();
    }
}

TEST_F(MailManagerTest, CloseAsksToCloseAndSendsNothing) {
    MailManager* form = Open();
    ASSERT_NE(form, nullptr);
    // Filled with entries that Send would accept, so the only thing that keeps the message from
    // going out is the choice of Close.
    Fill(form, "anna@example.com", "My robot", "Look!");
    ASSERT_TRUE(Widget<engine::Button>(form, "Form/CloseButton")->Click());
    runtime.Step();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Mail-close:"}));
    EXPECT_FALSE(MailService::INSTANCE().IsSending());
    EXPECT_EQ(GlobalData::INSTANCE().GetItemOrDefault("mail-to", "(none)"), "(none)");
}

// A server that takes the connection and never answers keeps the first sending running.
TEST_F(MailManagerTest, WhileASendingRunsTheFormStaysOpenWithWhatWasTyped) {
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port stays 0, which lets the system pick a free one at bind.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), size), 0);
    // Listening is enough. The system completes connections waiting in the queue, so the client
    // connects and then waits for a greeting, as nothing here accepts or writes.
    ASSERT_EQ(listen(server, 4), 0);
    // Reads back the port the system picked, so it can go into the settings file in host byte
    // order.
    ASSERT_EQ(getsockname(server, reinterpret_cast<sockaddr*>(&address), &size), 0);
    folder.Put("mail.json", R"({"host": "127.0.0.1", "port": )" +
                                std::to_string(ntohs(address.sin_port)) +
                                R"(, "from": "robot@example.test"})");
    MailService::SetSettingsFile(folder.Path() / "mail.json");

    MailManager* first = Open();
    ASSERT_NE(first, nullptr);
    Fill(first, "anna@example.com", "First robot", "Look!");
    first->Send();
    // The rest of the test depends on this sending still running.
    ASSERT_TRUE(MailService::INSTANCE().IsSending());
    Destroy(first);
    runtime.Step();

    MailManager* second = Open();
    ASSERT_NE(second, nullptr);
    Fill(second, "teacher@school.org", "Second robot", "Look again!");
    second->Send();
    // The first form's close is the only event: the second form was not closed, and the first
    // sending has not reported an end yet.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Mail-close:"})) << "only the first";
    EXPECT_EQ(Widget<engine::Label>(second, "Form/ErrorLabel")->text(),
              "Oops, the picture could not be sent.");
    EXPECT_EQ(Input(second, "Subject")->text(), "Second robot");
    // Still the recipients of the first message. A form that could not hand over its message must
    // not replace them.
    EXPECT_EQ(GlobalData::INSTANCE().GetItemOrDefault("mail-to", ""), "anna@example.com");
    // Closing the listening socket drops the connection it never accepted, so the running sending
    // doesn't have to wait for an answer any longer.
    close(server);
}

}  // namespace
}  // namespace zefo
