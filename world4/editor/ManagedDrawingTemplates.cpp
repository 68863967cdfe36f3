#include "world4/editor/ManagedDrawingTemplates.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "scene_common/TileHandlerW4.h"

namespace zefo {

ManagedDrawingTemplates::ManagedDrawingTemplates(DrawingManagerW4Admin& manager,
                                                 engine::ToggleGroup& list)
    : _manager(&manager), _list(&list) {}

bool ManagedDrawingTemplates::Ready() const {
    if (_manager && _list && _container) {
        return true;
    }
    engine::Log::Error("The template drawings have no drawing panel or no grid to draw on.");
    return false;
}

void ManagedDrawingTemplates::Initialize(GameObjectHandler* drawingsContainer) {
    _container = drawingsContainer;
    if (Ready()) {
        _manager->Initialize();
    }
}

void ManagedDrawingTemplates::LoadFromStructure(GameObjectHandler* drawingsContainer,
                                                const ConfigList& /*records*/) {
    _container = drawingsContainer;
    if (!Ready()) {
        return;
    }
    // The container's children are the drawings as the task listed them.
    std::vector<DrawningHandlerW4*> drawings;
    engine::Transform* transform = drawingsContainer->transform();
    for (std::size_t i = 0; i < transform->childCount(); ++i) {
        if (auto* drawing =
                transform->GetChild(i)->gameObject()->GetComponent<DrawningHandlerW4>()) {
            drawings.push_back(drawing);
        }
    }
    _manager->LoadFromStructure(*_list, drawings);
}

ConfigList ManagedDrawingTemplates::GetDictForSaveToFile() {
    ConfigList records;
    if (!_manager) {
        return records;
    }
    // Places go through world space and the area's scale when moved: kept to 1e-4, as the
    // grid's, so a task read and saved again is the same text.
    const auto rounded = [](double value) { return std::round(value * 1e4) / 1e4 + 0.0; };
    for (ConfigDict record : _manager->GetDictForSaveToFile()) {
        const auto position = record.find("local-position");
        if (position != record.end() && position->is_object()) {
            for (const char* axis : {"x", "y", "z"}) {
                (*position)[axis] = rounded(position->value(axis, 0.0));
            }
        }
        records.push_back(std::move(record));
    }
    return records;
}

void ManagedDrawingTemplates::MoveAll(engine::Vector3 vector) {
    if (_manager) {
        _manager->MoveAllDrawingsIn({vector.x, vector.y});
    }
}

void ManagedDrawingTemplates::UpdateScale(float playgroundScale) {
    if (_manager) {
        _manager->UpdateScale(playgroundScale);
    }
}

void ManagedDrawingTemplates::SetVisibleLines(bool visible) {
    if (_manager) {
        _manager->SetVisibleLines(visible);
    }
}

void ManagedDrawingTemplates::AddNewLine(engine::Vector2 localPosition) {
    if (!Ready()) {
        return;
    }
    _manager->AddNewLine(*_list, *_container->gameObject(), localPosition);
    _manager->AddNewPointForSelectedLine(localPosition);
}

engine::Vector2 ManagedDrawingTemplates::LocalPositionOf(const TileHandlerW4& tile) const {
    const engine::Vector3 local =
        _container->transform()->InverseTransformPoint(tile.transform()->position());
    // Grid points sit on whole and half units; the way through world space must not move them.
    const auto rounded = [](float value) { return std::round(value * 1e4f) / 1e4f + 0.0f; };
    return {rounded(local.x), rounded(local.y)};
}

void ManagedDrawingTemplates::AddPointToSelectedLine(TileHandlerW4& tile) {
    if (Ready()) {
        _manager->AddNewPointForSelectedLine(LocalPositionOf(tile));
    }
}

void ManagedDrawingTemplates::CreateStamp(int stampNumber, TileHandlerW4& tile) {
    if (Ready()) {
        _manager->CreateStamp(*_list, *_container->gameObject(), LocalPositionOf(tile),
                              stampNumber);
    }
}

void ManagedDrawingTemplates::BringTo(GameObjectHandler* drawing, bool top) {
    if (_manager) {
        _manager->BringTo(dynamic_cast<DrawningHandlerW4*>(drawing), top);
    }
}

}  // namespace zefo
