#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/FieldBinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderLog.h"
#include "engine/render/RenderResources.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererRegistry.h"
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

bool Camera::RefreshLayers() {
    std::vector<std::string> names;
    if (Runtime* runtime = Runtime::Current()) {
        names = runtime->activeScene().sortingLayers();
    }
    if (names.empty()) {
        names.push_back("Default");
    }
    if (names == _layerNames) {
        return false;
    }
    _layerNames = std::move(names);
    _layers.clear();
    for (std::size_t i = 0; i < _layerNames.size(); ++i) {
        _layers.emplace(_layerNames[i], static_cast<int>(i));
    }
    const auto fallback = _layers.find("Default");
    _fallbackLayer = fallback != _layers.end() ? fallback->second : 0;
    _reportedLayers.clear();
    return true;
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

void Camera::Arrange() {
    const Runtime& rt = runtime();
    std::unordered_map<const Scene*, int> sceneIndex;
    {
        int i = 0;
        for (const Scene* scene : rt.loadedScenes()) {
            sceneIndex.emplace(scene, i++);
        }
    }
    // Places among siblings, counted once per parent: a parent may hold thousands of children
    // (tiles, segments of a line) and a search per child would cost their square.
    std::unordered_map<const GameObject*, int> place;
    std::unordered_map<const void*, bool> counted;
    const auto placeOf = [&](const GameObject* object) {
        if (const auto it = place.find(object); it != place.end()) {
            return it->second;
        }
        const Transform* parent = object->transform()->parent();
        const void* owner = parent != nullptr ? static_cast<const void*>(parent)
                                              : static_cast<const void*>(object->scene());
        if (counted.emplace(owner, true).second) {
            if (parent != nullptr) {
                for (std::size_t i = 0; i < parent->childCount(); ++i) {
                    place[parent->GetChild(i)->gameObject()] = static_cast<int>(i);
                }
            } else {
                int i = 0;
                for (const GameObject* root : object->scene()->GetRootGameObjects()) {
                    place[root] = i++;
                }
            }
        }
        return place[object];
    };
    std::unordered_map<const GameObject*, std::vector<int>> paths;
    const auto pathOf = [&](const GameObject* object) -> const std::vector<int>& {
        std::vector<const GameObject*> chain;
        for (const GameObject* at = object; at != nullptr; at = at->parent()) {
            if (paths.contains(at)) {
                break;
            }
            chain.push_back(at);
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const GameObject* at = *it;
            std::vector<int> path;
            if (const GameObject* up = at->parent()) {
                path = paths.at(up);
            } else {
                path.push_back(sceneIndex.at(at->scene()));
            }
            path.push_back(placeOf(at));
            paths.emplace(at, std::move(path));
        }
        return paths.at(object);
    };
    const auto shown = [&](const Component& component) {
        const GameObject* object = component.gameObject();
        return component.isActiveAndEnabled() && object != nullptr &&
               object->scene() != nullptr && &object->runtime() == &rt &&
               sceneIndex.contains(object->scene()) && object->activeInHierarchy();
    };
    // Below any child's place: a group, then the object's renderers in component order, then
    // its children.
    constexpr int GROUP_SLOT = -(1 << 30);
    constexpr int COMPONENT_OFFSET = 1 << 20;
    struct Keyed {
        std::vector<int> path;
        Renderer* renderer = nullptr;
        SortingGroup* group = nullptr;
    };
    std::vector<Keyed> keyed;
    for (SortingGroup* group : RendererRegistry::Groups()) {
        // Only the object's first group counts, as only it is asked for.
        if (shown(*group) && group->gameObject()->GetComponent<SortingGroup>() == group) {
            std::vector<int> path = pathOf(group->gameObject());
            path.push_back(GROUP_SLOT);
            keyed.push_back({std::move(path), nullptr, group});
        }
    }
    for (Renderer* renderer : RendererRegistry::Renderers()) {
        if (!shown(*renderer)) {
            continue;
        }
        const GameObject* object = renderer->gameObject();
        std::vector<int> path = pathOf(object);
        for (std::size_t i = 0; i < object->componentCount(); ++i) {
            if (object->GetComponentAt(i) == renderer) {
                path.push_back(static_cast<int>(i) - COMPONENT_OFFSET);
                break;
            }
        }
        keyed.push_back({std::move(path), renderer, nullptr});
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const Keyed& a, const Keyed& b) { return a.path < b.path; });

    _items.clear();
    _groups.clear();
    std::unordered_map<const GameObject*, int> groupOf;
    const auto enclosing = [&](const GameObject* from) {
        for (const GameObject* at = from; at != nullptr; at = at->parent()) {
            if (const auto it = groupOf.find(at); it != groupOf.end()) {
                return it->second;
            }
        }
        return static_cast<int>(DrawOrder::ROOT);
    };
    std::uint32_t sequence = 0;
    for (const Keyed& k : keyed) {
        if (k.group != nullptr) {
            Group g;
            g.group = k.group;
            g.parent = enclosing(k.group->gameObject()->parent());
            g.key.sequence = sequence++;
            groupOf.emplace(k.group->gameObject(), static_cast<int>(_groups.size()));
            _groups.push_back(g);
        } else {
            Item item;
            item.renderer = k.renderer;
            item.group = enclosing(k.renderer->gameObject());
            item.key.sequence = sequence++;
            _items.push_back(item);
        }
    }
    _arrangedFor = &rt;
    _membersVersion = RendererRegistry::MembersVersion();
    _treeVersion = rt.hierarchyVersion();
}

bool Camera::RefreshKeys(bool settingsChanged) {
    bool changed = false;
    const auto refresh = [&](SortKey& key, const Component& component, const std::string& layer,
                             int order) {
        const float depth = component.transform()->position().z;
        if (settingsChanged) {
            const int index = SortingLayerIndex(layer);
            if (index != key.layer || order != key.order) {
                key.layer = index;
                key.order = order;
                changed = true;
            }
        }
        if (!(depth == key.depth)) {
            key.depth = depth;
            changed = true;
        }
    };
    for (Group& g : _groups) {
        refresh(g.key, *g.group, g.group->sortingLayerName(), g.group->sortingOrder());
    }
    for (Item& item : _items) {
        refresh(item.key, *item.renderer, item.renderer->sortingLayerName(),
                item.renderer->sortingOrder());
    }
    return changed;
}

void Camera::Order() {
    _order.Clear();
    for (const Group& g : _groups) {
        _order.AddGroup(g.parent, g.key);
    }
    for (std::size_t i = 0; i < _items.size(); ++i) {
        _order.AddItem(_items[i].group, _items[i].key, static_cast<std::uint32_t>(i));
    }
    _order.Sort(_sorted);
}

std::vector<Renderer*> Camera::DrawnRenderers() const {
    std::vector<Renderer*> out;
    out.reserve(_drawn.size());
    for (const Drawn& drawn : _drawn) {
        out.push_back(drawn.renderer);
    }
    return out;
}

std::size_t Camera::Record(const View& view, bool sameView) {
    const std::size_t count = _sorted.size();
    _drawn.resize(count);
    std::size_t unchanged = count;
    Painter painter(_scratch, view, RenderResources::Get().Text());
    for (std::size_t i = 0; i < count; ++i) {
        Renderer* renderer = _items[_sorted[i]].renderer;
        Drawn& drawn = _drawn[i];
        const std::uint64_t stamp = renderer->DrawStamp();
        const bool wasHere = sameView && drawn.renderer == renderer;
        bool same = wasHere && stamp != 0 && drawn.stamp == stamp;
        if (!same) {
            _scratch.Reset(view.width, view.height);
            renderer->Draw(painter);
            same = wasHere && _scratch.SameAs(drawn.recording);
            if (!same) {
                std::swap(_scratch, drawn.recording);
            }
        }
        drawn.renderer = renderer;
        drawn.stamp = stamp;
        if (!same && unchanged == count) {
            unchanged = i;
        }
    }
    return unchanged;
}

void Camera::Render(RenderBackend& target) {
    SetPixelSize(target.Width(), target.Height());
    const bool layersChanged = RefreshLayers();
    if (_arrangedFor != &runtime() || _membersVersion != RendererRegistry::MembersVersion() ||
        _treeVersion != runtime().hierarchyVersion()) {
        Arrange();
        _mustOrder = true;
    }
    const bool settingsChanged =
        _mustOrder || layersChanged || _sortVersion != RendererRegistry::SortVersion();
    _sortVersion = RendererRegistry::SortVersion();
    if (RefreshKeys(settingsChanged) || _mustOrder) {
        Order();
        _mustOrder = false;
    }

    const View view = GetView();
    const Color32 background = Color32::From(_backgroundColor);
    const bool sameView = _haveDrawn && view.center.x == _drawnView.center.x &&
                          view.center.y == _drawnView.center.y &&
                          view.orthographicSize == _drawnView.orthographicSize &&
                          view.width == _drawnView.width && view.height == _drawnView.height;
    const std::size_t unchanged = Record(view, sameView);
    _drawnView = view;
    _haveDrawn = true;

    std::size_t from = 0;
    if (_kept != 0 && sameView && background == _keptBackground && _keptCount <= unchanged &&
        target.StartFromKept(_kept)) {
        from = _keptCount;
    } else {
        target.Clear(background);
        _kept = 0;
        _keptCount = 0;
    }
    _keptUsed = from;
    for (std::size_t i = from; i < unchanged; ++i) {
        _drawn[i].recording.Replay(target);
    }
    if (unchanged > _keptCount) {
        _kept = target.KeepPicture();
        _keptCount = _kept != 0 ? unchanged : 0;
        _keptBackground = background;
    }
    for (std::size_t i = unchanged; i < _drawn.size(); ++i) {
        _drawn[i].recording.Replay(target);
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
