/*
 * Pins down when a Runtime calls its components: Awake, OnEnable, Start, the updates of each
 * frame, and disabling and destruction at the frame's end. Recorder components append their label
 * and the callback's name to a shared list of strings, which the tests compare in full and clear
 * between steps, so a missing, extra or misplaced call fails. Objects are mostly made and
 * destroyed through free or static functions that take no runtime, so each test sets up its
 * Runtime first. Further tests cover activation, exceptions, frame stages, lookups and changes to
 * the tree.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/engine/core/Recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Recorder;

// Fails in each frame, to show what an exception does to the components after it.
class Thrower final : public Component {
public:
    void Update() override { throw std::runtime_error("boom in update"); }
};

TEST(Lifecycle, AwakeAtAddStartBeforeFirstUpdateThenUpdateAndLateUpdate) {
    std::vector<std::string> log;  // outlives the runtime, whose end disables and destroys
    Runtime runtime;
    GameObject* object = GameObject::Create("Robot");
    object->AddComponent<Recorder>(&log, "a");
    EXPECT_THAT(log, ElementsAre("a.Awake", "a.OnEnable"));
    log.clear();

    runtime.Step();
    EXPECT_THAT(log, ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
    log.clear();

    // Added during a frame's Update: starts at the next frame, not in this one.
    class Spawner final : public Component {
    public:
        // Filled in after AddComponent and before the next Step, because Update hands it on to the
        // new Recorder.
        std::vector<std::string>* log = nullptr;
        void Update() override {
            // Without this check each frame would add one more recorder.
            if (!spawned) {
                spawned = true;
                gameObject()->AddComponent<Recorder>(log, "b");
            }
        }
        bool spawned = false;
    };
    auto* spawner = object->AddComponent<Spawner>();
    spawner->log = &log;
    runtime.Step();  // Spawner starts, updates, adds b
    // Spawner writes nothing itself. b wakes within Spawner's Update, after a's, and gets no
    // LateUpdate in this frame because it has not started.
    EXPECT_THAT(log, ElementsAre("a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"));
    log.clear();
    runtime.Step();
    // b.Start comes before a.Update: waiting components start ahead of the frame's updates, not
    // just ahead of their own.
    EXPECT_THAT(log,
                ElementsAre("b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndWeakReferencesSeeIt) {
    std::vector<std::string> log;  // outlives the runtime, whose end disables and destroys
    Runtime runtime;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    parent->AddComponent<Recorder>(&log, "p");
    auto* childRecorder = child->AddComponent<Recorder>(&log, "c");
    runtime.Step();
    log.clear();

    // Both are taken before Destroy, so the test sees them turn null without being touched.
    ObjectRef<GameObject> parentRef(parent);
    ObjectRef<Recorder> childRef(childRecorder);
    Destroy(parent);
    // Destroy only marks the object; it can still be used until the coming frame ends.
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(parent->IsDestroyPending());
    runtime.Step();
    // The frame still ran for them; then disable and destroy, parent first.
    EXPECT_THAT(log, ElementsAre("p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate",
                                 "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"));
    EXPECT_FALSE(parentRef);
    // Only the parent was passed to Destroy; the child and its components go with it.
    EXPECT_FALSE(childRef.IsAlive());
    EXPECT_EQ(childRef.Get(), nullptr);
    EXPECT_EQ(runtime.activeScene().rootCount(), 0u);
    ObjectRef<Recorder> base = childRef;  // still null through a conversion
    EXPECT_TRUE(base == nullptr);
}

TEST(Lifecycle, DestroyingAComponentLeavesItsObject) {
    std::vector<std::string> log;  // outlives the runtime, whose end disables and destroys
    Runtime runtime;
    GameObject* object = GameObject::Create("Robot");
    auto* recorder = object->AddComponent<Recorder>(&log, "r");
    log.clear();
    ObjectRef<Recorder> ref(recorder);
    // Marked before its first frame, the component still starts and updates in that frame, since
    // removal waits for the end.
    Destroy(recorder);
    runtime.Step();
    EXPECT_THAT(log,
                ElementsAre("r.Start", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"));
    EXPECT_FALSE(ref);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(object->componentCount(), 0u);
}

TEST(Lifecycle, DelayedDestroyRunsOnScaledTime) {
    Runtime runtime;
    ObjectRef<GameObject> ref(GameObject::Create("Icon"));
    // At 1/60 s a frame, the delay is due on the sixth frame that counts.
    Destroy(ref.Get(), 0.1f);
    runtime.RunFrames(5);  // 5/60 s
    EXPECT_TRUE(ref);
    Time::SetTimeScale(0.0f);
    // At full scale these frames would add 1.67 s, far beyond the delay; at scale 0 they add
    // nothing.
    runtime.RunFrames(100);
    EXPECT_TRUE(ref) << "frozen while the time scale is 0";
    Time::SetTimeScale(1.0f);
    runtime.Step();  // 6/60 s = 0.1 s
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, ActivationRunsEnableDisableOnTheSubtreeAndDefersAwake) {
    std::vector<std::string> log;  // outlives the runtime, whose end disables and destroys
    Runtime runtime;
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    // Has to come before AddComponent, which on an active object would call Awake at once.
    child->SetActive(false);
    child->AddComponent<Recorder>(&log, "c");
    EXPECT_TRUE(log.empty()) << "no Awake on an inactive object";
    root->AddComponent<Recorder>(&log, "r");
    runtime.Step();
    EXPECT_THAT(log, ElementsAre("r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"));
    log.clear();

    // Awake, held back when the recorder was added, is made up for now, ahead of OnEnable.
    child->SetActive(true);
    EXPECT_THAT(log, ElementsAre("c.Awake", "c.OnEnable"));
    log.clear();
    // The child keeps its own flag and is inactive only through its parent, so waking the root
    // brings it back as well.
    root->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_THAT(log, ElementsAre("r.OnDisable", "c.OnDisable"));
    log.clear();
    runtime.Step();
    EXPECT_TRUE(log.empty()) << "inactive objects neither start nor update";
    root->SetActive(true);
    runtime.Step();
    // c had no frame between its waking and the root's deactivation, so its Start comes only now.
    // r started earlier and gets just OnEnable, with neither a second Awake nor a second Start.
    EXPECT_THAT(log, ElementsAre("r.OnEnable", "c.OnEnable", "c.Start", "r.Update", "c.Update",
                                 "r.LateUpdate", "c.LateUpdate"));
    log.clear();

    // A disabled component keeps its object's activity but gets no Update.
    root->GetComponent<Recorder>()->SetEnabled(false);
    runtime.Step();
    // Only the component is off: its object stays active, and so the child below still updates.
    EXPECT_THAT(log, ElementsAre("r.OnDisable", "c.Update", "c.LateUpdate"));
}

TEST(Lifecycle, ExceptionInACallbackIsLoggedAndContained) {
    std::vector<std::string> log;
    Runtime runtime;
    LogCapture capture;
    GameObject* panel = GameObject::Create("Panel");
    GameObject* button = GameObject::Create("Button", panel);
    // Added ahead of the recorder, so the exception comes before the recorder's turn in the same
    // frame.
    button->AddComponent<Thrower>();
    button->AddComponent<Recorder>(&log, "after");
    runtime.RunFrames(2);
    // One message for each of the two frames: a component that throws is not switched off.
    EXPECT_EQ(capture.Count(LogLevel::Error, "boom in update"), 2u);
    EXPECT_TRUE(capture.Contains("Update of")) << capture.Lines().at(0).text;
    // The message names the object by its full path, which tells apart buttons of the same name.
    EXPECT_TRUE(capture.Contains("'Panel/Button'")) << capture.Lines().at(0).text;
    EXPECT_EQ(std::count(log.begin(), log.end(), "after.Update"), 2)
        << "the next component still updates";
}

TEST(Lifecycle, FrameStagesRunAroundTheFrameAndAreGuarded) {
    std::vector<std::string> log;
    Runtime runtime;
    LogCapture capture;
    GameObject::Create("Robot")->AddComponent<Recorder>(&log, "r");
    log.clear();
    runtime.AddStage(FramePhase::BeforeUpdate, "input", [&] { log.push_back("input"); });
    runtime.AddStage(FramePhase::AfterUpdate, "animate", [&] { log.push_back("animate"); });
    // The returned number is kept to remove the stage later. The stage writes its entry before
    // throwing, so the list shows that it ran.
    const int render = runtime.AddStage(FramePhase::AfterFrame, "render", [&] {
        log.push_back("render");
        throw std::runtime_error("no backend");
    });
    runtime.Step();
    // BeforeUpdate comes ahead of Start as well, and AfterUpdate falls between Update and
    // LateUpdate.
    EXPECT_THAT(log,
                ElementsAre("input", "r.Start", "r.Update", "animate", "r.LateUpdate", "render"));
    EXPECT_TRUE(capture.Contains("frame stage 'render': no backend"));
    log.clear();
    runtime.RemoveStage(render);
    runtime.Step();
    EXPECT_THAT(log, ElementsAre("input", "r.Update", "animate", "r.LateUpdate"));
}

struct Shape : Component {};
struct Circle final : Shape {};
struct Square final : Shape {};

TEST(Lifecycle, ComponentsAreFoundByClassThroughTheTree) {
    Runtime runtime;
    GameObject* root = GameObject::Create("Root");
    GameObject* hidden = GameObject::Create("Hidden", root);
    GameObject* shown = GameObject::Create("Shown", root);
    GameObject* leaf = GameObject::Create("Leaf", shown);
    // Hidden is the first child, so a search that ignored activity would meet its circle before
    // the others.
    hidden->SetActive(false);
    auto* hiddenCircle = hidden->AddComponent<Circle>();
    auto* square = shown->AddComponent<Square>();
    auto* leafCircle = leaf->AddComponent<Circle>();

    // GetComponent looks at the object alone, and the root has no components.
    EXPECT_EQ(root->GetComponent<Shape>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Shape>(), square) << "inactive Hidden is skipped";
    // Passing true includes inactive objects, still in tree order.
    EXPECT_EQ(root->GetComponentInChildren<Shape>(true), hiddenCircle);
    EXPECT_EQ(root->GetComponentInChildren<Circle>(), leafCircle);
    EXPECT_THAT(root->GetComponentsInChildren<Shape>(), ElementsAre(square, leafCircle));
    EXPECT_THAT(root->GetComponentsInChildren<Shape>(true),
                ElementsAre(hiddenCircle, square, leafCircle));
    EXPECT_EQ(leaf->GetComponentInParent<Square>(), square);
    // The upward search begins at the object itself.
    EXPECT_EQ(leaf->GetComponentInParent<Circle>(), leafCircle);
    EXPECT_EQ(runtime.FindFirstComponent<Circle>(), leafCircle);
    EXPECT_EQ(runtime.FindFirstComponent<Circle>(true), hiddenCircle);

    EXPECT_EQ(root->Find("Shown/Leaf"), leaf);
    EXPECT_EQ(root->Find("Hidden"), hidden) << "a path below an object includes inactive ones";
    EXPECT_EQ(root->Find("Shown/Nope"), nullptr);
    EXPECT_EQ(runtime.Find("Leaf"), leaf);
    // Without a leading slash, the first name of the path may be at any depth.
    EXPECT_EQ(runtime.Find("Shown/Leaf"), leaf);
    EXPECT_EQ(runtime.Find("/Root/Shown"), shown);
    EXPECT_EQ(runtime.Find("/Shown"), nullptr) << "a leading slash starts at a root";
    EXPECT_EQ(runtime.Find("Hidden"), nullptr) << "the scene-wide find sees active objects only";
    EXPECT_EQ(leaf->Path(), "Root/Shown/Leaf");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Has a callback, but none that runs each frame.
class StartsOnly final : public Component {
public:
    void Start() override {}
};
class LateOnly final : public Component {
public:
    void LateUpdate() override {}
};
// Overrides nothing itself: callbacks inherited from a base below Component have to count too.
class RecorderBelow final : public Recorder {};

// Evaluated while compiling, so a wrong answer stops the build. Start alone does not count as
// updating, while LateUpdate without Update does.
static_assert(!Component::UpdatesEachFrame<StartsOnly>());
static_assert(Component::UpdatesEachFrame<LateOnly>());
static_assert(Component::UpdatesEachFrame<RecorderBelow>());

// The frame skips branches without updating components; whatever moves, is copied or removed,
// each updating component still gets exactly one Update a frame.
TEST(Lifecycle, UpdatesFollowComponentsThroughMovesCopiesAndRemovals) {
    std::vector<std::string> log;
    Runtime runtime;
    GameObject* left = GameObject::Create("Left");
    GameObject* right = GameObject::Create("Right");
    GameObject* branch = GameObject::Create("Branch", left);
    GameObject* leaf = GameObject::Create("Leaf", branch);
    leaf->AddComponent<StartsOnly>();
    auto* deep = leaf->AddComponent<Recorder>(&log, "deep");
    GameObject* sleeper = GameObject::Create("Sleeper", right);
    // Inactive before its recorder is added, so the recorder stays out of the frames until it is
    // woken below.
    sleeper->SetActive(false);
    sleeper->AddComponent<Recorder>(&log, "sleeper");
    runtime.Step();

    // Runs one frame and returns its Update entries. Sorting makes the result independent of tree
    // order, and duplicates are kept, so a component updated twice in a frame would show.
    auto updates = [&] {
        log.clear();
        runtime.Step();
        std::vector<std::string> seen;
        for (const std::string& entry : log) {
            // The dot matters: "deep.LateUpdate" ends in "Update" too, but not in ".Update".
            if (entry.ends_with(".Update")) {
                seen.push_back(entry);
            }
        }
        std::sort(seen.begin(), seen.end());
        return seen;
    };
    EXPECT_THAT(updates(), ElementsAre("deep.Update"));

    // Moved to the other root, together with its branch.
    branch->transform()->SetParent(right->transform());
    EXPECT_THAT(updates(), ElementsAre("deep.Update"));

    // Copied: the copy updates too.
    GameObject* copy = runtime.Instantiate(*branch, left);
    auto* copied = copy->GetComponentInChildren<Recorder>();
    ASSERT_NE(copied, nullptr);
    // The copy needs its own label to be told apart from deep, and both fields are set before its
    // first frame.
    copied->_log = &log;
    copied->_label = "copy";
    EXPECT_THAT(updates(), ElementsAre("copy.Update", "deep.Update"));

    // Woken: the inactive one joins.
    sleeper->SetActive(true);
    EXPECT_THAT(updates(), ElementsAre("copy.Update", "deep.Update", "sleeper.Update"));

    // Removed, component and object: a new one added where they were still updates.
    Destroy(deep);
    // deep goes as a single component, copy as a whole object. Leaf then has only its StartsOnly
    // and Left has no children, so neither has anything to update.
    Destroy(copy);
    updates();  // the frame still runs for them, then they go
    EXPECT_THAT(updates(), ElementsAre("sleeper.Update"));
    // One recorder goes two levels below a root and one onto a root itself; both places had just
    // run out of updating components.
    leaf->AddComponent<Recorder>(&log, "again");
    left->AddComponent<Recorder>(&log, "root");
    updates();  // they start
    EXPECT_THAT(updates(), ElementsAre("again.Update", "root.Update", "sleeper.Update"));

    // Moved back out of a branch that then goes away.
    leaf->transform()->SetParent(nullptr);
    // Leaf became a root on the line before, so it must survive the end of its former parent.
    Destroy(branch);
    Destroy(sleeper);
    // The destroyed sleeper still gets this frame; only the next one shows who is left.
    updates();
    EXPECT_THAT(updates(), ElementsAre("again.Update", "root.Update"));
}

}  // namespace
}  // namespace engine
