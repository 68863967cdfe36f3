/*
 * Builds a scene node from a configuration record, then moves, turns, scales, mirrors or hides it
 * and writes its placement back into a record. Initialize drives the build: ProcessChild creates
 * each child, attaches it through SetParent and calls that child's own Initialize, so the tree is
 * completed depth first and a node's transform and handlers follow its whole subtree. Placement
 * lives in the engine transform, which the setters change and SaveStatus reads. The node keeps
 * beside it the flip flag, the starting local position, the template paths and the last parent.
 */
#include "framework/GameObjectHandler.h"

#include "engine/core/Transform.h"
#include "framework/ConfigWrite.h"
#include "framework/GameEngine.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/Hideable.h"
#include "framework/IDictionaryExtension.h"

namespace zefo {
namespace {

using namespace IDictionaryExtension;

// A vector record {"x", "y", "z"}; "z" may be left out where zOptional (then 0).
engine::Vector3 ReadVector(const ConfigDict& vector, bool zOptional) {
    const float x = GetOrThrow<float>(vector, "x");
    const float y = GetOrThrow<float>(vector, "y");
    // With z defaulting to 0, a scale given only as x and y would come out flat, which is why
    // scale and rotation are read with zOptional false.
    const float z =
        zOptional ? GetOrDefault<float>(vector, "z", 0.0f) : GetOrThrow<float>(vector, "z");
    return {x, y, z};
}

// The vector under key, or no value when the key is absent (or null).
std::optional<engine::Vector3> ReadOptionalVector(const ConfigDict& dict, std::string_view key,
                                                  bool zOptional) {
    const ConfigDict& vector = GetDictOrNull(dict, key);
    if (vector.is_null()) {
        // No value differs from a zero vector: the caller then leaves the transform as it is, so a
        // template's own placement survives.
        return std::nullopt;
    }
    return ReadVector(vector, zOptional);
}

}  // namespace

void GameObjectHandler::CheckAndAddComponents() {
    Handler::CheckAndAddComponents();
    _interactionRelayHandler = CheckAndAddComponent<InteractionRelayHandler>();
}

void GameObjectHandler::Awake() {
    Handler::Awake();
    _initLocalPosition = transform()->localPosition();
}

void GameObjectHandler::Initialize(const ConfigDict& configurationDict) {
    Handler::Initialize(configurationDict);
    // Children attach while this node still lacks its recorded transform. SetParent keeps world
    // placement, so with a scale of 2 already set here a child of scale 1 would be compensated to
    // a local 0.5 instead of growing with its parent.
    for (const ConfigDict& child : GetListOrEmpty(configurationDict, "children")) {
        ProcessChild(child);
    }
    if (const auto position = ReadOptionalVector(configurationDict, "local-position", true)) {
        transform()->SetLocalPosition(*position);
    }
    // Replaces the value taken in Awake, which ran before the record's position was applied.
    _initLocalPosition = transform()->localPosition();
    if (const auto scale = ReadOptionalVector(configurationDict, "local-scale", false)) {
        transform()->SetLocalScale(*scale);
    }
    if (const auto rotation = ReadOptionalVector(configurationDict, "local-rotation", false)) {
        SetRotation(*rotation);
    }
    // Must follow the scale, whose assignment would wipe out the mirrored sign: scale (2, 2, 1)
    // with a flip ends as (-2, 2, 1).
    if (const auto flip = GetOrNull<std::optional<bool>>(configurationDict, "flip-horizontal")) {
        SetHorizontalFlip(*flip);
    }
    gameObject()->SetName(GetOrNull<std::string>(configurationDict, "name"));
    // Handlers come last, so their Initialize finds the children, transform and name in place.
    for (const ConfigDict& handlerRecord : GetListOrEmpty(configurationDict, "handlers")) {
        if (handlerRecord.is_null()) {
            continue;
        }
        const auto cls = GetOrThrow<std::string>(handlerRecord, "cls");
        Handler* handler = GameEngine::INSTANCE().HandlerFactory().Create(*gameObject(), cls);
        handler->Initialize(handlerRecord);
    }
}

// A mirrored node is saved through its negative x scale. Writing "flip-horizontal" as well would
// negate x a second time on loading. Children and handlers are not written here.
ConfigDict GameObjectHandler::SaveStatus() {
    ConfigDict status = ConfigDict::object();
    status["name"] = gameObject()->name();
    const engine::Transform& placement = *transform();
    if (const engine::Vector3 position = placement.localPosition(); position != engine::Vector3{}) {
        status["local-position"] = ConfigWrite::Vector(position);
    }
    if (const engine::Vector3 scale = placement.localScale(); scale != engine::Vector3::One()) {
        status["local-scale"] = ConfigWrite::Vector(scale);
    }
    if (const engine::Vector3 angles = placement.localEulerAngles(); angles != engine::Vector3{}) {
        status["local-rotation"] = ConfigWrite::Vector(angles);
    }
    if (_prefabReference) {
        status["prefab-reference"] = *_prefabReference;
    }
    if (_prefabAdminReference) {
        status["prefab-admin-reference"] = *_prefabAdminReference;
    }
    return status;
}

void GameObjectHandler::SetLocalPosition(engine::Vector3 localPosition) {
    transform()->SetLocalPosition(localPosition);
}

void GameObjectHandler::SetPosition(engine::Vector3 position) {
    transform()->SetPosition(position);
}

void GameObjectHandler::Hide() {
    for (Hideable* hideable : gameObject()->GetComponentsInChildren<Hideable>()) {
        hideable->Hide();
    }
}

void GameObjectHandler::Show() {
    // Nothing remembers the state before Hide, so a hideable that was already hidden then is told
    // to show as well.
    for (Hideable* hideable : gameObject()->GetComponentsInChildren<Hideable>()) {
        hideable->Show();
    }
}

void GameObjectHandler::SetName(const std::optional<std::string>& name) {
    if (name) {
        gameObject()->SetName(*name);
    }
}

// The flag guards against mirroring twice for the same value. FlipHorizontaly and the vector form
// of SetScale change the sign of x without touching it.
void GameObjectHandler::SetHorizontalFlip(bool horizontalFlip) {
    if (horizontalFlip == _horizontalFlip) {
        return;
    }
    _horizontalFlip = horizontalFlip;
    FlipHorizontaly();
}

void GameObjectHandler::FlipHorizontaly() {
    engine::Vector3 scale = transform()->localScale();
    scale.x = -scale.x;
    transform()->SetLocalScale(scale);
}

void GameObjectHandler::SetScale(float scale) {
    const engine::Vector3 current = transform()->localScale();
    // With a scale of 2, (-1, 1, 1) becomes (-2, 2, 2).
    const auto withSign = [scale](float component) { return component < 0.0f ? -scale : scale; };
    transform()->SetLocalScale({withSign(current.x), withSign(current.y), withSign(current.z)});
}

void GameObjectHandler::SetScale(engine::Vector3 scale) {
    transform()->SetLocalScale(scale);
}

// Turns accumulate: two calls with 90 about z give 180. SetHeading replaces the rotation instead.
void GameObjectHandler::SetRotation(engine::Vector3 rotation) {
    transform()->Rotate(rotation);
}

void GameObjectHandler::SetHeading(engine::Quaternion rotation) {
    transform()->SetLocalRotation(rotation);
}

void GameObjectHandler::SetParent(GameObjectHandler* parentGameObject,
                                  bool saveOriginalLocalPosition) {
    if (parentGameObject == nullptr) {
        transform()->SetParent(nullptr, true);
        return;
    }
    // Read before attaching, because keeping the world placement rewrites the local position.
    // Under an unrotated, unscaled parent at (10, 0, 0), a root at (2, 0, 0) gets local (-8, 0,
    // 0); restoring (2, 0, 0) puts it at world (12, 0, 0).
    const engine::Vector3 originalLocalPosition = transform()->localPosition();
    if (transform()->parent() == parentGameObject->transform()) {
        return;
    }
    _parent = parentGameObject;
    transform()->SetParent(parentGameObject->transform(), true);
    if (saveOriginalLocalPosition) {
        transform()->SetLocalPosition(originalLocalPosition);
    }
}

void GameObjectHandler::SetHandlerActive(bool active) {
    gameObject()->SetActive(active);
}

void GameObjectHandler::MoveIn(engine::Vector3 vector) {
    transform()->SetPosition(transform()->position() + vector);
}

// Only records the paths for SaveStatus; no template is loaded.
void GameObjectHandler::SetPrefabReference(std::optional<std::string> prefabReference,
                                           std::optional<std::string> prefabAdminReference) {
    _prefabReference = std::move(prefabReference);
    _prefabAdminReference = std::move(prefabAdminReference);
}

GameObjectHandler* GameObjectHandler::ProcessChild(const ConfigDict& childConfigurationDict) {
    const auto prefabReference =
        GetOrNull<std::optional<std::string>>(childConfigurationDict, "prefab-reference");
    const auto prefabAdminReference =
        GetOrNull<std::optional<std::string>>(childConfigurationDict, "prefab-admin-reference");
    GameObjectHandler* child = nullptr;
    // Either path selects a template, and "cls" is then not read, so such a record may omit it.
    if (prefabReference || prefabAdminReference) {
        child =
            GameObjectHandlerHelper::CreateAndGetFromPrefab(prefabReference, prefabAdminReference);
    } else {
        child = GameObjectHandlerHelper::CreateAndGet(
            GetOrThrow<std::string>(childConfigurationDict, "cls"));
    }
    // Attaching comes before Initialize so that the record's values apply relative to this node;
    // passing true keeps the template's local position when the record gives none.
    child->SetParent(this, true);
    child->Initialize(childConfigurationDict);
    return child;
}

engine::Vector3 GameObjectHandler::Position() const {
    return transform()->position();
}

engine::Vector3 GameObjectHandler::LocalPosition() const {
    return transform()->localPosition();
}

engine::Vector3 GameObjectHandler::LocalScale() const {
    return transform()->localScale();
}

engine::Vector3 GameObjectHandler::Rotation() const {
    return transform()->eulerAngles();
}

}  // namespace zefo
