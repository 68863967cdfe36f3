/*
 * Loads a scene's managers and task over several frames, and gives field scenes camera fitting,
 * scene switching and screenshots. Awake starts two routines that run side by side: one readies
 * LocalizationManager and FileManager and picks the default task, the other waits for both and for
 * _defaultTaskPending to drop, then reads the task file and passes a good task to LoadLevel and a
 * bad one to RefuseLevel. Update refits the camera when the aspect changes and answers the Alt +
 * Ctrl chords. Screenshots hide the background first and bring it back after a delay.
 */
#include "scene_common/FieldHandlerWF.h"

#include <exception>
#include <vector>

#include "engine/core/EngineException.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/resources/FileError.h"
#include "engine/resources/FileFormatError.h"
#include "engine/resources/FileRequest.h"
#include "engine/resources/FileRoot.h"
#include "engine/resources/FileSystem.h"
#include "engine/resources/JsonFile.h"
#include "framework/FrameworkException.h"
#include "framework/GameEngine.h"
#include "framework/GlobalData.h"
#include "framework/InputController.h"
#include "framework/PathHelper.h"
#include "framework/StringFormat.h"
#include "framework/TypeMismatchException.h"
#include "scene_common/DataFolders.h"
#include "scene_common/FileManager.h"
#include "scene_common/LocalizationManager.h"

namespace zefo {

namespace {

constexpr const char* FREEZE_EVENTS = "Freeze-events";
constexpr const char* UNFREEZE_EVENTS = "Unfreeze-events";
constexpr const char* CAMERA_UPDATE_SIZE = "Main-camera-update-size";
constexpr const char* BACKGROUND_TAG = "Background";
constexpr float SHOW_BACKGROUND_DELAY = 0.25f;

}  // namespace

void FieldHandlerWF::Awake() {
    FieldHandler::Awake();
    EventManager& events = GameEngine::INSTANCE().EventManager();
    events.RegisterEventCommandListener(FREEZE_EVENTS, *this);
    events.RegisterEventCommandListener(UNFREEZE_EVENTS, *this);
    GlobalData::INSTANCE().SetItem("scene-mode", _sceneMode);
    StartRoutine(LoadManagerList());
    if (_sceneMode != SceneMode::Menu) {
        StartRoutine(LoadFileOnRequest());
    }
}

void FieldHandlerWF::Start() {
    FieldHandler::Start();
    CheckAndSetCameraSizeBasedOnAspectRatio();
}

void FieldHandlerWF::Update() {
    FieldHandler::Update();
    // _cameraAspect holds the aspect of the last fit, so the fit runs again after a resize and not
    // every frame.
    if (const engine::Camera* camera = engine::Camera::main();
        camera != nullptr && camera->aspect() != _cameraAspect) {
        CheckAndSetCameraSizeBasedOnAspectRatio();
    }
    const engine::Input* input = engine::Input::Current();
    // Alt + Ctrl chords are never typing: they work while a text field has the keyboard.
    if (input == nullptr || !input->RawKey(engine::Key::LeftAlt) ||
        !input->RawKey(engine::Key::LeftControl)) {
        return;
    }
    if (input->RawKeyDown(engine::Key::A)) {
        SwitchPlayAndAdminScene();
    }
    if (input->RawKeyDown(engine::Key::I)) {
        // With Shift the picture gets a transparent background; without it the main camera's view
        // is saved as drawn.
        if (input->RawKey(engine::Key::LeftShift)) {
            ScreenShotToFileV2();
        } else {
            ScreenShotToFile();
        }
    }
}

void FieldHandlerWF::Bind(engine::FieldBinder& binder) {
    FieldHandler::Bind(binder);
    binder.Field("levelDefaultDirPath", _levelDefaultDirPath);
    binder.Field("levelDefaultFileName", _levelDefaultFileName);
}

void FieldHandlerWF::LoadLevel(const ConfigDict& /*levelDict*/) {}

void FieldHandlerWF::CreateNewLevel() {}

void FieldHandlerWF::OnCommand(const std::string& eventName, const std::string& /*eventCommand*/,
                               const std::any& /*objectCommand*/) {
    if (eventName != FREEZE_EVENTS && eventName != UNFREEZE_EVENTS) {
        return;
    }
    InputController* inputController = FindInputController();
    if (inputController == nullptr) {
        engine::Log::Error("Can't find input controller");
        return;
    }
    inputController->SetFreeze(eventName == FREEZE_EVENTS);
}

// Can give null, and the callers differ in what they do then: OnCommand logs it, while
// FieldHandlerW::SetPause throws.
InputController* FieldHandlerWF::FindInputController() const {
    return gameObject()->GetComponentInChildren<InputController>();
}

void FieldHandlerWF::CheckAndSetCameraSizeBasedOnAspectRatio() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        return;
    }
    const float aspect = camera->aspect();
    _cameraAspect = aspect;
    if (aspect < WIDE_ASPECT_RATIO) {
        // Keeps the visible width the same as on a wide screen: width follows size times aspect,
        // so at three quarters of WIDE_ASPECT_RATIO the size becomes 4/3 of the default and the
        // product is unchanged.
        camera->SetOrthographicSize(WIDE_ASPECT_RATIO / aspect * DEFAULT_CAMERA_ORTHOGRAPHICSIZE);
        _cameraWidened = true;
        GameEngine::INSTANCE().EventManager().TriggerEventCommand(CAMERA_UPDATE_SIZE, "");
    } else if (_cameraWidened) {
        // Resets just a size that was widened here, so a window that is wide from the start keeps
        // the size the scene gave its camera and sends no event.
        camera->SetOrthographicSize(DEFAULT_CAMERA_ORTHOGRAPHICSIZE);
        _cameraWidened = false;
        GameEngine::INSTANCE().EventManager().TriggerEventCommand(CAMERA_UPDATE_SIZE, "");
    }
}

engine::Routine FieldHandlerWF::LoadManagerList() {
    if (_sceneMode != SceneMode::Menu) {
        // The task structure does not depend on the texts, so both are read at once; the
        // task itself still waits for the texts (its file may be a variant of the language).
        StartRoutine(LoadFileManager());
    }
    co_await LoadLocalizationManager();
    if (_sceneMode == SceneMode::Menu) {
        co_await LoadFileManager();
    }
}

engine::Routine FieldHandlerWF::LoadLocalizationManager() {
    _localizationManager = &LocalizationManager::INSTANCE();
    _localizationManager->Initialize();
    // Lambdas in co_await operands capture only `this`: the compiler mishandles temporaries
    // with destructors there.
    co_await engine::WaitUntil{[this] { return IsLocalizationReady(); }};
}

engine::Routine FieldHandlerWF::LoadFileManager() {
    _fileManager = &FileManager::INSTANCE();
    // An initialised manager already holds the task chosen before this scene was loaded, for
    // example by a next-task event, so the default must not overwrite it.
    if (!_fileManager->IsInitialize()) {
        // Raised before Initialize, so LoadFileOnRequest can't find the manager ready while the
        // default task is still unset and read the wrong file.
        _defaultTaskPending = true;
        try {
            _fileManager->Initialize();
            co_await engine::WaitUntil{[this] { return IsFileManagerReady(); }};
            if (_sceneMode != SceneMode::Menu) {
                if (_levelDefaultDirPath.empty() || _levelDefaultFileName.empty()) {
                    throw FrameworkException(
                        "In FieldHandler: _levelDefaultDirPath or levelDefaultFileName are "
                        "empty.");
                }
                _fileManager->SetTaskAndRefreshTasksNames(_levelDefaultDirPath,
                                                          _levelDefaultFileName);
            }
        } catch (...) {
            // The task load waits for this decision; a failure must not hold it forever.
            _defaultTaskPending = false;
            throw;
        }
        _defaultTaskPending = false;
    }
    co_await engine::WaitUntil{[this] { return IsFileManagerReady(); }};
}

// The pointer test covers a call from LoadFileOnRequest before LoadLocalizationManager has set it.
bool FieldHandlerWF::IsLocalizationReady() const {
    return _localizationManager && _localizationManager->IsInitialize();
}

bool FieldHandlerWF::IsFileManagerReady() const {
    return _fileManager && _fileManager->IsInitialize();
}

engine::Routine FieldHandlerWF::LoadFileOnRequest() {
    _taskFileManager = &FileManager::INSTANCE();
    co_await engine::WaitUntil{[this] {
        return _taskFileManager && _taskFileManager->IsInitialize() && !_defaultTaskPending &&
               IsLocalizationReady();
    }};
    // A teacher's copy of the task, in the user's folder, comes before the shipped one.
    const std::string relativePath = _taskFileManager->GetActualOrDefaultRelativePath();
    const engine::FileRoot root = DataFolders::Holding(relativePath);
    // The task's byte limit goes into the read, so the size is bounded before any parsing.
    const engine::FileRequest request =
        engine::FileRequest::Start(root, relativePath, engine::JsonLimits::Task().maxBytes);
    // At least one frame passes before the level is set up, even when the read ends at once.
    co_await engine::NextFrame{};
    co_await request;
    // Set for a failed read as well: it says the read is over, not that a level is there.
    _levelLoadEnded = true;
    if (!request.Succeeded()) {
        if (request.ErrorKind() == engine::FileErrorKind::NotFound) {
            // No task for this scene; the scene itself goes on.
            engine::Log::Warning(request.Error());
        } else {
            RefuseLevel(FormatMessage("Task file ({0}) can't be opened: {1}",
                                      {relativePath, request.Error()}));
        }
        co_return;
    }
    if (GlobalData::INSTANCE().GetItemOrDefault("create-new-level", false)) {
        CreateNewLevel();
        co_return;
    }
    // Parsed into a local first, so _levelDict is not touched by a task that fails a check below.
    ConfigDict parsed;
    try {
        parsed = engine::ParseJson(request.Text(), relativePath, engine::JsonLimits::Task());
    } catch (const std::exception& e) {
        RefuseLevel(
            FormatMessage("Task file ({0}) can't be opened: {1}", {relativePath, e.what()}));
        co_return;
    }
    // Valid JSON such as [1, 2] parses without error but has no keys for LoadLevel to look up.
    if (!parsed.is_object()) {
        RefuseLevel(FormatMessage("Task file ({0}) can't be opened: it doesn't hold a JSON object.",
                                  {relativePath}));
        co_return;
    }
    _levelDict = std::move(parsed);
    // Passes the stored task, which outlives this routine. The call is outside the try, so an
    // exception from LoadLevel leaves the routine instead of reaching RefuseLevel.
    LoadLevel(*_levelDict);
}

void FieldHandlerWF::RefuseLevel(const std::string& message) {
    engine::Log::Error(message);
}

// Catches EngineException, so a scene that can't be loaded leaves the current one running; other
// exceptions pass through. The result tells the caller which happened.
bool FieldHandlerWF::LoadSceneOrLog(std::string_view sceneName) {
    try {
        engine::Runtime::Get().LoadScene(sceneName);
        return true;
    } catch (const engine::EngineException& e) {
        engine::Log::Error(FormatMessage(
            "Can't load scene ({0}), staying in scene ({1}): {2}",
            {std::string(sceneName), engine::Runtime::Get().activeScene().name(), e.what()}));
        return false;
    }
}

void FieldHandlerWF::SwitchPlayAndAdminScene() {
    const std::string& active = runtime().activeScene().name();
    if (active == PLAY_SCENE) {
        LoadSceneOrLog(ADMIN_SCENE);
    } else if (active == ADMIN_SCENE) {
        LoadSceneOrLog(PLAY_SCENE);
    }
}

// Hides the first object with the Background tag and returns it, so that the caller can hand the
// same node to ShowLater; null means there was none, which ShowLater accepts.
GameObjectHandler* FieldHandlerWF::HideBackground() {
    for (GameObjectHandler* node : runtime().FindAllComponents<GameObjectHandler>()) {
        if (node->gameObject()->CompareTag(BACKGROUND_TAG)) {
            node->Hide();
            return node;
        }
    }
    return nullptr;
}

void FieldHandlerWF::ShowLater(GameObjectHandler* background) {
    if (background == nullptr) {
        return;
    }
    // Held as an ObjectRef and tested again when the delay ends, since the node may have been
    // destroyed in the meantime, for instance by a scene change.
    const engine::ObjectRef<GameObjectHandler> node(background);
    Invoke(
        [node] {
            if (node) {
                node->Show();
            }
        },
        SHOW_BACKGROUND_DELAY);
}

// Logs encoding and file errors instead of throwing, so ScreenShotToFile and CaptureFrame go on to
// ShowLater and the background comes back.
void FieldHandlerWF::SavePicture(const engine::Bitmap& picture, std::string_view fileName) const {
    // Beside the user's own tasks: the shipped folder may be read-only.
    const engine::FileRoot root = DataFolders::Writable();
    const std::vector<std::uint8_t> png = picture.EncodePng();
    if (png.empty()) {
        engine::Log::Error(FormatMessage("Can't encode screenshot ({0}).", {fileName}));
        return;
    }
    try {
        engine::WriteBytesFile(root, fileName, png, {.createParents = true});
    } catch (const engine::FileError& e) {
        engine::Log::Error(e.what());
    }
}

void FieldHandlerWF::ScreenShotToFile() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        engine::Log::Error("Can't take a screenshot without a camera.");
        return;
    }
    GameObjectHandler* background = HideBackground();
    const engine::Bitmap picture =
        camera->RenderToBitmap(camera->pixelWidth(), camera->pixelHeight());
    SavePicture(picture, SCREENSHOT_FILE);
    ShowLater(background);
}

// The two steps before the routine use the main camera without a null test, so the check here has
// to come first. They must also run before CaptureFrame, which takes its cameras and bitmap sizes
// from them.
void FieldHandlerWF::ScreenShotToFileV2() {
    if (engine::Camera::main() == nullptr) {
        engine::Log::Error("Can't take a screenshot without a camera.");
        return;
    }
    CreateBlackAndWhiteCameras();
    CacheAndInitialiseFields();
    StartRoutine(CaptureFrame());
}

engine::Camera* FieldHandlerWF::CreateBackgroundCamera(const std::string& name,
                                                       engine::Color color) {
    engine::Camera* main = engine::Camera::main();
    engine::GameObject* object = runtime().CreateGameObject(name, main->gameObject());
    // Local zero under the main camera's object gives the same viewpoint, and it moves along with
    // the main camera afterwards.
    object->transform()->SetLocalPosition({});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(color);
    // Only rendered on request: it must never become the main camera.
    camera->SetEnabled(false);
    return camera;
}

void FieldHandlerWF::CreateBlackAndWhiteCameras() {
    if (!whiteCam) {
        whiteCam = CreateBackgroundCamera("WhiteBackgroundCamera", {1, 1, 1, 1});
    }
    if (!blackCam) {
        blackCam = CreateBackgroundCamera("BlackBackgroundCamera", {0, 0, 0, 1});
    }
}

// Takes the size from the main camera at each screenshot, so a resized window gives a picture of
// the new size. RenderCamToTexture reads its width and height from these bitmaps.
void FieldHandlerWF::CacheAndInitialiseFields() {
    const engine::Camera* main = engine::Camera::main();
    const int width = main->pixelWidth();
    const int height = main->pixelHeight();
    _textureBlack = engine::Bitmap(width, height);
    _textureWhite = engine::Bitmap(width, height);
    _textureTransparentBackground = engine::Bitmap(width, height);
}

void FieldHandlerWF::RenderCamToTexture(engine::Camera& camera, engine::Bitmap& texture) const {
    // The copy follows the main camera as it is now (the size may have been widened).
    if (const engine::Camera* main = engine::Camera::main()) {
        camera.SetOrthographicSize(main->orthographicSize());
    }
    camera.SetEnabled(true);
    texture = camera.RenderToBitmap(texture.Width(), texture.Height());
    camera.SetEnabled(false);
}

engine::Routine FieldHandlerWF::CaptureFrame() {
    GameObjectHandler* hidden = HideBackground();
    const engine::ObjectRef<GameObjectHandler> background(hidden);
    co_await engine::EndOfFrame{};
    if (blackCam && whiteCam) {
        RenderCamToTexture(*blackCam, _textureBlack);
        RenderCamToTexture(*whiteCam, _textureWhite);
        _textureTransparentBackground = CalculateOutputTexture(_textureBlack, _textureWhite);
        SavePicture(_textureTransparentBackground, SCREENSHOT_V2_FILE);
    }
    ShowLater(background.Get());
}

// Both pictures must have the same size, since the loops use the black one's size for both.
engine::Bitmap FieldHandlerWF::CalculateOutputTexture(const engine::Bitmap& black,
                                                      const engine::Bitmap& white) {
    engine::Bitmap output(black.Width(), black.Height());
    for (int y = 0; y < black.Height(); ++y) {
        for (int x = 0; x < black.Width(); ++x) {
            const engine::Color onBlack = black.GetPixel(x, y).ToColor();
            const engine::Color onWhite = white.GetPixel(x, y).ToColor();
            // A pixel with colour c and alpha a shows c*a over black and c*a + 1 - a over white,
            // so black minus white plus 1 is a. One channel is enough, as the 1 - a part is the
            // same in all three. Red 0.4 on black and 0.9 on white gives alpha 0.5.
            const float alpha = onBlack.r - onWhite.r + 1.0f;
            // Bare background is 0 on black and 1 on white, giving alpha 0, which can't be divided
            // by.
            if (alpha == 0.0f) {
                output.SetPixel(x, y, {0, 0, 0, 0});
                continue;
            }
            // Undoes the multiplication by alpha: 0.4 / 0.5 restores the red of 0.8.
            output.SetPixel(x, y,
                            engine::Color32::From(
                                {onBlack.r / alpha, onBlack.g / alpha, onBlack.b / alpha, alpha}));
        }
    }
    return output;
}

}  // namespace zefo
