#pragma once

#include <memory>

namespace engine {

namespace detail {
// Shared between an object and its weak references; cleared when the object is freed.
struct ObjectLife {
    bool alive = true;
};
}  // namespace detail

// Base of what the engine owns and destroys: game objects and components. Weak references
// (ObjectRef) watch its life so that "null or destroyed" checks are safe.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // True once Destroy was asked for; the object stays usable until it is really destroyed.
    bool IsDestroyPending() const { return _destroyPending; }
    const std::shared_ptr<detail::ObjectLife>& Life() const { return _life; }

protected:
    Object();

private:
    friend class Runtime;
    std::shared_ptr<detail::ObjectLife> _life;
    bool _destroyPending = false;
};

// Destroys a game object (with its children) or a component at the end of the frame, or after
// delaySeconds of scaled time. Null does nothing.
void Destroy(Object* object, float delaySeconds = 0.0f);

// Destroys at once, running OnDisable and OnDestroy. For tests and tools; game code uses Destroy.
void DestroyImmediate(Object* object);

}  // namespace engine
