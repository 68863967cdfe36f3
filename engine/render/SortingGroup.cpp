/*
 * Lists a sorting group in RendererRegistry while it is enabled, and takes a new sort stamp when
 * its layer name or order changes. The setters ignore an equal value, so setting the same one
 * again costs no new stamp.
 */
#include "engine/render/SortingGroup.h"

#include "engine/core/FieldBinder.h"
#include "engine/core/FrameChanges.h"
#include "engine/render/RendererRegistry.h"

namespace engine {

SortingGroup::~SortingGroup() {
    // Remove does nothing for an unlisted group, so this is harmless after OnDisable.
    RendererRegistry::Remove(*this);
}

void SortingGroup::OnEnable() {
    RendererRegistry::Add(*this);
}

void SortingGroup::OnDisable() {
    RendererRegistry::Remove(*this);
}

void SortingGroup::SetSortingLayerName(std::string name) {
    if (name != _sortingLayerName) {
        _sortingLayerName = std::move(name);
        _sortStamp = RendererRegistry::SortSettingsChanged();
        FrameChanges::Mark();
    }
}

void SortingGroup::SetSortingOrder(int order) {
    if (order != _sortingOrder) {
        _sortingOrder = order;
        _sortStamp = RendererRegistry::SortSettingsChanged();
        FrameChanges::Mark();
    }
}

void SortingGroup::Bind(FieldBinder& binder) {
    bool on = enabled();
    binder.Field("enabled", on);
    if (binder.IsReading()) {
        SetEnabled(on);
    }
    binder.Field("sortingLayerName", _sortingLayerName);
    binder.Field("sortingOrder", _sortingOrder);
    // The fields were filled in directly, past the setters, so a stamp is taken whether or not
    // they differ.
    if (binder.IsReading()) {
        _sortStamp = RendererRegistry::SortSettingsChanged();
    }
}

}  // namespace engine
