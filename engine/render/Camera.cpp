/*
 * Decides what a camera shows and in which order, and replays it to a backend while reusing what
 * has not changed since the last frame. Render leads the way: Arrange collects renderers and
 * groups from the scenes, RefreshKeys updates their sort keys, Order sorts them, and Record stores
 * each renderer's drawing commands. The recordings are then replayed, if possible on top of a kept
 * picture of the first ones. Version counters and stamps let a quiet frame skip most of this. The
 * steps must keep their order, because _sorted holds indices into _items.
 */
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

// Frames a renderer must have drawn the same before it goes into the kept picture.
constexpr int KEEP_AFTER_FRAMES = 3;

// The enabled cameras of every runtime, in the order they were enabled: main() is asked several
// times a frame, and a search of the scenes would visit every object each time.
std::vector<Camera*>& EnabledCameras() {
    // A static inside the function exists from its first use, whatever the order in which other
    // files' globals are set up.
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera::Camera() = default;

Camera::~Camera() {
    // Erased here as well as in OnDisable, so that no dangling pointer stays in the list; erasing
    // an absent camera does nothing.
    std::erase(EnabledCameras(), this);
}

void Camera::OnEnable() {
    // Keeps each camera in the list once, even if it is enabled twice in a row.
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
    // An empty slot always loses. The strict comparison leaves the held camera in place when the
    // keys are equal.
    auto earlier = [](Camera* candidate, Camera* held) {
        return held == nullptr ||
               candidate->gameObject()->SceneOrderKey() < held->gameObject()->SceneOrderKey();
    };
    for (Camera* camera : EnabledCameras()) {
        // The list spans all runtimes, so cameras of other ones are passed over here.
        if (!camera->isActiveAndEnabled() || &camera->gameObject()->runtime() != runtime) {
            continue;
        }
        // A reference to one of the two slots, so a single pass finds both the first tagged and
        // the first untagged camera. The untagged one is used only when no camera is tagged.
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
        // Lets the window know that its picture is out of date; setting the same size again marks
        // nothing.
        FrameChanges::Mark();
    }
}

// Takes both values or neither: (800, 0) leaves the earlier width and height in place.
void Camera::SetPixelSize(int width, int height) {
    if (width > 0 && height > 0) {
        _pixelWidth = width;
        _pixelHeight = height;
    }
}

// Only the x and y of the position count; the camera's z, rotation and scale do not affect the
// view.
View Camera::GetView() const {
    const Vector3 position = transform()->position();
    return View{{position.x, position.y}, _orthographicSize, _pixelWidth, _pixelHeight};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector2 screen = GetView().ToScreen(world.XY());
    return {screen.x, screen.y, world.z};
}

// The result lies on the z = 0 plane whatever z comes in, so it does not undo WorldToScreenPoint
// for points at another depth.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector2 world = GetView().ToWorld(screen.XY());
    return {world.x, world.y, 0.0f};
}

// A layer's index is its place in the scene's list, and a larger one means a different sort key.
// Returns true only when the list differs, which makes Render look up every layer again.
bool Camera::RefreshLayers() {
    std::vector<std::string> names;
    if (Runtime* runtime = Runtime::Current()) {
        names = runtime->activeScene().sortingLayers();
    }
    // The list is never left empty, which SortingLayerIndex relies on when it names the fallback
    // layer.
    if (names.empty()) {
        names.push_back("Default");
    }
    if (names == _layerNames) {
        return false;
    }
    _layerNames = std::move(names);
    _layers.clear();
    for (std::size_t i = 0; i < _layerNames.size(); ++i) {
        // A repeated name keeps its first index: in "Back", "Default", "Back", the name "Back"
        // stays 0.
        _layers.emplace(_layerNames[i], static_cast<int>(i));
    }
    const auto fallback = _layers.find("Default");
    _fallbackLayer = fallback != _layers.end() ? fallback->second : 0;
    // Names missing from the new list are worth a fresh warning.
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
    // The insert succeeds only the first time, so an unknown name warns once per layer list and
    // not in every frame.
    if (_reportedLayers.insert(name).second) {
        RenderWarning("sorting layer \"" + name + "\" is not in the scene's list; drawn as \"" +
                      _layerNames[static_cast<std::size_t>(_fallbackLayer)] + "\"");
    }
    return _fallbackLayer;
}

// Works in two passes. The first climbs from each registered renderer and group to its root and
// marks the objects passed; the second walks down from the roots through marked objects only and
// fills _items and _groups.
void Camera::Arrange() {
    const Runtime& rt = runtime();
    // The objects on the way from a root to a shown renderer or group: only they are visited,
    // in the order a walk of every object would visit them.
    static std::uint64_t lastMark = 0;
    // A new number for each call makes old marks stale without clearing them. The counter is
    // shared by all cameras, so no two of them mistake each other's marks for their own.
    const std::uint64_t onTheWay = ++lastMark;
    const auto mark = [&](const Component& component) {
        const GameObject* object = component.gameObject();
        if (object == nullptr || object->scene() == nullptr || &object->runtime() != &rt) {
            return;
        }
        // Stops at an object already marked in this call, because everything above it has been
        // marked too. Shared ancestors are thus climbed once.
        for (const GameObject* at = object; at != nullptr && at->walkMark() != onTheWay;
             at = at->parent()) {
            at->SetWalkMark(onTheWay);
        }
    };
    for (const Renderer* renderer : RendererRegistry::Renderers()) {
        mark(*renderer);
    }
    for (const SortingGroup* group : RendererRegistry::Groups()) {
        mark(*group);
    }

    _items.clear();
    _groups.clear();
    std::uint32_t sequence = 0;
    // The lambda receives itself as an argument, since it cannot name itself to recurse.
    const auto visit = [&](const auto& self, const GameObject& object, int group) -> void {
        // An inactive object cuts off its whole subtree.
        if (!object.activeInHierarchy()) {
            return;
        }
        if (SortingGroup* sorting = object.GetComponent<SortingGroup>();
            sorting != nullptr && sorting->isActiveAndEnabled()) {
            Group g;
            g.group = sorting;
            g.parent = group;
            g.key.sequence = sequence++;
            // Changes the local copy only: this object's renderers and descendants join the new
            // group, while its siblings keep the outer one. The index is taken before the push, so
            // it points at the new entry.
            group = static_cast<int>(_groups.size());
            _groups.push_back(g);
        }
        for (std::size_t i = 0; i < object.componentCount(); ++i) {
            auto* renderer = ComponentCast<Renderer>::From(object.GetComponentAt(i));
            if (renderer != nullptr && renderer->isActiveAndEnabled()) {
                Item item;
                item.renderer = renderer;
                item.group = group;
                // Groups and renderers draw from one counter, so the numbers follow the walk: a
                // group gets 0, a renderer beside it 1, a renderer on its child 2.
                item.key.sequence = sequence++;
                _items.push_back(item);
            }
        }
        const Transform* transform = object.transform();
        for (std::size_t i = 0; i < transform->childCount(); ++i) {
            const GameObject* child = transform->GetChild(i)->gameObject();
            if (child->walkMark() == onTheWay) {
                self(self, *child, group);
            }
        }
    };
    for (Scene* scene : rt.loadedScenes()) {
        for (const GameObject* root : scene->GetRootGameObjects()) {
            if (root->walkMark() == onTheWay) {
                visit(visit, *root, DrawOrder::ROOT);
            }
        }
    }
    // Render compares these three values to learn whether the arrangement still holds.
    _arrangedFor = &rt;
    _membersVersion = RendererRegistry::MembersVersion();
    _treeVersion = rt.hierarchyVersion();
}

// Returns true only when a depth, layer or order value really differs. A renderer that moved
// sideways gets a new placement stamp but leaves the sorted order as it is.
bool Camera::RefreshKeys(bool all) {
    bool changed = false;
    // Siblings come one after another (a line's segments, the tiles): their parent's stamp is
    // found once for all of them.
    const Transform* lastParent = nullptr;
    std::uint64_t lastParentStamp = 0;
    const auto placementOf = [&](const Transform& transform) {
        const Transform* parent = transform.parent();
        if (parent != lastParent) {
            lastParent = parent;
            lastParentStamp = parent != nullptr ? parent->PlacementStamp() : 0;
        }
        // The later of the object's own change and its parent's placement stamp; a root has no
        // parent and counts 0 for it.
        return std::max(transform.changeStamp(), lastParentStamp);
    };
    const auto refresh = [&](SortKey& key, std::uint64_t& placement, std::uint64_t& sortStamp,
                             const auto& component) {
        const Transform& transform = *component.transform();
        // Depth is asked for only when something on the way to the root has moved.
        if (const std::uint64_t stamp = placementOf(transform); stamp != placement) {
            placement = stamp;
            const float depth = transform.position().z;
            // Written as a negated equality so that a NaN depth counts as changed.
            if (!(depth == key.depth)) {
                key.depth = depth;
                changed = true;
            }
        }
        // With all set, layers are looked up even for untouched components, because the same layer
        // name may now stand at another index.
        if (all || component.sortStamp() != sortStamp) {
            sortStamp = component.sortStamp();
            const int index = SortingLayerIndex(component.sortingLayerName());
            if (index != key.layer || component.sortingOrder() != key.order) {
                key.layer = index;
                key.order = component.sortingOrder();
                changed = true;
            }
        }
    };
    for (Group& g : _groups) {
        refresh(g.key, g.placement, g.sortStamp, *g.group);
    }
    for (Item& item : _items) {
        refresh(item.key, item.placement, item.sortStamp, *item.renderer);
    }
    return changed;
}

// Groups go in before items, because items refer to them by index. A parent group always precedes
// its children in _groups, as Arrange pushes it first.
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

// Brings the recordings up to date and returns the first position whose drawing changed, or the
// count if none did. With five renderers of which only the third changed, the result is 2,
// although the last two are unchanged.
std::size_t Camera::Record(const View& view, bool sameView) {
    const std::size_t count = _sorted.size();
    _drawn.resize(count);
    std::size_t unchanged = count;
    Painter painter(_scratch, view, RenderResources::Get().Text());
    for (std::size_t i = 0; i < count; ++i) {
        Renderer* renderer = _items[_sorted[i]].renderer;
        Drawn& drawn = _drawn[i];
        const std::uint64_t stamp = renderer->DrawStamp(_items[_sorted[i]].placement);
        const bool wasHere = sameView && drawn.renderer == renderer;
        // A stamp of 0 never matches, so such a renderer is drawn anew each frame and judged by
        // its commands.
        bool same = wasHere && stamp != 0 && drawn.stamp == stamp;
        if (!same) {
            _scratch.Reset(view.width, view.height);
            renderer->Draw(painter);
            // A new stamp alone does not count as a change: if the same renderer produced the same
            // commands in the same view, the old recording stays.
            same = wasHere && _scratch.SameAs(drawn.recording);
            if (!same) {
                // Swapping avoids a copy; the old recording becomes the scratch space and is reset
                // before its next use.
                std::swap(_scratch, drawn.recording);
            }
        }
        drawn.renderer = renderer;
        drawn.stamp = stamp;
        drawn.unchangedFrames = same ? drawn.unchangedFrames + 1 : 0;
        if (!same && unchanged == count) {
            unchanged = i;
        }
    }
    return unchanged;
}

// Works on stored state throughout: the target's size sets the view, then arrangement, keys, order
// and recordings are each renewed only as far as needed.
void Camera::Render(RenderBackend& target) {
    SetPixelSize(target.Width(), target.Height());
    const bool layersChanged = RefreshLayers();
    if (_arrangedFor != &runtime() || _membersVersion != RendererRegistry::MembersVersion() ||
        _treeVersion != runtime().hierarchyVersion()) {
        Arrange();
        _mustOrder = true;
    }
    // RefreshKeys stands on the left so that it runs even when sorting is already due; otherwise
    // Order would work with unfilled keys.
    if (RefreshKeys(_mustOrder || layersChanged) || _mustOrder) {
        Order();
        _mustOrder = false;
    }

    const View view = GetView();
    const Color32 background = Color32::From(_backgroundColor);
    // Compared exactly, so the slightest camera move or resize makes Record draw every renderer
    // again.
    const bool sameView = _haveDrawn && view.center.x == _drawnView.center.x &&
                          view.center.y == _drawnView.center.y &&
                          view.orthographicSize == _drawnView.orthographicSize &&
                          view.width == _drawnView.width && view.height == _drawnView.height;
    const std::size_t unchanged = Record(view, sameView);
    _drawnView = view;
    _haveDrawn = true;

    // Only what has stayed the same for a few frames goes into the kept picture: a renderer
    // that rests for a frame (the line being drawn, between two of its moves) would otherwise
    // spoil it the frame after, and all of it would be drawn again.
    std::size_t keep = 0;
    // Ends at the first renderer that has not rested long enough, since the kept picture can hold
    // only an unbroken run from the back.
    while (keep < unchanged && _drawn[keep].unchangedFrames >= KEEP_AFTER_FRAMES) {
        ++keep;
    }
    std::size_t from = 0;
    // The kept count must not pass the first change, which also rules out a list that became
    // shorter than the kept part. The target is asked last and may still refuse, and then all is
    // drawn from a cleared background.
    if (_kept != 0 && sameView && background == _keptBackground && _keptCount <= unchanged &&
        target.StartFromKept(_kept)) {
        from = _keptCount;
    } else {
        target.Clear(background);
        _kept = 0;
        _keptCount = 0;
    }
    _keptUsed = from;
    keep = std::max(keep, from);
    for (std::size_t i = from; i < keep; ++i) {
        _drawn[i].recording.Replay(target);
    }
    // The picture is taken when exactly the first keep recordings are on the target. With ten
    // renderers, 4 kept and 7 now at rest, 4 to 6 are replayed, the picture is kept, and 7 to 9
    // follow on top.
    if (keep > _keptCount) {
        _kept = target.KeepPicture();
        // An id of 0 means nothing was kept, so the count falls to 0 with it.
        _keptCount = _kept != 0 ? keep : 0;
        _keptBackground = background;
    }
    for (std::size_t i = keep; i < _drawn.size(); ++i) {
        _drawn[i].recording.Replay(target);
    }
}

Bitmap Camera::RenderToBitmap(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // The offscreen target is reused while the size stays the same, so repeated captures do not
    // build a new one.
    if (!_offscreen || _offscreen->Width() != width || _offscreen->Height() != height) {
        _offscreen = std::make_unique<OffscreenTarget>(width, height);
    }
    const int keepWidth = _pixelWidth;
    const int keepHeight = _pixelHeight;
    // Shares the recordings and the drawn view with the window's frames; after a capture of
    // another size, the window's next frame records every renderer again.
    Render(*_offscreen);
    // The window's size stays what screen points refer to.
    SetPixelSize(keepWidth, keepHeight);
    return _offscreen->ReadPixels();
}

// Serves both directions: when writing, the binder takes the current values from the locals, and
// when reading, the locals bring new values back to be checked and applied.
void Camera::Bind(FieldBinder& binder) {
    bool on = enabled();
    binder.Field("enabled", on);
    if (binder.IsReading()) {
        SetEnabled(on);
    }
    float size = _orthographicSize;
    binder.Field("orthographicSize", size);
    if (binder.IsReading()) {
        // Turns down NaN and infinity as well as zero and negative sizes, the same range that
        // SetOrthographicSize accepts.
        if (!(std::isfinite(size) && size > 0.0f)) {
            binder.Fail("orthographicSize", "must be a positive number");
        }
        _orthographicSize = size;
    }
    binder.Field("backgroundColor", _backgroundColor);
}

}  // namespace engine
