/*
 * Turns one drawing into a keyed record, choosing the line or stamp form by the object's real
 * type. It reads through getters and changes nothing in the scene. Three coordinate systems meet
 * here: a filling piece's own, the line's own and the playground's, and points pass through world
 * coordinates on the way from one to another.
 */
#include "world4/drawing/DrawingStateDump.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Transform.h"
#include "world4/drawing/LineDrawingHandlerW4.h"
#include "world4/drawing/LineFillingHandlerW4.h"
#include "world4/drawing/MeshHandlerW4.h"
#include "world4/drawing/StampDrawingHandlerW4.h"

namespace zefo {

namespace {

// Clamped before scaling, so the result fits two hex digits even for a channel outside 0..1.
// Halves round up: 0.5 gives 127.5, then 128, written as 80.
int Channel(float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

engine::Vector2 InPlayground(const engine::Transform* playground, engine::Vector3 world) {
    const engine::Vector3 local =
        playground != nullptr ? playground->InverseTransformPoint(world) : world;
    return {local.x, local.y};
}

}  // namespace

std::string DrawingStateDump::Colour(engine::Color colour) {
    // Exactly enough room: the hash sign, four pairs of digits and the closing zero.
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", Channel(colour.r), Channel(colour.g),
                  Channel(colour.b), Channel(colour.a));
    return text;
}

ConfigDict DrawingStateDump::Point(engine::Vector2 point) {
    return ConfigDict::array({point.x, point.y});
}

// The template mark comes from the caller and isn't checked against the drawing's own
// IsShownAsTemplate().
ConfigDict DrawingStateDump::Drawing(const DrawningHandlerW4& drawing, bool isTemplate,
                                     const engine::Transform* playground) {
    if (const auto* line = dynamic_cast<const LineDrawingHandlerW4*>(&drawing)) {
        ConfigDict points = ConfigDict::array();
        for (const engine::Vector2 point : line->Points()) {
            points.push_back(Point(point));
        }
        // The pieces of the filling, each polygon brought into the line's coordinates; pieces
        // left empty by an earlier, larger split show nothing and are left out.
        ConfigDict polygons = ConfigDict::array();
        if (line->HasFilling() && line->ShapeMesh() != nullptr) {
            for (const MeshHandlerW4* mesh : line->ShapeMesh()->Meshes()) {
                ConfigDict polygon = ConfigDict::array();
                for (const engine::Vector3 vertex : mesh->Vertices()) {
                    // Vertices are held in the piece's own coordinates, which may differ from the
                    // line's, so they go out to the world and back in.
                    const engine::Vector3 world = mesh->transform()->TransformPoint(vertex);
                    const engine::Vector3 local = line->transform()->InverseTransformPoint(world);
                    polygon.push_back(Point({local.x, local.y}));
                }
                if (!polygon.empty()) {
                    polygons.push_back(std::move(polygon));
                }
            }
        }
        // The colour is the stored one even when a template shows in its paler shade, and the
        // width is the step number, not the width in world units.
        return ConfigDict{{"type", "line"},
                          {"template", isTemplate},
                          {"origin", Point(InPlayground(playground, line->Position()))},
                          {"points", std::move(points)},
                          {"color", Colour(line->Color())},
                          {"width", line->Width()},
                          {"sharp", line->HasSharpEnds()},
                          {"visible", line->IsShowLine()},
                          {"filled", line->HasFilling()},
                          {"fillColor", Colour(line->FillingColor())},
                          {"fillPolygons", std::move(polygons)}};
    }
    if (const auto* stamp = dynamic_cast<const StampDrawingHandlerW4*>(&drawing)) {
        // One number stands for the size: the x scale is read, and y and z are not compared with
        // it.
        return ConfigDict{{"type", "stamp"},
                          {"template", isTemplate},
                          {"number", stamp->StampReference()},
                          {"position", Point(InPlayground(playground, stamp->Position()))},
                          {"scale", stamp->transform()->localScale().x},
                          {"color", Colour(stamp->Color())}};
    }
    return nullptr;
}

}  // namespace zefo
