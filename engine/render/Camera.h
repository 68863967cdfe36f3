#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/FrameChanges.h"
#include "engine/core/Vector3.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/DrawRecording.h"
#include "engine/render/View.h"

namespace engine {

class GameObject;
class OffscreenTarget;
class RenderBackend;
class Renderer;
class Runtime;
class SortingGroup;

// An orthographic camera looking down the z axis at its object's x/y position.
//
// It sees `orthographicSize` world units above and below its centre; the width follows the
// output's aspect. Screen points are output pixels from the top-left corner, y down (as SDL's
// mouse events and the read-back pictures have them).
//
// Rendering draws the enabled renderers of active objects of the loaded scenes sorted (see
// Renderer); ties go to scene order, and a sorting group sorts its object's tree as one unit.
// The renderers come from a registry, and their order is worked out again only when the set,
// the object tree, a sorting setting or a depth has changed.
//
// Each renderer's draw calls are recorded and compared with the last frame's. The picture of
// the longest run from the back that did not change is kept by the backend when it can, and
// the next frame starts from it: only what changed, and what is drawn over it, is drawn again.
// The calls are the same ones in the same order either way, so the pixels are too.
//
// Sorting layers are looked up by name in the active scene's
// list; a name not in it sorts as "Default" when the list has that layer, else as the first
// layer, and is reported once. Template fields: "enabled", "orthographicSize",
// "backgroundColor".
class Camera final : public Component {
public:
    Camera();
    ~Camera() override;

    // The enabled camera on an active object tagged "MainCamera", else the first enabled one.
    static Camera* main();

    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);
    Color backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) {
        if (!(color == _backgroundColor)) {
            _backgroundColor = color;
            FrameChanges::Mark();
        }
    }

    // The output it renders to: set by each Render, and by the frontend when the window changes.
    int pixelWidth() const { return _pixelWidth; }
    int pixelHeight() const { return _pixelHeight; }
    void SetPixelSize(int width, int height);
    float aspect() const {
        return static_cast<float>(_pixelWidth) / static_cast<float>(_pixelHeight);
    }

    // What it sees at its current output size.
    View GetView() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The world point under a screen point (z of the result is 0).
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    // Clears the target to the background colour and draws what the camera sees (no Present).
    void Render(RenderBackend& target);
    // Renders into an off-screen picture of that size and reads it back.
    Bitmap RenderToBitmap(int width, int height);

    // The layer index a renderer of that layer name sorts by.
    int SortingLayerIndex(const std::string& name);

    // The renderers of the last Render in the order they were drawn.
    std::vector<Renderer*> DrawnRenderers() const;
    // How many of them the last Render took from the kept picture instead of drawing.
    std::size_t KeptCount() const { return _keptUsed; }

    void Bind(FieldBinder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Item {
        Renderer* renderer = nullptr;
        int group = DrawOrder::ROOT;
        SortKey key;
        std::uint64_t placement = 0;
        std::uint64_t sortStamp = 0;
    };
    struct Group {
        SortingGroup* group = nullptr;
        int parent = DrawOrder::ROOT;
        SortKey key;
        std::uint64_t placement = 0;
        std::uint64_t sortStamp = 0;
    };
    struct Drawn {
        Renderer* renderer = nullptr;
        std::uint64_t stamp = 0;
        int unchangedFrames = 0;
        DrawRecording recording;
    };

    bool RefreshLayers();
    // The shown renderers and groups of this runtime in scene order, with their groups.
    void Arrange();
    // The sort keys and placement stamps of this frame; true when a key changed. `all` asks
    // every layer and order again, not only those whose settings changed.
    bool RefreshKeys(bool all);
    void Order();
    // Records what each renderer draws; returns how many at the back are as last frame.
    std::size_t Record(const View& view, bool sameView);

    float _orthographicSize = 5.0f;
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    int _pixelWidth = 1280;
    int _pixelHeight = 800;

    std::unique_ptr<OffscreenTarget> _offscreen;

    // The arrangement and the versions it was made for.
    std::vector<Item> _items;
    std::vector<Group> _groups;
    const Runtime* _arrangedFor = nullptr;
    std::uint64_t _membersVersion = 0;
    std::uint64_t _treeVersion = 0;
    bool _mustOrder = true;
    DrawOrder _order;
    std::vector<std::uint32_t> _sorted;

    // Last frame's recordings in draw order, and what the backend keeps of them.
    std::vector<Drawn> _drawn;
    DrawRecording _scratch;
    View _drawnView;
    bool _haveDrawn = false;
    std::uint64_t _kept = 0;
    std::size_t _keptCount = 0;
    std::size_t _keptUsed = 0;
    Color32 _keptBackground;

    std::vector<std::string> _layerNames;
    std::unordered_map<std::string, int> _layers;
    int _fallbackLayer = 0;
    std::set<std::string> _reportedLayers;
};

}  // namespace engine
