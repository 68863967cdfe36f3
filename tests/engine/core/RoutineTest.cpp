/*
 * Checks when routines and delayed calls resume, how they end, and that a stopped routine's
 * coroutine frame is freed. Runner's routines write "step@frame" entries, so one expectation fixes
 * both the order and the frame. A test starts routines, runs frames, and then reads the log or the
 * RoutineHandle. The code up to the first co_await runs inside StartRoutine, before any frame, and
 * so carries the current frame number.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Records routine steps and the frame in which they happen.
class Runner final : public Component {
public:
    std::vector<std::string> log;

    // The frame count is 0 until the first Step, so a routine started in a new runtime logs
    // "begin@0".
    void Note(const std::string& what) {
        log.push_back(what + "@" + std::to_string(Time::frameCount()));
    }

    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }

    Routine Frames() {
        Note("begin");
        co_await NextFrame{};
        Note("next");
        co_await EndOfFrame{};
        Note("eof");
        co_await NextFrame{};
        Note("end");
    }
    Routine Seconds(double seconds) {
        co_await WaitSeconds{seconds};
        Note("seconds");
    }
    Routine Realtime(double seconds) {
        co_await WaitSecondsRealtime{seconds};
        Note("realtime");
    }
    Routine Child() {
        Note("child");
        co_await NextFrame{};
        Note("child-end");
    }
    Routine Parent() {
        // The child is awaited directly, without StartRoutine, and the parent goes on in the same
        // frame in which the child ends.
        co_await Child();
        Note("parent-after");
        co_await WaitUntil{[this] { return flag; }};
        Note("flag");
    }
    Routine Failing() {
        // Suspends first, so the exception comes while a frame is running and not out of
        // StartRoutine.
        co_await NextFrame{};
        throw std::runtime_error("routine broke");
    }
    Routine AwaitFailingChild() {
        try {
            // The child's exception is rethrown at this co_await, so an ordinary catch block sees
            // it.
            co_await Failing();
        } catch (const std::exception& e) {
            Note(std::string("caught ") + e.what());
        }
    }
    Routine Forever() {
        std::shared_ptr<int> held = token;  // freed with the frame
        // Has no exit of its own, so it ends only when it is stopped from outside.
        for (;;) {
            co_await NextFrame{};
            Note("tick");
        }
    }
    bool flag = false;
    // Runner holds one reference itself. A test has to reset it before the coroutine frame is the
    // sole owner and the freeing can be observed.
    std::shared_ptr<int> token = std::make_shared<int>(1);
};

// Awaiting needs nothing more than an IsDone method; no base class or registration is involved.
struct Request {
    bool done = false;
    bool IsDone() const { return done; }
};

class Fixture : public ::testing::Test {
protected:
    Runtime runtime;
    // Declared after runtime, since members are initialised in order and the object needs a
    // running Runtime.
    Runner* runner = GameObject::Create("Runner")->AddComponent<Runner>();
};

TEST_F(Fixture, NextFrameAndEndOfFrameResumeInTheirSteps) {
    runner->StartRoutine(runner->Frames());
    runtime.RunFrames(3);
    // In frame 1 NextFrame resumes between Update and LateUpdate, and EndOfFrame after LateUpdate.
    // A NextFrame awaited at the end of frame 1 resumes in frame 2.
    EXPECT_THAT(runner->log, ElementsAre("begin@0", "update@1", "next@1", "late@1", "eof@1",
                                         "update@2", "end@2", "late@2", "update@3", "late@3"));
}

TEST_F(Fixture, WaitSecondsIsFrozenAtTimeScaleZeroAndRealtimeIsNot) {
    runner->StartRoutine(runner->Seconds(0.1));
    runner->StartRoutine(runner->Realtime(0.1));
    Time::SetTimeScale(0.0f);
    runtime.RunFrames(30);
    // Real time advances at scale 0 too: 0.1 s at 1/60 s per frame is over in frame 6.
    EXPECT_THAT(runner->log, ::testing::Contains("realtime@6"));
    EXPECT_THAT(runner->log, ::testing::Not(::testing::Contains(::testing::StartsWith("seconds"))));
    Time::SetTimeScale(1.0f);
    runner->log.clear();
    runtime.RunFrames(6);
    // The scaled wait gained nothing in frames 1 to 30, so its 6 frames are 31 to 36.
    EXPECT_THAT(runner->log, ::testing::Contains("seconds@36"));
}

TEST_F(Fixture, AwaitingAChildRoutineAndAConditionAndACompletable) {
    runner->StartRoutine(runner->Parent());
    runtime.RunFrames(3);
    // The condition was false in frames 1 to 3 and is set before frame 4, hence "flag@4".
    runner->flag = true;
    runtime.Step();
    // Drops the entries of Update and LateUpdate, leaving just the routine's own steps to compare.
    std::erase_if(runner->log, [](const std::string& s) {
        return s.starts_with("update") || s.starts_with("late");
    });
    EXPECT_THAT(runner->log, ElementsAre("child@0", "child-end@1", "parent-after@1", "flag@4"));

    Request request;
    // State comes in as parameters because a coroutine frame keeps its parameters but not a
    // lambda's captures. The request is a reference, so it has to outlive the routine.
    auto waiting = [](Runner* r, Request& req) -> Routine {
        co_await req;
        r->Note("loaded");
    };
    runner->log.clear();
    const RoutineHandle handle = runner->StartRoutine(waiting(runner, request));
    runtime.RunFrames(2);
    EXPECT_TRUE(handle.IsRunning());
    // Frames 5 and 6 passed while waiting; the request is done before frame 7, which resumes the
    // routine.
    request.done = true;
    runtime.Step();
    EXPECT_TRUE(handle.IsDone());
    EXPECT_THAT(runner->log, ::testing::Contains("loaded@7"));

    // Through a shared_ptr, as file requests are handed out, and a started routine's handle.
    auto shared = std::make_shared<Request>();
    auto waitingShared = [](Runner* r, std::shared_ptr<Request> req,
                            RoutineHandle other) -> Routine {
        co_await req;
        r->Note("shared");
        co_await other;
        r->Note("other");
    };
    const RoutineHandle forever = runner->StartRoutine(runner->Forever());
    runner->StartRoutine(waitingShared(runner, shared, forever));
    shared->done = true;
    runtime.Step();
    EXPECT_THAT(runner->log, ::testing::Contains("shared@8"));
    // A stopped routine counts as done, so the one awaiting its handle goes on in frame 9 instead
    // of waiting forever.
    runner->StopRoutine(forever);
    runtime.Step();
    EXPECT_THAT(runner->log, ::testing::Contains("other@9"));
}

TEST_F(Fixture, ExceptionsEndOnlyTheRoutineAndPassToAnAwaitingParent) {
    LogCapture capture;
    const RoutineHandle failing = runner->StartRoutine(runner->Failing());
    runner->StartRoutine(runner->AwaitFailingChild());
    runtime.RunFrames(2);
    EXPECT_TRUE(failing.IsDone());
    // Two routines throw the same error but one is logged: the parent caught the other, so it
    // never reached the runtime.
    EXPECT_EQ(capture.Count(LogLevel::Error, "routine broke"), 1u);
    EXPECT_TRUE(capture.Contains("Runner")) << capture.Lines().at(0).text;
    EXPECT_THAT(runner->log, ::testing::Contains("caught routine broke@1"));
    EXPECT_THAT(runner->log, ::testing::Contains("update@2")) << "the game goes on";
}

TEST_F(Fixture, RoutinesStopWithTheirComponentOrAnInactiveObjectAndFreeTheirFrames) {
    // A weak pointer watches the token without keeping it alive, so it expires when the last
    // owner, the coroutine frame, is freed.
    std::weak_ptr<int> token = runner->token;
    const RoutineHandle first = runner->StartRoutine(runner->Forever());
    runner->token.reset();
    EXPECT_FALSE(token.expired()) << "the frame holds a copy";
    runtime.RunFrames(2);
    runner->StopRoutine(first);
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(token.expired()) << "stopping frees the coroutine frame";

    runner->token = std::make_shared<int>(2);
    token = runner->token;
    const RoutineHandle second = runner->StartRoutine(runner->Forever());
    runner->token.reset();
    // Deactivation stops the routine and frees its frame at once, without a Step.
    runner->gameObject()->SetActive(false);
    EXPECT_TRUE(second.IsDone());
    EXPECT_TRUE(token.expired());
    // StartRoutine refuses on an inactive object, as the Hidden case below shows, and the third
    // routine needs this one active.
    runner->gameObject()->SetActive(true);

    LogCapture capture;
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto* idle = hidden->AddComponent<Runner>();
    // The refused routine gives a handle that is already done, and a message in the log.
    EXPECT_TRUE(idle->StartRoutine(idle->Forever()).IsDone());
    EXPECT_TRUE(capture.Contains("inactive"));

    const RoutineHandle third = runner->StartRoutine(runner->Forever());
    Destroy(runner->gameObject());
    // Destroy is deferred, so the routine ends only with this frame.
    runtime.Step();
    EXPECT_TRUE(third.IsDone());
}

// A routine that destroys its own object at once must not free its running frame.
class SelfDestroyer final : public Component {
public:
    Routine Run() {
        // Suspends first, so the destruction happens while the runtime is resuming the routine in
        // frame 1.
        co_await NextFrame{};
        DestroyImmediate(gameObject());
    }
};

TEST(Routines, DestroyingTheOwnerFromInsideARunningRoutineIsSafe) {
    Runtime runtime;
    auto* self = GameObject::Create("Self")->AddComponent<SelfDestroyer>();
    const RoutineHandle handle = self->StartRoutine(self->Run());
    runtime.RunFrames(2);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(runtime.activeScene().rootCount(), 0u);
}

class Invoker final : public Component {
public:
    std::vector<long long> once;
    std::vector<long long> repeated;
    void Start() override {
        // Start runs in frame 1, and 0.05 s is 3 frames, so this fires in frame 4. The repeating
        // call has no delay and fires in frame 1 itself, then every 0.1 s or 6 frames: 7 and 13.
        Invoke([this] { once.push_back(Time::frameCount()); }, 0.05f);
        InvokeRepeating([this] { repeated.push_back(Time::frameCount()); }, 0.0f, 0.1f);
    }
};

TEST(Scheduler, InvokeAndInvokeRepeatingRunOnScaledTimeUntilCancelled) {
    Runtime runtime;
    auto* invoker = GameObject::Create("Invoker")->AddComponent<Invoker>();
    runtime.RunFrames(13);
    EXPECT_THAT(invoker->once, ElementsAre(4)) << "0.05 s after its start at 1/60 s";
    EXPECT_THAT(invoker->repeated, ElementsAre(1, 7, 13));
    Time::SetTimeScale(0.0f);
    runtime.RunFrames(20);
    EXPECT_THAT(invoker->repeated, ElementsAre(1, 7, 13));
    Time::SetTimeScale(1.0f);
    EXPECT_TRUE(invoker->IsInvoking());
    invoker->CancelInvoke();
    EXPECT_FALSE(invoker->IsInvoking());
    // Frames 34 to 53 would have room for several more repeats if the cancel had failed.
    runtime.RunFrames(20);
    EXPECT_THAT(invoker->repeated, ElementsAre(1, 7, 13));

    // Calls die with their component.
    auto* doomed = GameObject::Create("Doomed")->AddComponent<Invoker>();
    // Lets Start schedule the calls; without this frame there would be nothing left to outlive the
    // object.
    runtime.Step();
    Destroy(doomed->gameObject());
    runtime.RunFrames(30);  // would crash under the sanitizer if a call outlived it
}

}  // namespace
}  // namespace engine
