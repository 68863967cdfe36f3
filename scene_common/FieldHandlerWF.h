#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "framework/ConfigDict.h"
#include "framework/EventCommandListener.h"
#include "framework/FieldHandler.h"
#include "scene_common/FileManager.h"
#include "scene_common/LocalizationManager.h"

namespace zefo {

class InputController;

// The root node of every scene of the game: publishes the scene mode, brings up the
// localisation and the task structure, and in the play and editor scenes reads the current
// task file and hands it to the subclass (LoadLevel, or CreateNewLevel after the editor's
// new-grid request). It widens the camera below 16:10, freezes input on request and answers
// the developer keys: Alt+Ctrl+A switches between the play and the editor scene, Alt+Ctrl+I
// takes a screenshot (with Shift, one with a transparent background).
//
// Template fields: "sceneMode", "levelDefaultDirPath" ("world4/unitA"), "levelDefaultFileName"
// ("01").
class FieldHandlerWF : public FieldHandler, public EventCommandListener {
public:
    static constexpr float DEFAULT_CAMERA_ORTHOGRAPHICSIZE = 5.4f;
    static constexpr float WIDE_ASPECT_RATIO = 1.6f;
    static constexpr std::string_view PLAY_SCENE = "World4";
    static constexpr std::string_view ADMIN_SCENE = "World4Admin";
    static constexpr std::string_view SCREENSHOT_FILE = "Screenshot.png";
    static constexpr std::string_view SCREENSHOT_V2_FILE = "Screenshot-v2.png";

    explicit FieldHandlerWF(zefo::SceneMode sceneMode = zefo::SceneMode::NoneDefinied)
        : FieldHandler(sceneMode) {}

    // The node's creation step, the freeze events, "scene-mode" and the two routines.
    void Awake() override;
    // Widens the camera on narrow screens.
    void Start() override;
    // The developer key combinations.
    void Update() override;
    void Bind(engine::FieldBinder& binder) override;

    // Called with the parsed task file; nothing here.
    virtual void LoadLevel(const ConfigDict& levelDict);
    // Called instead of LoadLevel when the editor asked for a new task; nothing here.
    virtual void CreateNewLevel();
    // Called instead of LoadLevel when the task file can't be opened (too large, broken or
    // too deeply nested JSON, or refused by a subclass's checks); `message` names the file and
    // the reason. Here it is logged as an error.
    virtual void RefuseLevel(const std::string& message);
    // "Freeze-events" and "Unfreeze-events"; other names are left to subclasses.
    void OnCommand(const std::string& eventName, const std::string& eventCommand,
                   const std::any& objectCommand) override;
    // Writes what the main camera shows to "Screenshot.png" in the data folder, without the
    // object tagged "Background".
    virtual void ScreenShotToFile();
    // At the end of this frame, renders over black and over white and writes the picture with
    // its alpha worked out to "Screenshot-v2.png" in the data folder.
    virtual void ScreenShotToFileV2();

    // Below 16:10 the main camera shows the world width of a 16:10 screen at the default size;
    // raises "Main-camera-update-size" when it changed the size. Done at the start and again
    // whenever the screen's shape changes (a window resized, a tablet turned), so a camera
    // widened before goes back to the default size on a wide screen.
    void CheckAndSetCameraSizeBasedOnAspectRatio();

    // The parsed current task; no value until it was read (or when it could not be).
    const std::optional<ConfigDict>& LevelDictionary() const { return _levelDict; }
    void SetLevelDefault(std::string dirPath, std::string fileName) {
        _levelDefaultDirPath = std::move(dirPath);
        _levelDefaultFileName = std::move(fileName);
    }
    // The task load has ended, well or badly (play and editor scenes).
    bool IsLevelLoadEnded() const { return _levelLoadEnded; }

    // The picture with alpha from one rendered over black and one over white (same size): the
    // alpha is measured on the red channel, a pixel with alpha 0 is fully transparent.
    static engine::Bitmap CalculateOutputTexture(const engine::Bitmap& black,
                                                 const engine::Bitmap& white);
    // Loads the scene; a scene that cannot be loaded is logged and the current one stays.
    static bool LoadSceneOrLog(std::string_view sceneName);

    const engine::Bitmap& TextureTransparentBackground() const {
        return _textureTransparentBackground;
    }

protected:
    // Alt + Ctrl + A: from the play scene to the editor and back.
    virtual void SwitchPlayAndAdminScene();
    // The input controller on the root or below it, or null.
    InputController* FindInputController() const;

    std::string _levelDefaultDirPath;
    std::string _levelDefaultFileName;
    std::optional<ConfigDict> _levelDict;

private:
    engine::Routine LoadManagerList();
    engine::Routine LoadLocalizationManager();
    engine::Routine LoadFileManager();
    engine::Routine LoadFileOnRequest();
    engine::Routine CaptureFrame();
    void CreateBlackAndWhiteCameras();
    void CacheAndInitialiseFields();
    void RenderCamToTexture(engine::Camera& camera, engine::Bitmap& texture) const;
    engine::Camera* CreateBackgroundCamera(const std::string& name, engine::Color color);
    // Hides the background node; the node to show again later, or null.
    GameObjectHandler* HideBackground();
    void ShowLater(GameObjectHandler* background);
    void SavePicture(const engine::Bitmap& picture, std::string_view fileName) const;

    // This root brought the file manager up and has not set the default task yet: the task
    // file must not be asked for before.
    bool _defaultTaskPending = false;
    bool IsLocalizationReady() const;
    bool IsFileManagerReady() const;
    engine::ObjectRef<LocalizationManager> _localizationManager;
    engine::ObjectRef<FileManager> _fileManager;
    engine::ObjectRef<FileManager> _taskFileManager;
    bool _levelLoadEnded = false;
    float _cameraAspect = 0.0f;  // the aspect the camera size was last worked out for
    bool _cameraWidened = false;

    engine::ObjectRef<engine::Camera> whiteCam;
    engine::ObjectRef<engine::Camera> blackCam;
    engine::Bitmap _textureBlack{0, 0};
    engine::Bitmap _textureWhite{0, 0};
    engine::Bitmap _textureTransparentBackground{0, 0};
};

}  // namespace zefo
