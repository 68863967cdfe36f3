/*
 * Checks the plain, non-component singleton base: one instance under racing threads, an error when
 * creation reaches itself, and a new attempt after a failed creation. Each service keeps its
 * constructor private and befriends the base, which does the constructing.
 */
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "framework/Singleton.h"

namespace zefo {
namespace {

std::atomic<int> g_constructions{0};

class CountedService final : public Singleton<CountedService> {
public:
    int value = 41;

private:
    friend class Singleton<CountedService>;
    CountedService() {
        ++g_constructions;
        // Widen the window in which racing threads could create a second instance.
        std::this_thread::yield();
    }
};

class SelfReferencingService final : public Singleton<SelfReferencingService> {
private:
    friend class Singleton<SelfReferencingService>;
    // Asks for the instance while that instance is still being built, on the same thread.
    SelfReferencingService() { SelfReferencingService::INSTANCE(); }
};

class FailingOnceService final : public Singleton<FailingOnceService> {
public:
    static inline bool fail = true;

private:
    friend class Singleton<FailingOnceService>;
    FailingOnceService() {
        if (fail) {
            // Cleared before the throw, so the second attempt gets through.
            fail = false;
            throw FrameworkException("not yet");
        }
    }
};

TEST(SingletonTest, RacingThreadsShareOneInstance) {
    // Sized up front: each thread writes its own element and the vector never reallocates, so no
    // lock is needed. The results are read after the joins.
    std::vector<CountedService*> seen(16, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = &CountedService::INSTANCE(); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(g_constructions.load(), 1);
    for (CountedService* instance : seen) {
        EXPECT_EQ(instance, &CountedService::INSTANCE());
    }
    CountedService::INSTANCE().value = 42;
    EXPECT_EQ(CountedService::INSTANCE().value, 42);
}

TEST(SingletonTest, CreationThatReachesItselfFailsInsteadOfDeadlocking) {
    EXPECT_THROW(SelfReferencingService::INSTANCE(), FrameworkException);
}

TEST(SingletonTest, FailedCreationCanBeRetried) {
    EXPECT_THROW(FailingOnceService::INSTANCE(), FrameworkException);
    EXPECT_NO_THROW(FailingOnceService::INSTANCE());
}

}  // namespace
}  // namespace zefo
