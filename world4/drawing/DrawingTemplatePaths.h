#pragma once

namespace zefo {

// The object templates of the drawn objects, under the resources folder.
struct DrawingTemplatePaths final {
    static constexpr const char* LINE_RENDERER = "SceneW4/Prefabs/LineRenderer/Primary";
    static constexpr const char* SHAPE_MESH = "SceneW4/Prefabs/ShapeMesh/ShapeMesh";
    static constexpr const char* LINE_DRAWING_PLAY = "SceneW4Play/Prefabs/LineDrawing/Primary";
    static constexpr const char* STAMP_DRAWING_PLAY = "SceneW4Play/Prefabs/StampDrawing/Primary";
};

}  // namespace zefo
