#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "framework/SceneSingletonSupport.h"

namespace zefo {

// A component on a scene object of its own that survives scene loads; one per process.
// Use as `class GlobalData final : public SingletonComponent<GlobalData>`. Subclasses that
// override Awake call this Awake first; a duplicate runs their set-up too before it goes, so
// state that must not be lost belongs in the constructor.
template <class T>
class SingletonComponent : public engine::Component {
public:
    SingletonComponent() { SceneSingletonSupport::Register<T>(this); }
    ~SingletonComponent() override { SceneSingletonSupport::Unregister<T>(this); }
    SingletonComponent(const SingletonComponent&) = delete;
    SingletonComponent& operator=(const SingletonComponent&) = delete;

    // The stored instance; else one found in the loaded scenes (placed there in advance);
    // else a new object named after the class holding a new T.
    static T& INSTANCE() {
        if (T* stored = _instance.Get()) {
            return *stored;
        }
        if (T* found = SceneSingletonSupport::FindLiving<T>()) {
            // Marked now: it may not wake before the next scene load.
            _instance = found;
            SceneSingletonSupport::MarkToSurvive(*found->gameObject());
            return *found;
        }
        T* created = SceneSingletonSupport::CreateOnOwnObject<T>();
        _instance = created;
        return *created;
    }

    // True while an instance exists (reading INSTANCE would not create one).
    static bool HasInstance() { return static_cast<bool>(_instance); }

protected:
    // The creation step: a second instance removes its object; the first is stored and
    // survives scene loads. The stored one, found by INSTANCE before it woke, is itself.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (T* stored = _instance.Get(); stored != nullptr && stored != self) {
            engine::Destroy(gameObject());
            return;
        }
        _instance = self;
        SceneSingletonSupport::MarkToSurvive(*gameObject());
    }

    // False for a duplicate that is being removed.
    bool IsInstance() const { return _instance.Get() == static_cast<const T*>(this); }

private:
    static inline engine::ObjectRef<T> _instance;
};

}  // namespace zefo
