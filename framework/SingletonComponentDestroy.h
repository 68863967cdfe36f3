#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "framework/SceneSingletonSupport.h"

namespace zefo {

// A component on a scene object that lives until its scene is unloaded; the next access after
// that makes a new one, so its caches start empty in every scene. Use as
// `class PrefabManager final : public SingletonComponentDestroy<PrefabManager>`. Subclasses
// that override Awake call this Awake first.
template <class T>
class SingletonComponentDestroy : public engine::Component {
public:
    SingletonComponentDestroy() { SceneSingletonSupport::Register<T>(this); }
    ~SingletonComponentDestroy() override { SceneSingletonSupport::Unregister<T>(this); }
    SingletonComponentDestroy(const SingletonComponentDestroy&) = delete;
    SingletonComponentDestroy& operator=(const SingletonComponentDestroy&) = delete;

    // The stored instance while its object exists; else one found in the loaded scenes; else a
    // new object named after the class holding a new T.
    static T& INSTANCE() {
        if (T* stored = _instance.Get()) {
            return *stored;
        }
        if (T* found = SceneSingletonSupport::FindLiving<T>()) {
            _instance = found;
            return *found;
        }
        T* created = SceneSingletonSupport::CreateOnOwnObject<T>();
        _instance = created;
        return *created;
    }

    static bool HasInstance() { return static_cast<bool>(_instance); }

protected:
    // The creation step: a second instance removes its object; the first is stored. The stored
    // one, found by INSTANCE before it woke, is itself.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (T* stored = _instance.Get(); stored != nullptr && stored != self) {
            engine::Destroy(gameObject());
            return;
        }
        _instance = self;
    }

    bool IsInstance() const { return _instance.Get() == static_cast<const T*>(this); }

private:
    static inline engine::ObjectRef<T> _instance;
};

}  // namespace zefo
