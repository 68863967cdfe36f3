/*
 * Keeps one map from name to class and factory and another from class to name, so that a component
 * can be created by name and its name found again from an instance.
 */
#include "engine/core/ComponentRegistry.h"

#include <stdexcept>

namespace engine {

void ComponentRegistry::Add(std::string name, std::type_index type, Factory factory) {
    if (const auto it = _byName.find(name); it != _byName.end()) {
        if (it->second.type == type) {
            return;
        }
        throw std::logic_error("component type name '" + name +
                               "' is already registered for another class");
    }
    // An existing entry is left as it is, so a class added under two names can be created by
    // either, while NameOf gives the first.
    _byType.emplace(type, name);
    _byName.emplace(std::move(name), Entry{type, factory});
}

bool ComponentRegistry::Contains(std::string_view name) const {
    return _byName.find(name) != _byName.end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    const auto it = _byName.find(name);
    if (it == _byName.end()) {
        return nullptr;
    }
    std::unique_ptr<Component> component = it->second.factory();
    component->_factory = it->second.factory;
    return component;
}

std::string ComponentRegistry::NameOf(const Component& component) const {
    // typeid looks at the object's actual class, so an unregistered subclass of a registered class
    // has no name.
    const auto it = _byType.find(typeid(component));
    return it != _byType.end() ? it->second : std::string();
}

}  // namespace engine
