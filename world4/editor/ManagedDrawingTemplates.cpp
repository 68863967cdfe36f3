#include "world4/editor/ManagedDrawingTemplates.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "scene_common/TileHandlerW4.h"
#include "world4/drawing/StampDrawingHandlerW4.h"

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
                                                const ConfigList& records) {
    _container = drawingsContainer;
    _read.clear();
    if (!Ready()) {
        return;
    }
    // The container's children are the drawings as the task listed them, record by record.
    std::vector<DrawningHandlerW4*> drawings;
    engine::Transform* transform = drawingsContainer->transform();
    for (std::size_t i = 0; i < transform->childCount(); ++i) {
        if (auto* drawing =
                transform->GetChild(i)->gameObject()->GetComponent<DrawningHandlerW4>()) {
            drawings.push_back(drawing);
            if (i < records.size()) {
                _read.push_back({engine::ObjectRef<DrawningHandlerW4>(drawing), records[i]});
            }
        }
    }
    _manager->LoadFromStructure(*_list, drawings);
}

const ConfigDict* ManagedDrawingTemplates::ReadRecordOf(const DrawningHandlerW4* drawing) const {
    for (const Read& read : _read) {
        if (read.drawing.Get() == drawing) {
            return &read.record;
        }
    }
    return nullptr;
}

ConfigList ManagedDrawingTemplates::GetDictForSaveToFile() {
    ConfigList records;
    if (!_manager) {
        return records;
    }
    // Places go through world space and the area's scale when moved: kept to 1e-4, as the
    // grid's, so a task read and saved again is the same text.
    const auto rounded = [](double value) { return std::round(value * 1e4) / 1e4 + 0.0; };
    const std::vector<DrawningHandlerW4*> drawings = _manager->Drawings();
    const ConfigDict saved = _manager->GetDictForSaveToFile();
    for (std::size_t i = 0; i < saved.size(); ++i) {
        ConfigDict record = saved[i];
        const DrawningHandlerW4* drawing = i < drawings.size() ? drawings[i] : nullptr;
        // A stamp's size follows its width; the file keeps the width only.
        if (dynamic_cast<const StampDrawingHandlerW4*>(drawing) != nullptr) {
            record.erase("local-scale");
        }
        if (const ConfigDict* read = ReadRecordOf(drawing)) {
            // What the task wrote and the drawing leaves out stays as written: its name (a
            // drawing names itself when it starts), a place at the origin, "no filling".
            record["name"] = read->value("name", record.value("name", ""));
            if (!record.contains("local-position") && read->contains("local-position")) {
                record["local-position"] = ConfigDict{{"x", 0.0}, {"y", 0.0}, {"z", 0.0}};
            }
            if (!record.contains("has-filling") && read->contains("has-filling")) {
                record["has-filling"] = false;
            }
            // In the task's key order, so the text stays the same.
            ConfigDict ordered = ConfigDict::object();
            for (const auto& [key, value] : read->items()) {
                if (record.contains(key)) {
                    ordered[key] = record[key];
                }
            }
            for (const auto& [key, value] : record.items()) {
                if (!ordered.contains(key)) {
                    ordered[key] = value;
                }
            }
            record = std::move(ordered);
        }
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
