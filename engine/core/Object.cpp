/*
 * Ties each object's shared life flag to its construction and destruction, and hands non-null
 * destroy requests to the single Runtime, which carries them out.
 */
#include "engine/core/Object.h"

#include "engine/core/Runtime.h"

namespace engine {

Object::Object() : _life(std::make_shared<detail::ObjectLife>()) {}

Object::~Object() {
    _life->alive = false;
}

void Destroy(Object* object, float delaySeconds) {
    if (object != nullptr) {
        Runtime::Get().Destroy(object, delaySeconds);
    }
}

void DestroyImmediate(Object* object) {
    if (object != nullptr) {
        Runtime::Get().DestroyImmediate(object);
    }
}

}  // namespace engine
