#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

// Maps the "type" names of templates and scene files to component classes. Each module
// registers its components explicitly (engine::Register<Module>Components(registry)), called
// by the app and the tests: static self-registration would be dropped by the linker.
class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();

    template <class T>
    void Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>,
                      "registered components derive from Component and have a default constructor");
        Add(std::move(name), typeid(T), [] {
            auto blank = std::make_unique<T>();
            blank->_updates = Component::UpdatesEachFrame<T>();
            return std::unique_ptr<Component>(std::move(blank));
        });
    }
    // Registering a name again for the same class does nothing; for another class it throws
    // std::logic_error.
    void Add(std::string name, std::type_index type, Factory factory);

    bool Contains(std::string_view name) const;
    // A new component of the named class, or null if the name is unknown.
    std::unique_ptr<Component> Create(std::string_view name) const;
    // The registered name of the component's class, or "" if it has none.
    std::string NameOf(const Component& component) const;

private:
    struct Entry {
        std::type_index type;
        Factory factory;
    };
    // Looked up by a string_view for every component a template builds.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> _byName;
    std::unordered_map<std::type_index, std::string> _byType;
};

}  // namespace engine
