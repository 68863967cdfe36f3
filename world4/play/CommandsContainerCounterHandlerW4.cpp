/*
 * Keeps a number and shows it as a badge. The count and the visibility wish are stored apart and
 * meet in Refresh, which runs after either changes, so the two can be set in any order. Text goes
 * to the text handler when there is one, else to the plain mesh.
 */
#include "world4/play/CommandsContainerCounterHandlerW4.h"

namespace zefo {

void CommandsContainerCounterHandlerW4::Start() {
    GameObjectHandler::Start();
    gameObject()->SetName("Counter");
}

void CommandsContainerCounterHandlerW4::Initialize(std::int32_t count) {
    UpdateCounter(count);
}

void CommandsContainerCounterHandlerW4::UpdateCounter(std::int32_t count) {
    // -1 means "draw again with the stored count". Other values are stored as they come, 0
    // included.
    if (count != -1) {
        _count = count;
    }
    // The text is written even while the badge is hidden, so it is already right when Refresh
    // turns the badge on.
    const std::string text = std::to_string(_count);
    if (TextHandlerWF* handler = _textHandler.Get()) {
        handler->SetText(text);
    } else if (engine::TextRenderer* mesh = _testMesh.Get()) {
        mesh->SetText(text);
    }
    Refresh();
}

void CommandsContainerCounterHandlerW4::SetVisibleCounter(bool visible) {
    _visible = visible;
    Refresh();
}

void CommandsContainerCounterHandlerW4::Refresh() {
    // Visible with count 1 is off and with count 2 on; not visible with count 5 is off. The whole
    // object is switched, background and text together.
    gameObject()->SetActive(_visible && _count > 1);
}

void CommandsContainerCounterHandlerW4::SetSortingLayer(const std::string& sortingLayer) {
    if (SpriteHandler* background = _backgroundSprite.Get()) {
        background->SetSortingLayer(sortingLayer);
    }
    // Same order of choice as in UpdateCounter, so the layer goes to the text that is in use.
    if (TextHandlerWF* handler = _textHandler.Get()) {
        handler->SetSortingLayer(sortingLayer);
    } else if (engine::TextRenderer* mesh = _testMesh.Get()) {
        mesh->SetSortingLayerName(sortingLayer);
    }
}

std::string CommandsContainerCounterHandlerW4::Text() const {
    if (const engine::TextRenderer* mesh = _testMesh.Get()) {
        return mesh->text();
    }
    return {};
}

void CommandsContainerCounterHandlerW4::Bind(engine::FieldBinder& binder) {
    GameObjectHandler::Bind(binder);
    binder.Field("backgroundSprite", _backgroundSprite);
    binder.Field("textHandler", _textHandler);
    binder.Field("testMesh", _testMesh);
}

}  // namespace zefo
