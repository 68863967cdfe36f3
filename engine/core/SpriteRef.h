#pragma once

#include <string>

namespace engine {

// A sprite by texture path (a folder under the resources root) and sprite name (a file in
// it, without extension). The render module resolves it; here it is only a value.
struct SpriteRef {
    std::string texture;
    std::string name;

    bool IsEmpty() const { return texture.empty() && name.empty(); }
    bool operator==(const SpriteRef&) const = default;
};

}  // namespace engine
