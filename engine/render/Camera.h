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
#include "engine/render/View.h"

namespace engine {

class GameObject;
class OffscreenTarget;
class RenderBackend;
class Renderer;

// An orthographic camera looking down the z axis at its object's x/y position.
//
// It sees `orthographicSize` world units above and below its centre; the width follows the
// output's aspect. Screen points are output pixels from the top-left corner, y down (as SDL's
// mouse events and the read-back pictures have them).
//
// Rendering walks the loaded scenes, gathers the enabled renderers of active objects and
// draws them sorted (see Renderer). Sorting layers are looked up by name in the active scene's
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

    void Bind(FieldBinder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Collect(GameObject& object, int group);
    void RefreshLayers();

    float _orthographicSize = 5.0f;
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    int _pixelWidth = 1280;
    int _pixelHeight = 800;

    std::unique_ptr<OffscreenTarget> _offscreen;
    // Per-frame work, kept for its storage.
    DrawOrder _order;
    std::vector<Renderer*> _renderers;
    std::vector<std::uint32_t> _sorted;
    std::uint32_t _sequence = 0;
    std::vector<std::string> _layerNames;
    std::unordered_map<std::string, int> _layers;
    int _fallbackLayer = 0;
    std::set<std::string> _reportedLayers;
};

}  // namespace engine
