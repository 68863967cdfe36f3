#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

class RoutineRunner;
class Scheduler;
class TemplateStore;

struct RuntimeSettings {
    std::filesystem::path resourcesRoot = "resources";  // templates, Scenes/, sprites...
    std::filesystem::path dataRoot = "data";            // task files, structure, languages
    double fixedDeltaTime = 1.0 / 60.0;                 // the step of Step() without argument
    // The user's data laid over dataRoot (tasks and texts of their own, where saves go);
    // empty: dataRoot alone is read and written.
    std::filesystem::path userDataRoot = {};
};

// Where a frame stage runs; see Runtime::Step.
enum class FramePhase {
    BeforeUpdate,  // input: before the start step
    AfterUpdate,   // after Update, before routines (animation, widgets)
    AfterFrame,    // render: after deferred destruction and scene swaps
};

// The engine: owns the scenes and their objects, the clock, routines, scheduled calls and the
// component registry, and runs frames. One runtime is current at a time (the last created
// that is still alive); Time, Destroy, Instantiate and SceneManager act on it.
class Runtime {
public:
    explicit Runtime(RuntimeSettings settings = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();
    static Runtime& Get();  // the current runtime; there must be one

    RuntimeSettings& settings() { return _settings; }
    const RuntimeSettings& settings() const { return _settings; }
    ComponentRegistry& registry() { return _registry; }
    const ComponentRegistry& registry() const { return _registry; }
    TimeState& time() { return _time; }
    const TimeState& time() const { return _time; }

    // One frame of deltaSeconds (negative or not finite counts as 0), in this order:
    // BeforeUpdate stages (input) -> Start of new components -> Update (scene order) ->
    // AfterUpdate stages -> routines -> scheduled calls -> LateUpdate -> end-of-frame routines
    // -> deferred destruction -> scene swap -> AfterFrame stages (render).
    void Step(double deltaSeconds);
    void Step() { Step(_settings.fixedDeltaTime); }
    void RunFrames(int count) { RunFrames(count, _settings.fixedDeltaTime); }
    void RunFrames(int count, double deltaSeconds);
    bool IsInFrame() const { return _inFrame; }

    // A hook that other modules plug into the frame without changing the core. It runs
    // guarded: an exception is logged with the stage's name. Returns an id for RemoveStage.
    int AddStage(FramePhase phase, std::string name, std::function<void()> run);
    void RemoveStage(int id);

    GameObject* CreateGameObject(std::string name = "GameObject", GameObject* parent = nullptr);
    // A copy of the template at resourcesRoot/<path>.json under parent (its local placement
    // from the template), or a root of the active scene. Throws TemplateException.
    GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr);
    // The same from a template record already parsed (kept by a cache of the caller's own);
    // source names it in errors. Throws TemplateException.
    GameObject* InstantiateRecord(const nlohmann::ordered_json& record, const std::string& source,
                                  GameObject* parent = nullptr);
    // A deep copy of original: objects, local placements and the Bind fields of components;
    // references inside the copied tree point into the copy. Without parent it becomes a root
    // of the active scene at the original's world position and rotation.
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    void Destroy(Object* object, float delaySeconds = 0.0f);
    void DestroyImmediate(Object* object);
    // Moves the object's root into the persistent scene, which scene loads leave alone.
    void DontDestroyOnLoad(GameObject* object);

    Scene& activeScene() { return *_activeScene; }
    Scene& persistentScene() { return *_persistentScene; }
    // The active scene, then the persistent one.
    std::vector<Scene*> loadedScenes() const;
    // Reads resourcesRoot/Scenes/<name>.json now (throws SceneException when it is unknown
    // or broken) and swaps scenes at the end of the current frame (or of the next frame when
    // called between frames). A failure while building it then is logged.
    void LoadScene(std::string_view name);
    // Loads at once; only between frames. Throws SceneException.
    void LoadSceneNow(std::string_view name);
    // Changes whenever objects are added, removed, re-parented or reordered among their
    // siblings, or scenes are swapped: a cache of scene order compares it.
    std::uint64_t hierarchyVersion() const { return _hierarchyVersion; }
    // Parsed templates of the current scene, by path.
    TemplateStore& templates() { return *_templates; }

    // An active object by name, or by path of names ("Panel/Button"; a leading "/" starts at a
    // root), in the loaded scenes.
    GameObject* Find(std::string_view nameOrPath) const;
    // The first component of class T in the loaded scenes, in scene order.
    template <class T>
    T* FindFirstComponent(bool includeInactive = false) const {
        for (Scene* scene : loadedScenes()) {
            for (GameObject* root : scene->GetRootGameObjects()) {
                if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAllComponents(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Scene* scene : loadedScenes()) {
            for (GameObject* root : scene->GetRootGameObjects()) {
                for (T* component : root->GetComponentsInChildren<T>(includeInactive)) {
                    found.push_back(component);
                }
            }
        }
        return found;
    }

    // Runs call; an exception is logged as a failure of what (e.g. "Update") of component.
    void Guard(const ObjectRef<Component>& component, std::string_view what,
               const std::function<void()>& call);
    static std::string Describe(const Component& component);

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class RoutineRunner;
    friend class ObjectBuilder;

    struct Stage {
        int id;
        FramePhase phase;
        std::string name;
        std::function<void()> run;
    };
    struct PendingDestroy {
        ObjectRef<Object> target;
        double due;
        bool atFrameEnd;
    };
    struct ParsedScene {
        std::string name;
        std::filesystem::path file;
        // Shared so the header needs only the JSON forward declarations.
        std::shared_ptr<const nlohmann::ordered_json> document;
    };

    void RunStages(FramePhase phase);
    void RunStartStep();
    void RunUpdateStep(bool late);
    void RunDestroyStep();
    void CollectUpdatable(GameObject& object, std::vector<ObjectRef<Component>>& out) const;
    // Adds delta to the updating count of object and of everything above it.
    static void CountUpdating(GameObject* object, int delta);

    // Activity: recompute the cached flags of a subtree and bring its components in line.
    void RefreshActivity(GameObject& top);
    static void UpdateActiveFlags(GameObject& object, std::vector<ObjectRef<GameObject>>& changed);
    void SyncComponent(Component& component);
    void SyncComponents(GameObject& object);

    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    std::unique_ptr<GameObject> TakeOwned(GameObject& object);
    void AttachBuilt(std::unique_ptr<GameObject> root, GameObject* parent, Scene& scene);
    static void SetSceneOfTree(GameObject& object, Scene* scene);

    ParsedScene ReadScene(std::string_view name) const;
    void BuildScene(ParsedScene parsed);
    void UnloadActiveScene();

    RuntimeSettings _settings;
    Runtime* _previous;
    ComponentRegistry _registry;
    TimeState _time;
    std::unique_ptr<RoutineRunner> _routines;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<TemplateStore> _templates;
    std::unique_ptr<Scene> _activeScene;
    std::unique_ptr<Scene> _persistentScene;
    std::optional<ParsedScene> _pendingScene;
    std::vector<Stage> _stages;
    int _nextStage = 1;
    std::vector<ObjectRef<Component>> _pendingStart;
    std::vector<PendingDestroy> _pendingDestroy;
    bool _inFrame = false;
    std::uint64_t _hierarchyVersion = 1;
};

// The current runtime's Instantiate.
GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr);
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
