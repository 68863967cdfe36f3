/*
 * Binds the group's sorting fields directly, but its enabled flag through a local, applied with
 * SetEnabled only when reading.
 */
#include "engine/render/SortingGroup.h"

#include "engine/core/FieldBinder.h"

namespace engine {

void SortingGroup::Bind(FieldBinder& binder) {
    bool on = enabled();
    binder.Field("enabled", on);
    if (binder.IsReading()) {
        SetEnabled(on);
    }
    binder.Field("sortingLayerName", _sortingLayerName);
    binder.Field("sortingOrder", _sortingOrder);
}

}  // namespace engine
