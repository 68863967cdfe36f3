#pragma once

#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

// A checked cast of components to class T that remembers, for each concrete class met, whether
// it is a T: the searches of a scene ask this of every component they pass, and most are not.
// Only a component that is one pays for the real cast.
template <class T>
class ComponentCast final {
public:
    static T* From(Component* component) {
        if (component == nullptr) {
            return nullptr;
        }
        const std::type_info* type = &typeid(*component);
        // One per thread, so a reader on another thread needs no lock.
        thread_local std::unordered_map<const std::type_info*, bool> known;
        auto it = known.find(type);
        if (it == known.end()) {
            it = known.emplace(type, dynamic_cast<T*>(component) != nullptr).first;
        }
        return it->second ? dynamic_cast<T*>(component) : nullptr;
    }
};

}  // namespace engine
