/*
 * Runs the engine's frame loop and carries out the changes to the set of live objects: attaching,
 * activating, destroying and scene replacement. Step advances the clocks, then runs starts,
 * updates, routines, deferred destruction and a pending scene load in a fixed order. Built trees
 * enter a scene with their links complete before activity is recomputed, and SyncComponent turns
 * the resulting flags into Awake, OnEnable and OnDisable. User callbacks may create, destroy or
 * move anything, so the loops around them work on weak references or by index and test again after
 * each call. Exceptions from those callbacks are logged in Guard and do not end the frame.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <set>

#include "engine/core/FrameChanges.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneException.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TemplateException.h"
#include "engine/core/TemplateStore.h"

namespace engine {
namespace {

// The constructor saves the previous value and the destructor puts it back, so nested runtimes
// must be destroyed in reverse order of creation.
Runtime* g_current = nullptr;

// Slack in seconds for due times compared with a summed clock: ten steps of 0.1 add up to slightly
// less than 1.0, yet a delay of 1 second must end on the tenth.
constexpr double CLOCK_TOLERANCE = 1e-6;
constexpr const char* PERSISTENT_SCENE_NAME = "DontDestroyOnLoad";

// Parents come before their children in the result. The references are weak because callbacks run
// on the list may free members of it.
void CollectTree(GameObject& object, std::vector<ObjectRef<GameObject>>& out) {
    out.emplace_back(&object);
    for (std::size_t i = 0; i < object.transform()->childCount(); ++i) {
        CollectTree(*object.transform()->GetChild(i)->gameObject(), out);
    }
}

// Empty parts are dropped: "/A//B/" gives A and B, and "/" gives nothing. The parts are views into
// the caller's text, which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        if (slash != 0) {
            parts.push_back(path.substr(0, slash));
        }
        if (slash == std::string_view::npos) {
            break;
        }
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// Compares from the object upwards, last part first. For C at A/B/C, the parts B, C match as a
// relative path; as an absolute one they fail, because the parent A is still left when the parts
// run out.
bool MatchesPath(const GameObject& object, const std::vector<std::string_view>& parts,
                 bool absolute) {
    const GameObject* current = &object;
    for (std::size_t i = parts.size(); i-- > 0;) {
        if (current == nullptr || current->name() != parts[i]) {
            return false;
        }
        current = current->parent();
    }
    return !absolute || current == nullptr;
}

// Depth first, an object before its children, so the first match in hierarchy order wins. An
// inactive object hides its whole subtree from the search.
GameObject* FindActive(GameObject& object, const std::vector<std::string_view>& parts,
                       bool absolute) {
    if (!object.activeInHierarchy()) {
        return nullptr;
    }
    if (MatchesPath(object, parts, absolute)) {
        return &object;
    }
    for (std::size_t i = 0; i < object.transform()->childCount(); ++i) {
        if (GameObject* found =
                FindActive(*object.transform()->GetChild(i)->gameObject(), parts, absolute)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Runtime::Runtime(RuntimeSettings settings)
    : _settings(std::move(settings)),
      _previous(g_current),
      _routines(std::make_unique<RoutineRunner>(*this)),
      _scheduler(std::make_unique<Scheduler>(*this)),
      _templates(std::make_unique<TemplateStore>(_settings.resourcesRoot)),
      _activeScene(std::make_unique<Scene>("", false)),
      _persistentScene(std::make_unique<Scene>(PERSISTENT_SCENE_NAME, true)) {
    // Set last, so Current() still gives the previous runtime while the members are being
    // constructed.
    g_current = this;
}

// Objects are destroyed in the body, while the routine runner, scheduler and template store still
// exist and Current() still gives this runtime, because OnDisable and OnDestroy may use them.
// Member destruction alone would run no such callbacks in that setting.
Runtime::~Runtime() {
    _pendingScene.reset();
    UnloadActiveScene();
    for (GameObject* root : _persistentScene->GetRootGameObjects()) {
        DestroyObjectNow(*root);
    }
    _activeScene.reset();
    _persistentScene.reset();
    g_current = _previous;
}

Runtime* Runtime::Current() {
    return g_current;
}

// A runtime must exist; use Current() where there may be none.
Runtime& Runtime::Get() {
    assert(g_current != nullptr && "no engine runtime exists");
    return *g_current;
}

void Runtime::RunFrames(int count, double deltaSeconds) {
    for (int i = 0; i < count; ++i) {
        Step(deltaSeconds);
    }
}

void Runtime::Step(double deltaSeconds) {
    assert(!_inFrame && "Step called from inside a frame");
    if (_inFrame) {
        return;
    }
    // A negative, infinite or NaN step counts as 0: the frame still runs and is counted, but the
    // clocks stand still.
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0.0) {
        deltaSeconds = 0.0;
    }
    _inFrame = true;
    _time.frameCount += 1;
    _time.unscaledDeltaTime = static_cast<float>(deltaSeconds);
    _time.deltaTime = static_cast<float>(deltaSeconds * _time.timeScale);
    _time.unscaledTime += deltaSeconds;
    // Summed from the double, not from the float deltaTime, so float rounding does not pile up.
    // With a step of 0.02 and timeScale 0.5, time grows by 0.01 and unscaledTime by 0.02.
    _time.time += deltaSeconds * _time.timeScale;

    RunStages(FramePhase::BeforeUpdate);
    // Comes before the updates because CollectUpdatable takes only started components. One that is
    // enabled later in the frame therefore gets its Start, and its first Update, in the next
    // frame.
    RunStartStep();
    RunUpdateStep(false);
    RunStages(FramePhase::AfterUpdate);
    _routines->RunStep(false);
    _scheduler->RunStep();
    RunUpdateStep(true);
    _routines->RunStep(true);
    RunDestroyStep();
    // The scene is swapped only here, when no component callback of this frame is still running on
    // the objects about to be freed.
    if (_pendingScene) {
        // Taken out before building, so a LoadScene call made by an Awake of the new scene is kept
        // for the next frame instead of being wiped by the reset.
        ParsedScene parsed = std::move(*_pendingScene);
        _pendingScene.reset();
        try {
            BuildScene(std::move(parsed));
        } catch (const EngineException& e) {
            // By now the previous scene is already unloaded, so the loop goes on with as much of
            // the new one as was set up.
            Log::Error(e.what());
        }
    }
    RunStages(FramePhase::AfterFrame);

    _routines->Compact();
    _scheduler->Compact();
    std::erase_if(_stages, [](const Stage& stage) { return !stage.run; });
    _inFrame = false;
}

// Stages of one phase run in the order they were added. Ids count up and are not reused after a
// removal.
int Runtime::AddStage(FramePhase phase, std::string name, std::function<void()> run) {
    const int id = _nextStage++;
    _stages.push_back({id, phase, std::move(name), std::move(run)});
    return id;
}

void Runtime::RemoveStage(int id) {
    for (Stage& stage : _stages) {
        if (stage.id == id) {
            stage.run = nullptr;  // dropped at the end of the frame
        }
    }
    // Inside a frame RunStages may be walking the list by index, and erasing would shift the
    // stages behind this one and make it skip one.
    if (!_inFrame) {
        std::erase_if(_stages, [](const Stage& stage) { return !stage.run; });
    }
}

void Runtime::RunStages(FramePhase phase) {
    // Indexed, with the size read again each time, because a stage may add others and move the
    // vector's storage. One added for the same phase still runs in this pass.
    for (std::size_t i = 0; i < _stages.size(); ++i) {
        if (_stages[i].phase != phase || !_stages[i].run) {
            continue;
        }
        const std::function<void()> run = _stages[i].run;  // the list may grow while it runs
        const std::string what = "frame stage '" + _stages[i].name + "'";
        Guard(nullptr, what, run);
    }
}

void Runtime::RunStartStep() {
    // Components enabled by a Start call start in this same step.
    for (std::size_t i = 0; i < _pendingStart.size(); ++i) {
        // A copy, since Start may queue more components and reallocate the list.
        const ObjectRef<Component> ref = _pendingStart[i];
        Component* component = ref.Get();
        if (component == nullptr) {
            continue;
        }
        // Cleared before the checks: a component disabled ahead of its Start leaves the queue
        // here, and SyncComponent queues it again when it is next enabled.
        component->_startQueued = false;
        if (component->_started || !component->_enabledState) {
            continue;
        }
        // Set before the call, so a Start that throws is not repeated, and switching the component
        // off and on inside Start does not queue it again.
        component->_started = true;
        Guard(ref, "Start", [component] { component->Start(); });
    }
    _pendingStart.clear();
}

// Keeps _updatingBelow, the number of updating components on an object and in its subtree, correct
// along the chain of ancestors. Moving a tree that holds 3 of them takes 3 off each old ancestor
// and adds 3 to each new one.
void Runtime::CountUpdating(GameObject* object, int delta) {
    for (GameObject* at = object; at != nullptr && delta != 0; at = at->parent()) {
        at->_updatingBelow += delta;
    }
}

void Runtime::CollectUpdatable(GameObject& object, std::vector<ObjectRef<Component>>& out) const {
    // The count lets whole branches without an updating component be skipped, so a count that is
    // too low would silently stop updates.
    if (!object._activeInHierarchy || object._updatingBelow == 0) {
        return;
    }
    for (const auto& component : object._components) {
        if (component->_updates && component->_enabledState && component->_started) {
            out.emplace_back(component.get());
        }
    }
    for (const auto& child : object._transform._children) {
        CollectUpdatable(*child, out);
    }
}

void Runtime::RunUpdateStep(bool late) {
    // The full list is gathered before the first call, since an update may reshape the hierarchy.
    // Components added during the step wait for a later one.
    std::vector<ObjectRef<Component>> components;
    for (Scene* scene : loadedScenes()) {
        for (const auto& root : scene->_roots) {
            CollectUpdatable(*root, components);
        }
    }
    const char* what = late ? "LateUpdate" : "Update";
    for (const ObjectRef<Component>& ref : components) {
        Component* component = ref.Get();
        // Checked again because an earlier callback in this step may have destroyed or disabled
        // it.
        if (component == nullptr || !component->_enabledState) {
            continue;
        }
        if (late) {
            Guard(ref, what, [component] { component->LateUpdate(); });
        } else {
            Guard(ref, what, [component] { component->Update(); });
        }
    }
}

void Runtime::RunDestroyStep() {
    // OnDestroy may ask for more destruction; that too happens in this frame.
    for (int pass = 0; pass < 100 && !_pendingDestroy.empty(); ++pass) {
        std::vector<PendingDestroy> pending = std::move(_pendingDestroy);
        _pendingDestroy.clear();
        bool destroyedAny = false;
        for (PendingDestroy& entry : pending) {
            // Already gone, for instance because it was queued twice or freed together with its
            // parent.
            if (!entry.target) {
                continue;
            }
            if (!entry.atFrameEnd && _time.time + CLOCK_TOLERANCE < entry.due) {
                _pendingDestroy.push_back(std::move(entry));
                continue;
            }
            destroyedAny = true;
            DestroyImmediate(entry.target.Get());
        }
        // Only entries that are not yet due remain, and another pass would not change that. If A's
        // OnDestroy asks for B while C is still waiting, pass one destroys A, pass two B, and pass
        // three stops here.
        if (!destroyedAny) {
            break;
        }
    }
}

void Runtime::Guard(const ObjectRef<Component>& component, std::string_view what,
                    const std::function<void()>& call) {
    auto report = [&](const char* message) {
        std::string text = "exception in " + std::string(what);
        // Read after the call, which may have destroyed the component; the message then goes
        // without its name. Frame stages pass no component at all.
        if (const Component* who = component.Get()) {
            text += " of " + Describe(*who);
        }
        Log::Error(text + ": " + message);
    };
    try {
        call();
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report("unknown exception");
    }
}

std::string Runtime::Describe(const Component& component) {
    const GameObject* object = component.gameObject();
    return component.TypeName() + " on '" + (object != nullptr ? object->Path() : std::string()) +
           "'";
}

// ---- activity ----

void Runtime::UpdateActiveFlags(GameObject& object, std::vector<ObjectRef<GameObject>>& changed) {
    const GameObject* parent = object.parent();
    const bool above = parent != nullptr ? parent->_activeInHierarchy
                                         : (object._scene != nullptr && !object._building);
    const bool now = object._activeSelf && above && !object._destroying;
    if (now == object._activeInHierarchy) {
        return;  // then nothing below changes either
    }
    object._activeInHierarchy = now;
    changed.emplace_back(&object);
    for (const auto& child : object._transform._children) {
        UpdateActiveFlags(*child, changed);
    }
}

// Two passes: all flags of the tree are settled before the first callback, so an Awake or
// OnDisable never sees a half-updated tree. Only objects whose flag changed are synced, parents
// first.
void Runtime::RefreshActivity(GameObject& top) {
    std::vector<ObjectRef<GameObject>> changed;
    UpdateActiveFlags(top, changed);
    for (const ObjectRef<GameObject>& ref : changed) {
        if (GameObject* object = ref.Get()) {
            SyncComponents(*object);
        }
    }
}

void Runtime::SyncComponents(GameObject& object) {
    std::vector<ObjectRef<Component>> components;
    components.reserve(object._components.size());
    for (const auto& component : object._components) {
        components.emplace_back(component.get());
    }
    for (const ObjectRef<Component>& ref : components) {
        // Skips components that a callback of an earlier one destroyed.
        if (Component* component = ref.Get();
            component != nullptr && component->_gameObject == &object) {
            SyncComponent(*component);
        }
    }
}

// Brings one component in line with its flags. _enabled is what is asked for, _enabledState what
// the callbacks were last told; OnEnable or OnDisable runs only where the two outcomes differ, so
// calling this again without a change does nothing.
void Runtime::SyncComponent(Component& component) {
    const ObjectRef<Component> ref(&component);
    GameObject& object = *component._gameObject;
    // _enabled is not tested: a disabled component on an active object still gets its Awake, once,
    // but no OnEnable or Start.
    if (object._activeInHierarchy && !component._awoken && !component._destroying) {
        component._awoken = true;
        Guard(ref, "Awake", [&component] { component.Awake(); });
        // Awake may have destroyed the component, and the reference would then dangle.
        if (!ref) {
            return;
        }
    }
    // Awake may have changed anything, so decide afresh.
    const bool wanted = component._enabled && object._activeInHierarchy && component._awoken &&
                        !component._destroying;
    if (wanted && !component._enabledState) {
        // Set before OnEnable, so a nested sync from inside the callback does not announce the
        // same change twice.
        component._enabledState = true;
        if (!component._started && !component._startQueued) {
            component._startQueued = true;
            _pendingStart.push_back(ref);
        }
        Guard(ref, "OnEnable", [&component] { component.OnEnable(); });
    } else if (!wanted && component._enabledState) {
        component._enabledState = false;
        Guard(ref, "OnDisable", [&component] { component.OnDisable(); });
    }
    // The test of ref must come first, as the callbacks above may have freed the component.
    // Disabling just the component leaves its routines running.
    if (ref && !component._gameObject->_activeInHierarchy && !component._routines.empty()) {
        component.StopAllRoutines();  // a deactivated object's routines end
    }
}

// ---- objects ----

GameObject* Runtime::CreateGameObject(std::string name, GameObject* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* object = owned.get();
    owned->_building = true;
    // Without a parent, or under one that is in no scene, the object goes to the active scene.
    Scene& scene = parent != nullptr && parent->_scene != nullptr ? *parent->_scene : *_activeScene;
    AttachBuilt(std::move(owned), parent, scene);
    return object;
}

void Runtime::SetSceneOfTree(GameObject& object, Scene* scene) {
    // Relies on a tree lying in one scene as a whole: if the top already matches, so does
    // everything below it.
    if (object._scene == scene) {
        return;
    }
    object._scene = scene;
    for (const auto& child : object._transform._children) {
        SetSceneOfTree(*child, scene);
    }
}

// Takes ownership of a detached tree and makes it live. RefreshActivity has to come last because
// it runs Awake, which must find the parent link, update counts and scene already in place.
void Runtime::AttachBuilt(std::unique_ptr<GameObject> root, GameObject* parent, Scene& scene) {
    GameObject& object = *root;
    if (parent != nullptr) {
        object._transform._parent = &parent->_transform;
        object._transform.Changed();
        parent->_transform._children.push_back(std::move(root));
        CountUpdating(parent, object._updatingBelow);
    } else {
        scene._roots.push_back(std::move(root));
    }
    SetSceneOfTree(object, &scene);
    object._building = false;
    ++_hierarchyVersion;
    FrameChanges::Mark();
    RefreshActivity(object);
}

// Unlinks the object and hands its ownership to the caller, or returns null if no sibling list
// holds it. Scene pointers and activity flags stay as they were; the caller deals with them.
std::unique_ptr<GameObject> Runtime::TakeOwned(GameObject& object) {
    auto* siblings = object._transform.SiblingList();
    if (siblings == nullptr) {
        return nullptr;
    }
    const auto it = std::find_if(siblings->begin(), siblings->end(),
                                 [&object](const auto& s) { return s.get() == &object; });
    if (it == siblings->end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings->erase(it);
    // Must precede clearing the parent link, from which the chain of ancestors to correct is
    // reached.
    CountUpdating(object.parent(), -object._updatingBelow);
    object._transform._parent = nullptr;
    object._transform.Changed();
    ++_hierarchyVersion;
    FrameChanges::Mark();
    return owned;
}

GameObject* Runtime::Instantiate(std::string_view templatePath, GameObject* parent) {
    // Held for the whole call, so the record outlives a clearing of the store.
    const std::shared_ptr<const nlohmann::ordered_json> record = _templates->Get(templatePath);
    return InstantiateRecord(*record, std::string(templatePath), parent);
}

GameObject* Runtime::InstantiateRecord(const nlohmann::ordered_json& record,
                                       const std::string& source, GameObject* parent) {
    ObjectBuilder builder(*this);
    // Nothing is attached until the build and the references have succeeded; if either throws, the
    // detached tree is freed and the scene is unchanged.
    std::unique_ptr<GameObject> root = builder.Build(record, source);
    builder.ResolveReferences();
    GameObject* object = root.get();
    Scene& scene = parent != nullptr && parent->_scene != nullptr ? *parent->_scene : *_activeScene;
    AttachBuilt(std::move(root), parent, scene);
    return object;
}

GameObject* Runtime::Instantiate(const GameObject& original, GameObject* parent) {
    ObjectBuilder builder(*this);
    std::unique_ptr<GameObject> root = builder.Copy(original);
    builder.ResolveReferences();
    GameObject* object = root.get();
    // A copy without a parent becomes a root, so the original's position() and rotation() replace
    // the copied local values. Under a parent the local values are kept. The scale is the copied
    // one in both cases.
    if (parent == nullptr) {
        object->_transform._localPosition = original._transform.position();
        object->_transform._localRotation = original._transform.rotation();
        object->_transform.Changed();
    }
    Scene& scene = parent != nullptr && parent->_scene != nullptr ? *parent->_scene : *_activeScene;
    AttachBuilt(std::move(root), parent, scene);
    return object;
}

void Runtime::Destroy(Object* object, float delaySeconds) {
    if (object == nullptr) {
        return;
    }
    // Marked at once, though the object lives on until RunDestroyStep reaches its entry.
    object->_destroyPending = true;
    // Written as a negation so that NaN, like zero and negative delays, means the end of this
    // frame. Positive delays count in scaled time and do not run down at timeScale 0.
    const bool atFrameEnd = !(delaySeconds > 0.0f);
    _pendingDestroy.push_back(
        {ObjectRef<Object>(object), _time.time + (atFrameEnd ? 0.0 : delaySeconds), atFrameEnd});
}

// Null matches neither cast and is ignored.
void Runtime::DestroyImmediate(Object* object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        DestroyObjectNow(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(*component);
    }
}

void Runtime::DestroyObjectNow(GameObject& object) {
    if (object._destroying) {
        return;
    }
    const ObjectRef<GameObject> self(&object);
    std::vector<ObjectRef<GameObject>> tree;
    CollectTree(object, tree);
    // The whole tree is marked before any callback runs, so a nested destroy of a member returns
    // at once and the activity pass below sees all of it as inactive.
    for (const ObjectRef<GameObject>& ref : tree) {
        ref->_destroying = true;
        ref->_destroyPending = true;
    }
    RefreshActivity(object);  // OnDisable where the tree was active
    for (const ObjectRef<GameObject>& ref : tree) {
        GameObject* member = ref.Get();
        if (member == nullptr) {
            continue;
        }
        std::vector<ObjectRef<Component>> components;
        for (const auto& component : member->_components) {
            components.emplace_back(component.get());
        }
        for (const ObjectRef<Component>& c : components) {
            Component* component = c.Get();
            if (component == nullptr || component->_destroying) {
                continue;
            }
            component->_destroying = true;
            // A component that never woke gets no OnDestroy.
            if (component->_awoken) {
                Guard(c, "OnDestroy", [component] { component->OnDestroy(); });
            }
            if (c) {
                component->StopAllRoutines();
                component->CancelInvoke();
            }
        }
    }
    // An OnDestroy may have destroyed an ancestor, which frees this tree as well. Otherwise the
    // tree is freed here, after its callbacks; children go with it because their parents own them.
    if (self) {
        std::unique_ptr<GameObject> owned = TakeOwned(object);
        owned.reset();
    }
}

void Runtime::DestroyComponentNow(Component& component) {
    if (component._destroying) {
        return;
    }
    const ObjectRef<Component> ref(&component);
    // Set before the sync, which then wants the component disabled and does not wake it if it
    // never woke.
    component._destroying = true;
    component._destroyPending = true;
    SyncComponent(component);  // OnDisable if it was enabled
    if (ref && component._awoken) {
        Guard(ref, "OnDestroy", [&component] { component.OnDestroy(); });
    }
    if (!ref) {
        return;
    }
    component.StopAllRoutines();
    component.CancelInvoke();
    auto& list = component._gameObject->_components;
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&component](const auto& c) { return c.get() == &component; });
    if (it != list.end()) {
        if (component._updates) {
            CountUpdating(component._gameObject, -1);
        }
        // Moved out first, so its destructor runs at the end of this block, when the list no
        // longer contains it.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        FrameChanges::Mark();
    }
}

void Runtime::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr) {
        return;
    }
    // The whole tree moves, even when a child is passed, since only roots belong directly to a
    // scene.
    GameObject& root = *object->_transform.root()->gameObject();
    if (root._scene == nullptr || root._scene == _persistentScene.get()) {
        return;
    }
    std::unique_ptr<GameObject> owned = TakeOwned(root);
    if (!owned) {
        return;
    }
    // No activity refresh is needed: the root goes from one scene to another, so its flags keep
    // their values and no callback runs.
    _persistentScene->_roots.push_back(std::move(owned));
    SetSceneOfTree(root, _persistentScene.get());
    ++_hierarchyVersion;
}

// The order matters: updates and Find go through the active scene before the persistent one.
std::vector<Scene*> Runtime::loadedScenes() const {
    return {_activeScene.get(), _persistentScene.get()};
}

GameObject* Runtime::Find(std::string_view nameOrPath) const {
    const bool absolute = !nameOrPath.empty() && nameOrPath.front() == '/';
    const std::vector<std::string_view> parts = SplitPath(nameOrPath);
    if (parts.empty()) {
        return nullptr;
    }
    for (Scene* scene : loadedScenes()) {
        for (const auto& root : scene->_roots) {
            if (GameObject* found = FindActive(*root, parts, absolute)) {
                return found;
            }
        }
    }
    return nullptr;
}

// ---- scenes ----

Runtime::ParsedScene Runtime::ReadScene(std::string_view name) const {
    const std::string sceneName(name);
    // The extra slash test refuses names such as "a/b", so scene files lie directly in the Scenes
    // folder.
    if (!TemplateStore::IsSafeRelativePath(name) || name.find('/') != std::string_view::npos) {
        throw SceneException("scene name '" + sceneName + "' is not a plain name");
    }
    ParsedScene parsed{sceneName, _settings.resourcesRoot / "Scenes" / (sceneName + ".json"), {}};
    const std::string file = parsed.file.string();
    std::error_code error;
    // The overload with an error code does not throw, so a failed lookup is reported as an unknown
    // scene too.
    if (!std::filesystem::is_regular_file(parsed.file, error)) {
        throw SceneException("unknown scene '" + sceneName + "': no file '" + file + "'");
    }
    try {
        parsed.document =
            std::make_shared<const nlohmann::ordered_json>(TemplateStore::ReadJsonFile(parsed.file));
    } catch (const EngineException& e) {
        throw SceneException("scene '" + sceneName + "': " + e.what());
    }
    const auto fail = [&](const std::string& problem) {
        throw SceneException("scene '" + sceneName + "' (file '" + file + "'): " + problem);
    };
    const nlohmann::ordered_json& document = *parsed.document;
    if (!document.is_object()) {
        fail("the file does not hold a JSON object");
    }
    for (const auto& [key, value] : document.items()) {
        if (key == "handler") {
            if (!value.is_string()) {
                fail("\"handler\" must be a string (a component type name)");
            }
        } else if (key == "sorting-layers") {
            if (!value.is_array() || !std::all_of(value.begin(), value.end(),
                                                  [](const auto& v) { return v.is_string(); })) {
                fail("\"sorting-layers\" must be a list of strings");
            }
        } else if (key == "objects") {
            if (!value.is_array() || !std::all_of(value.begin(), value.end(),
                                                  [](const auto& v) { return v.is_object(); })) {
                fail("\"objects\" must be a list of object records");
            }
        } else {
            fail("unknown key \"" + key + "\"");
        }
    }
    return parsed;
}

void Runtime::LoadScene(std::string_view name) {
    // The file is read now, so errors reach the caller, but the scene is built at the end of the
    // frame. A later call replaces an earlier request; one that throws leaves it standing.
    _pendingScene = ReadScene(name);
}

void Runtime::LoadSceneNow(std::string_view name) {
    assert(!_inFrame && "LoadSceneNow inside a frame; use LoadScene");
    if (_inFrame) {
        LoadScene(name);  // tearing down the scene under running callbacks would free them
        return;
    }
    // An earlier LoadScene request is dropped, or it would replace this scene at the end of the
    // next frame.
    _pendingScene.reset();
    BuildScene(ReadScene(name));
}

// Persistent objects are untouched. The Scene object itself stays, emptied of its roots, until
// BuildScene replaces it or the runtime ends.
void Runtime::UnloadActiveScene() {
    if (!_activeScene) {
        return;
    }
    for (GameObject* root : _activeScene->GetRootGameObjects()) {
        DestroyObjectNow(*root);
    }
    _templates->Clear();
}

void Runtime::BuildScene(ParsedScene parsed) {
    UnloadActiveScene();
    FrameChanges::Mark();
    ++_hierarchyVersion;
    // Must be in place before the handler is created, because CreateGameObject puts parentless
    // objects into the active scene.
    _activeScene = std::make_unique<Scene>(parsed.name, false);
    Scene& scene = *_activeScene;
    const std::string file = parsed.file.string();
    const auto fail = [&](const std::string& problem) {
        throw SceneException("scene '" + parsed.name + "' (file '" + file + "'): " + problem);
    };
    const nlohmann::ordered_json& document = *parsed.document;
    if (const auto layers = document.find("sorting-layers"); layers != document.end()) {
        scene._sortingLayers = layers->get<std::vector<std::string>>();
    }
    if (const auto handler = document.find("handler"); handler != document.end()) {
        const std::string type = handler->get<std::string>();
        std::unique_ptr<Component> component = _registry.Create(type);
        if (!component) {
            fail("unknown handler type \"" + type + "\"");
        }
        // The handler comes first: it installs the scene's services before any object exists.
        GameObject* holder = CreateGameObject(type);
        scene._handler = holder->AddComponent(std::move(component));
    }
    const auto objects = document.find("objects");
    if (objects == document.end()) {
        return;
    }
    try {
        // One builder serves all records, so fields can refer to objects in other trees of the
        // scene; hence the references are resolved only after the last tree is built.
        ObjectBuilder builder(*this);
        std::vector<std::unique_ptr<GameObject>> roots;
        const std::string source = "Scenes/" + parsed.name;
        for (const nlohmann::ordered_json& record : *objects) {
            roots.push_back(builder.Build(record, source));
        }
        builder.ResolveReferences();
        std::vector<ObjectRef<GameObject>> attached;
        for (auto& root : roots) {
            GameObject& object = *root;
            // Keeps the root inactive while the others are added. AttachBuilt is not used here
            // because it would wake each tree before the next one is in the scene.
            object._building = true;
            scene._roots.push_back(std::move(root));
            SetSceneOfTree(object, &scene);
            ++_hierarchyVersion;
            attached.emplace_back(&object);
        }
        // Everything is in place before the first Awake, so Awake may look objects up.
        for (const ObjectRef<GameObject>& ref : attached) {
            if (GameObject* object = ref.Get()) {
                object->_building = false;
            }
        }
        // Trees wake in the order of their records. The references are weak because an Awake may
        // destroy a root that has not had its turn.
        for (const ObjectRef<GameObject>& ref : attached) {
            if (GameObject* object = ref.Get()) {
                RefreshActivity(*object);
            }
        }
    } catch (const TemplateException& e) {
        // Adds the scene and file names to the builder's message. Trees not yet attached are freed
        // with the local list.
        fail(e.what());
    }
}

// These free functions act on the current runtime, so one must exist when they are called.
GameObject* Instantiate(std::string_view templatePath, GameObject* parent) {
    return Runtime::Get().Instantiate(templatePath, parent);
}

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    return Runtime::Get().Instantiate(original, parent);
}

void DontDestroyOnLoad(GameObject* object) {
    Runtime::Get().DontDestroyOnLoad(object);
}

}  // namespace engine
