#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class Runtime;

// The object trees of the loaded scenes as JSON, for checks of headless runs:
// {"frame": n, "time": t, "scenes": [{"name", "objects": [{"name", "tag", "active",
// "activeInHierarchy", "position": {"x","y","z"}, "components": [type names], "children"}]}]}.
nlohmann::ordered_json DumpState(const Runtime& runtime);

}  // namespace engine
