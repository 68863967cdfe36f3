#pragma once

#include <cstdint>
#include <string>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/TextRenderer.h"
#include "framework/GameObjectHandler.h"
#include "framework/SpriteHandler.h"
#include "scene_common/TextHandlerWF.h"

namespace zefo {

// The number badge of a command container, shown only while it holds more than one command.
// Template fields: "backgroundSprite", "textHandler", "testMesh".
class CommandsContainerCounterHandlerW4 : public GameObjectHandler {
public:
    // Names the object "Counter".
    void Start() override;

    void Initialize(std::int32_t count);
    using GameObjectHandler::Initialize;
    // -1 keeps the stored count; shows it in decimal, the badge only above 1.
    void UpdateCounter(std::int32_t count);
    // Hidden badges stay hidden whatever the count; shown ones follow it.
    void SetVisibleCounter(bool visible);
    void SetSortingLayer(const std::string& sortingLayer);

    std::int32_t Count() const { return _count; }
    // The badge is drawn now.
    bool IsShown() const { return gameObject()->activeSelf(); }
    std::string Text() const;

    void Bind(engine::FieldBinder& binder) override;

private:
    void Refresh();

    std::int32_t _count = 0;
    bool _visible = true;
    engine::ObjectRef<SpriteHandler> _backgroundSprite;
    engine::ObjectRef<TextHandlerWF> _textHandler;
    engine::ObjectRef<engine::TextRenderer> _testMesh;
};

}  // namespace zefo
