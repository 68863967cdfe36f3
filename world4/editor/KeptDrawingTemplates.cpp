/*
 * Pairs the drawings under a container with the records they were loaded from, and hands those
 * records back on saving. Loading fills the list that moving, showing, hiding and saving walk
 * through. Moves change the drawings alone, so saving compares each drawing's present place with
 * the one in its record. Requests to draw lines or stamps end in a log message.
 */
#include "world4/editor/KeptDrawingTemplates.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace zefo {

void KeptDrawingTemplates::Initialize(GameObjectHandler* /*drawingsContainer*/) {
    _drawings.clear();
}

void KeptDrawingTemplates::LoadFromStructure(GameObjectHandler* drawingsContainer,
                                             const ConfigList& records) {
    _drawings.clear();
    if (drawingsContainer == nullptr) {
        return;
    }
    engine::Transform* transform = drawingsContainer->transform();
    // Child i belongs to record i. A child without a GameObjectHandler still uses up its index, so
    // later pairs stay aligned; children or records beyond the shorter list are not kept, nor
    // saved later.
    for (std::size_t i = 0; i < transform->childCount() && i < records.size(); ++i) {
        if (auto* node = transform->GetChild(i)->gameObject()->GetComponent<GameObjectHandler>()) {
            _drawings.push_back({engine::ObjectRef<GameObjectHandler>(node), records[i]});
        }
    }
}

std::vector<GameObjectHandler*> KeptDrawingTemplates::Drawings() const {
    std::vector<GameObjectHandler*> drawings;
    for (const Kept& kept : _drawings) {
        if (GameObjectHandler* drawing = kept.drawing.Get()) {
            drawings.push_back(drawing);
        }
    }
    return drawings;
}

ConfigList KeptDrawingTemplates::GetDictForSaveToFile() {
    ConfigList records;
    for (const Kept& kept : _drawings) {
        GameObjectHandler* drawing = kept.drawing.Get();
        if (drawing == nullptr) {
            continue;
        }
        // Edits a copy, so the kept record holds its loaded place and a drawing moved back there
        // is saved with its first text again.
        ConfigDict record = kept.record;
        const engine::Vector3 now = drawing->LocalPosition();
        // A missing place or axis counts as 0, so an unmoved drawing at the origin gains no new
        // key.
        const ConfigDict before = record.value("local-position", ConfigDict::object());
        const engine::Vector3 was{before.value("x", 0.0f), before.value("y", 0.0f),
                                  before.value("z", 0.0f)};
        // Untouched drawings keep their record's text; moved ones take their new place.
        if (std::abs(now.x - was.x) > 1e-5f || std::abs(now.y - was.y) > 1e-5f ||
            std::abs(now.z - was.z) > 1e-5f) {
            // Moves go through world space and the area's scale: kept to 1e-4, as grid places.
            const auto rounded = [](float value) {
                // Rounding as double makes 0.1f come out as 0.1; adding 0.0 turns a negative zero,
                // as from -0.00003, into plain 0.
                return std::round(static_cast<double>(value) * 1e4) / 1e4 + 0.0;
            };
            record["local-position"] =
                ConfigDict{{"x", rounded(now.x)}, {"y", rounded(now.y)}, {"z", rounded(now.z)}};
        }
        records.push_back(std::move(record));
    }
    return records;
}

void KeptDrawingTemplates::MoveAll(engine::Vector3 vector) {
    for (GameObjectHandler* drawing : Drawings()) {
        drawing->MoveIn(vector);
    }
}

void KeptDrawingTemplates::UpdateScale(float /*playgroundScale*/) {}

void KeptDrawingTemplates::SetVisibleLines(bool visible) {
    for (GameObjectHandler* drawing : Drawings()) {
        if (visible) {
            drawing->Show();
        } else {
            drawing->Hide();
        }
    }
}

void KeptDrawingTemplates::AddNewLine(engine::Vector2 /*localPosition*/) {
    engine::Log::Info("Template lines can't be drawn in this editor yet.");
}

void KeptDrawingTemplates::AddPointToSelectedLine(TileHandlerW4& /*tile*/) {
    engine::Log::Info("Template lines can't be drawn in this editor yet.");
}

void KeptDrawingTemplates::CreateStamp(int /*stampNumber*/, TileHandlerW4& /*tile*/) {
    engine::Log::Info("Template stamps can't be placed in this editor yet.");
}

// Changes no order: records are saved in the order they were loaded.
void KeptDrawingTemplates::BringTo(GameObjectHandler* /*drawing*/, bool /*top*/) {}

}  // namespace zefo
