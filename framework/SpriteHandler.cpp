/*
 * Drives one sprite renderer: sprite, layer, order, tint and visibility calls all reach it through
 * GetSpriteRenderer. CheckAndAddComponents has to run first, as it stores the renderer that the
 * other calls need. Initialize then fills it from a record, with SpriteManager turning the
 * reference into a picture. Touch is switched separately, on the first collider found.
 */
#include "framework/SpriteHandler.h"

#include "engine/input/Collider2D.h"
#include "framework/FrameworkException.h"
#include "framework/IDictionaryExtension.h"
#include "framework/NullableExtension.h"
#include "framework/SpriteManager.h"
#include "framework/StringFormat.h"

namespace zefo {

using namespace IDictionaryExtension;

void SpriteHandler::CheckAndAddComponents() {
    GameObjectHandler::CheckAndAddComponents();
    // Stored before the layer is set, because SetSortingLayer goes through GetSpriteRenderer,
    // which throws while the reference is empty.
    _spriteRenderer = CheckAndAddComponent<engine::SpriteRenderer>();
    SetSortingLayer(OnGetSortingLayerName());
}

void SpriteHandler::Initialize(const ConfigDict& configurationDict) {
    GameObjectHandler::Initialize(configurationDict);
    const auto spriteReference = GetOrThrow<std::string>(configurationDict, "sprite-reference");
    // The lookup throws for an unknown sprite, so the reference below is only stored once its
    // sprite is shown.
    GetSpriteRenderer().SetSprite(SpriteManager::INSTANCE().GetOrLoadSprite(spriteReference));
    _spriteReference = spriteReference;
    SetSortingLayer(GetOrNull<std::optional<std::string>>(configurationDict, "sorting-layer-name"));
    SetSortingOrder(NullableExtension::ConvertLongToInt(
        GetOrNull<std::optional<std::int64_t>>(configurationDict, "sorting-order")));
}

void SpriteHandler::Hide() {
    SetInteractable(false);
    SetRenderersEnabled(false);
}

void SpriteHandler::Show() {
    // No earlier state is remembered: a renderer or collider that was already disabled before Hide
    // is enabled here too.
    SetInteractable(true);
    SetRenderersEnabled(true);
}

void SpriteHandler::SetRenderersEnabled(bool enabled) {
    // Our own renderer even on an inactive object, which the search below skips.
    GetSpriteRenderer().SetEnabled(enabled);
    // On an active object this finds our own renderer again; setting the same flag twice changes
    // nothing.
    for (engine::SpriteRenderer* renderer :
         gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
        renderer->SetEnabled(enabled);
    }
}

void SpriteHandler::SetSprite(engine::SpritePtr sprite, bool setName) {
    // The name has to be read before the move below empties the pointer. _spriteReference is not
    // touched, so it still names the last sprite set by reference.
    if (setName && sprite) {
        gameObject()->SetName(sprite->Name());
    }
    GetSpriteRenderer().SetSprite(std::move(sprite));
}

void SpriteHandler::SetSprite(const std::string& spriteReference, bool setName) {
    engine::SpritePtr sprite = SpriteManager::INSTANCE().GetOrLoadSprite(spriteReference);
    GetSpriteRenderer().SetSprite(std::move(sprite));
    _spriteReference = spriteReference;
    // For "ui/icons/star" the last slash is at index 8, so the object is named "star", from index
    // 9 on.
    if (setName) {
        // GetOrLoadSprite succeeded, so the reference holds a "/".
        gameObject()->SetName(spriteReference.substr(spriteReference.rfind('/') + 1));
    }
}

engine::SpritePtr SpriteHandler::GetSprite() const {
    return GetSpriteRenderer().sprite();
}

void SpriteHandler::SetSortingLayer(const std::optional<std::string>& sortingLayerName) {
    if (sortingLayerName) {
        GetSpriteRenderer().SetSortingLayerName(*sortingLayerName);
    }
}

std::string SpriteHandler::GetSortingLayer() const {
    return GetSpriteRenderer().sortingLayerName();
}

void SpriteHandler::SetSortingOrder(std::optional<int> sortingOrder) {
    if (sortingOrder) {
        GetSpriteRenderer().SetSortingOrder(*sortingOrder);
    }
}

int SpriteHandler::GetSortingOrder() const {
    return GetSpriteRenderer().sortingOrder();
}

void SpriteHandler::AddColor(engine::Color color) {
    GetSpriteRenderer().SetColor(color);
}

engine::Color SpriteHandler::GetColor() const {
    return GetSpriteRenderer().color();
}

float SpriteHandler::GetWidth() const {
    const engine::SpritePtr sprite = GetSprite();
    return sprite ? sprite->Size().x : 0.0f;
}

float SpriteHandler::GetHeight() const {
    const engine::SpritePtr sprite = GetSprite();
    return sprite ? sprite->Size().y : 0.0f;
}

bool SpriteHandler::Interactable() const {
    const auto* collider = gameObject()->GetComponentInChildren<engine::Collider2D>();
    return collider != nullptr && collider->enabled();
}

void SpriteHandler::SetInteractable(bool interactable) {
    if (auto* collider = gameObject()->GetComponentInChildren<engine::Collider2D>()) {
        collider->SetEnabled(interactable);
    }
}

engine::SpriteRenderer& SpriteHandler::GetSpriteRenderer() const {
    engine::SpriteRenderer* renderer = _spriteRenderer.Get();
    if (renderer == nullptr) {
        throw FrameworkException(
            FormatMessage("SpriteHandler ({0}) has no sprite renderer", {gameObject()->Path()}));
    }
    return *renderer;
}

void SpriteHandler::Bind(engine::FieldBinder& binder) {
    GameObjectHandler::Bind(binder);
    // The binder works on a plain string, so a missing reference travels as an empty one and is
    // turned back into no value on reading. When writing, the member stays as it was.
    std::string reference = _spriteReference.value_or("");
    binder.Field("spriteReference", reference);
    if (binder.IsReading()) {
        _spriteReference =
            reference.empty() ? std::nullopt : std::optional<std::string>(std::move(reference));
    }
}

std::optional<std::string> SpriteHandler::OnGetSortingLayerName() {
    return std::nullopt;
}

}  // namespace zefo
