/*
 * Holds two tables, built on first use, that map a class key to a function adding the matching
 * component to a game object. Registrations for both go through one routine, which ignores an
 * exact repeat and refuses a key already held by a different class. Creation looks the key up and
 * calls the stored function; general handler creation tries the handler table first and falls back
 * to the node table, where an unknown key finally fails.
 */
#include "framework/HandlerFactory.h"

#include <map>
#include <stdexcept>

#include "framework/FrameworkException.h"
#include "framework/GameObjectHandler.h"
#include "framework/StateGameObjectHandler.h"
#include "framework/StringFormat.h"

namespace zefo {
namespace {

// The type is stored beside the creator because two registrations of one class may carry different
// function addresses; comparing types is what recognises a repeat.
template <class Creator>
struct ClassEntry {
    std::type_index type;
    Creator creator;
};

// The transparent comparator lets the std::string_view queries search without building a
// std::string.
template <class Creator>
using ClassMap = std::map<std::string, ClassEntry<Creator>, std::less<>>;

template <class Creator>
void AddClass(ClassMap<Creator>& classes, std::string cls, std::type_index type, Creator creator) {
    // The lookup comes before the move below, so cls is still intact for the error text.
    if (const auto found = classes.find(cls); found != classes.end()) {
        if (found->second.type == type) {
            return;
        }
        throw std::logic_error("handler class key '" + cls +
                               "' is already registered for another class");
    }
    classes.emplace(std::move(cls), ClassEntry<Creator>{type, creator});
}

ClassMap<HandlerFactory::NodeCreator>& NodeClasses() {
    // A function-local static is built on the first call, so a registration made during static
    // initialisation of another source file still finds a complete table.
    static ClassMap<HandlerFactory::NodeCreator> classes = [] {
        ClassMap<HandlerFactory::NodeCreator> built;
        const auto add = [&built]<class T>(std::string cls, std::type_identity<T>) {
            // The lambda captures nothing and takes its class from T, which is what lets it
            // convert to the plain function pointer NodeCreator.
            AddClass<HandlerFactory::NodeCreator>(
                built, std::move(cls), typeid(T), [](engine::GameObject& gameObject) {
                    return static_cast<GameObjectHandler*>(gameObject.AddComponent<T>());
                });
        };
        // "field" is a plain node: the scene root's class comes with the scene.
        add("field", std::type_identity<GameObjectHandler>{});
        add("game-object", std::type_identity<GameObjectHandler>{});
        add("state-game-object", std::type_identity<StateGameObjectHandler>{});
        return built;
    }();
    return classes;
}

ClassMap<HandlerFactory::HandlerCreator>& HandlerClasses() {
    static ClassMap<HandlerFactory::HandlerCreator> classes;
    return classes;
}

}  // namespace

GameObjectHandler* HandlerFactory::CreateForGameObject(engine::GameObject& gameObject,
                                                       const std::string& cls) {
    const auto& classes = NodeClasses();
    const auto found = classes.find(cls);
    if (found == classes.end()) {
        throw FrameworkException(
            FormatMessage("unknown class ({0}), unable to create handler", {cls}));
    }
    return found->second.creator(gameObject);
}

Handler* HandlerFactory::Create(engine::GameObject& gameObject, const std::string& cls) {
    const auto& classes = HandlerClasses();
    if (const auto found = classes.find(cls); found != classes.end()) {
        return found->second.creator(gameObject);
    }
    // This call is virtual: a subclass that overrides node creation also changes what this
    // fallback returns.
    return CreateForGameObject(gameObject, cls);
}

void HandlerFactory::AddNodeClass(std::string cls, std::type_index type, NodeCreator creator) {
    AddClass(NodeClasses(), std::move(cls), type, creator);
}

// The two tables are not checked against each other. A key present in both gives the handler class
// through Create and the node class through CreateForGameObject.
void HandlerFactory::AddHandlerClass(std::string cls, std::type_index type,
                                     HandlerCreator creator) {
    AddClass(HandlerClasses(), std::move(cls), type, creator);
}

bool HandlerFactory::IsNodeClass(std::string_view cls) {
    return NodeClasses().contains(cls);
}

bool HandlerFactory::IsHandlerClass(std::string_view cls) {
    return HandlerClasses().contains(cls);
}

}  // namespace zefo
