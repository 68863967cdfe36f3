#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/FieldBinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderLog.h"
#include "engine/render/RenderResources.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"

namespace engine {

namespace {

// The enabled cameras of every runtime, in the order they were enabled: main() is asked several
// times a frame, and a search of the scenes would visit every object each time.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera::Camera() = default;

Camera::~Camera() {
    std::erase(EnabledCameras(), this);
}

void Camera::OnEnable() {
    if (std::find(EnabledCameras().begin(), EnabledCameras().end(), this) ==
        EnabledCameras().end()) {
        EnabledCameras().push_back(this);
    }
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

Camera* Camera::main() {
    const Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return nullptr;
    }
    // Each the first in scene order; there is seldom more than one camera to compare.
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    auto earlier = [](Camera* candidate, Camera* held) {
        return held == nullptr ||
               candidate->gameObject()->SceneOrderKey() < held->gameObject()->SceneOrderKey();
    };
    for (Camera* camera : EnabledCameras()) {
        if (!camera->isActiveAndEnabled() || &camera->gameObject()->runtime() != runtime) {
            continue;
        }
        Camera*& best = camera->gameObject()->CompareTag("MainCamera") ? tagged : first;
        if (earlier(camera, best)) {
            best = camera;
        }
    }
    return tagged != nullptr ? tagged : first;
}

void Camera::SetOrthographicSize(float size) {
    // A size of zero or less would divide by zero in every conversion.
    if (std::isfinite(size) && size > 0.0f && size != _orthographicSize) {
        _orthographicSize = size;
        FrameChanges::Mark();
    }
}

void Camera::SetPixelSize(int width, int height) {
    if (width > 0 && height > 0) {
        _pixelWidth = width;
        _pixelHeight = height;
    }
}

View Camera::GetView() const {
    const Vector3 position = transform()->position();
    return View{{position.x, position.y}, _orthographicSize, _pixelWidth, _pixelHeight};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector2 screen = GetView().ToScreen(world.XY());
    return {screen.x, screen.y, world.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector2 world = GetView().ToWorld(screen.XY());
    return {world.x, world.y, 0.0f};
}

void Camera::RefreshLayers() {
    std::vector<std::string> names;
    if (Runtime* runtime = Runtime::Current()) {
        names = runtime->activeScene().sortingLayers();
    }
    if (names.empty()) {
        names.push_back("Default");
    }
    if (names == _layerNames) {
        return;
    }
    _layerNames = std::move(names);
    _layers.clear();
    for (std::size_t i = 0; i < _layerNames.size(); ++i) {
        _layers.emplace(_layerNames[i], static_cast<int>(i));
    }
    const auto fallback = _layers.find("Default");
    _fallbackLayer = fallback != _layers.end() ? fallback->second : 0;
    _reportedLayers.clear();
}

int Camera::SortingLayerIndex(const std::string& name) {
    if (_layerNames.empty()) {
        RefreshLayers();
    }
    const auto found = _layers.find(name);
    if (found != _layers.end()) {
        return found->second;
    }
    if (_reportedLayers.insert(name).second) {
        RenderWarning("sorting layer \"" + name + "\" is not in the scene's list; drawn as \"" +
                      _layerNames[static_cast<std::size_t>(_fallbackLayer)] + "\"");
    }
    return _fallbackLayer;
}

void Camera::Collect(GameObject& object, int group) {
    if (!object.activeInHierarchy()) {
        return;
    }
    const float depth = object.transform()->position().z;
    if (const SortingGroup* sortingGroup = object.GetComponent<SortingGroup>();
        sortingGroup != nullptr && sortingGroup->isActiveAndEnabled()) {
        group = _order.AddGroup(group, {SortingLayerIndex(sortingGroup->sortingLayerName()),
                                        sortingGroup->sortingOrder(), depth, _sequence++});
    }
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        auto* renderer = ComponentCast<Renderer>::From(object.GetComponentAt(i));
        if (renderer == nullptr || !renderer->isActiveAndEnabled()) {
            continue;
        }
        _order.AddItem(group,
                       {SortingLayerIndex(renderer->sortingLayerName()), renderer->sortingOrder(),
                        depth, _sequence++},
                       static_cast<std::uint32_t>(_renderers.size()));
        _renderers.push_back(renderer);
    }
    const Transform* transform = object.transform();
    for (std::size_t i = 0; i < transform->childCount(); ++i) {
        Collect(*transform->GetChild(i)->gameObject(), group);
    }
}

void Camera::Render(RenderBackend& target) {
    SetPixelSize(target.Width(), target.Height());
    target.Clear(Color32::From(_backgroundColor));
    RefreshLayers();
    _order.Clear();
    _renderers.clear();
    _sequence = 0;
    for (Scene* scene : runtime().loadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            Collect(*root, DrawOrder::ROOT);
        }
    }
    _order.Sort(_sorted);
    Painter painter(target, GetView(), RenderResources::Get().Text());
    for (const std::uint32_t index : _sorted) {
        _renderers[index]->Draw(painter);
    }
}

Bitmap Camera::RenderToBitmap(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (!_offscreen || _offscreen->Width() != width || _offscreen->Height() != height) {
        _offscreen = std::make_unique<OffscreenTarget>(width, height);
    }
    const int keepWidth = _pixelWidth;
    const int keepHeight = _pixelHeight;
    Render(*_offscreen);
    // The window's size stays what screen points refer to.
    SetPixelSize(keepWidth, keepHeight);
    return _offscreen->ReadPixels();
}

void Camera::Bind(FieldBinder& binder) {
    bool on = enabled();
    binder.Field("enabled", on);
    if (binder.IsReading()) {
        SetEnabled(on);
    }
    float size = _orthographicSize;
    binder.Field("orthographicSize", size);
    if (binder.IsReading()) {
        if (!(std::isfinite(size) && size > 0.0f)) {
            binder.Fail("orthographicSize", "must be a positive number");
        }
        _orthographicSize = size;
    }
    binder.Field("backgroundColor", _backgroundColor);
}

}  // namespace engine
