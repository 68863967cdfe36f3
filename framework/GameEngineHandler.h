#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/EventManager.h"
#include "framework/Handler.h"
#include "framework/HandlerFactory.h"

namespace zefo {

// Installs a scene's services into GameEngine. A scene names its subclass as the scene file's
// handler; the engine creates it before any object of the scene, and its creation step
// installs a fresh handler factory, a fresh event manager and the scene's sorting layers, in
// that order.
class GameEngineHandler : public Handler {
public:
    void Awake() override;

protected:
    virtual std::unique_ptr<HandlerFactory> OnGetHandlerFactory();
    virtual std::unique_ptr<EventManager> OnGetEventManager();
    // Back to front; empty here.
    virtual std::vector<std::string> OnGetSortingLayerList();
};

}  // namespace zefo
