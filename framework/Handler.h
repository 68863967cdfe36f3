#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/ConfigDict.h"

namespace zefo {

// The base of the framework's components. Whoever creates a handler calls Initialize with its
// record after the creation step has run; the start step sees what Initialize set.
class Handler : public engine::Component {
public:
    // Fetches or adds the other components this handler needs; runs in the creation step.
    virtual void CheckAndAddComponents() {}

    // The creation step: runs CheckAndAddComponents. Subclasses call it first.
    void Awake() override { CheckAndAddComponents(); }
    // The start step, before the first per-frame step.
    void Start() override {}

    // Sets the handler up from its record.
    virtual void Initialize(const ConfigDict& /*handlerConfiguration*/) {}
    // The handler's state as a record; null in the base. Subclasses start from their base's.
    virtual ConfigDict SaveStatus() { return nullptr; }

    // The component of class T on the same object, added when there is none.
    template <class T>
    T* CheckAndAddComponent() {
        if (T* found = gameObject()->GetComponent<T>()) {
            return found;
        }
        return gameObject()->AddComponent<T>();
    }
};

}  // namespace zefo
