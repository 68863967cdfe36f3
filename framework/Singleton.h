#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "framework/FrameworkException.h"

namespace zefo {

// A plain process-wide object created on first access and kept until the process ends.
// Use as `class GameEngine final : public Singleton<GameEngine>`; T may keep its constructor
// private and befriend Singleton<T>.
template <class T>
class Singleton {
public:
    // The one instance; creation is guarded by a lock, later reads take none.
    static T& INSTANCE() {
        T* instance = _instance.load(std::memory_order_acquire);
        if (instance != nullptr) {
            return *instance;
        }
        // Recursive so that a constructor reaching INSTANCE() fails instead of deadlocking.
        std::lock_guard<std::recursive_mutex> guard(_lock);
        instance = _instance.load(std::memory_order_relaxed);
        if (instance == nullptr) {
            if (_creating) {
                throw FrameworkException("Singleton instance requested during its own creation.");
            }
            _creating = true;
            try {
                _storage.reset(new T());
            } catch (...) {
                _creating = false;
                throw;
            }
            _creating = false;
            instance = _storage.get();
            _instance.store(instance, std::memory_order_release);
        }
        return *instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    static inline std::recursive_mutex _lock;
    static inline std::atomic<T*> _instance{nullptr};
    static inline std::unique_ptr<T> _storage;
    static inline bool _creating = false;
};

}  // namespace zefo
