#pragma once

#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/GameObject.h"

namespace zefo {

class GameObjectHandler;
class Handler;

// Creates nodes and handlers by class key ("game-object", "sprite", "drag-handler"...). The
// keys live in one process-wide table: each module registers its classes once at start-up
// (RegisterNodeClass / RegisterHandlerClass), and every factory, including the fresh one each
// scene installs, knows them. "field", "game-object" and "state-game-object" are built in.
class HandlerFactory {
public:
    using NodeCreator = GameObjectHandler* (*)(engine::GameObject&);
    using HandlerCreator = Handler* (*)(engine::GameObject&);

    HandlerFactory() = default;
    virtual ~HandlerFactory() = default;
    HandlerFactory(const HandlerFactory&) = delete;
    HandlerFactory& operator=(const HandlerFactory&) = delete;

    // Adds a node of the class named cls to gameObject and returns it. An unknown key fails
    // with "unknown class ({0}), unable to create handler".
    virtual GameObjectHandler* CreateForGameObject(engine::GameObject& gameObject,
                                                   const std::string& cls);
    // Adds a handler of the class named cls: the handler keys first, then the node keys
    // (CreateForGameObject), so node keys are handler keys too.
    virtual Handler* Create(engine::GameObject& gameObject, const std::string& cls);

    // A node key, valid for both operations. T derives from GameObjectHandler.
    template <class T>
    static void RegisterNodeClass(std::string cls) {
        AddNodeClass(std::move(cls), typeid(T), [](engine::GameObject& gameObject) {
            return static_cast<GameObjectHandler*>(gameObject.AddComponent<T>());
        });
    }
    // A key for Create only. T derives from Handler.
    template <class T>
    static void RegisterHandlerClass(std::string cls) {
        AddHandlerClass(std::move(cls), typeid(T), [](engine::GameObject& gameObject) {
            return static_cast<Handler*>(gameObject.AddComponent<T>());
        });
    }
    // Registering a key again for the same class does nothing; for another class it throws
    // std::logic_error.
    static void AddNodeClass(std::string cls, std::type_index type, NodeCreator creator);
    static void AddHandlerClass(std::string cls, std::type_index type, HandlerCreator creator);
    static bool IsNodeClass(std::string_view cls);
    static bool IsHandlerClass(std::string_view cls);
};

}  // namespace zefo
