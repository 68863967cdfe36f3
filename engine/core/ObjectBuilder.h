#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/FieldBinder.h"

namespace engine {

class GameObject;
class Runtime;

// Builds detached object trees from template records, or as copies of existing objects.
// Nothing in a built tree is awake until the runtime attaches it; references between fields
// are set by ResolveReferences once every tree of the batch is built.
//
// An object record: {"name", "tag", "active", "transform": {"position", "rotation" (Euler
// degrees), "scale"}, "components": [{"type": registered name, fields...}], "children": [...]}.
// A child (or a scene object) may be {"template": path, ...overrides}: the template's tree, then
// "name", "tag", "active" and "transform" replaced (transform per axis), each "components" entry
// merged field by field into the template root's n-th component of that type (or added when
// there is none), and "children" appended.
class ObjectBuilder {
public:
    explicit ObjectBuilder(Runtime& runtime);
    ~ObjectBuilder();

    // source: the template path or scene name used in error messages. Throws TemplateException.
    std::unique_ptr<GameObject> Build(const nlohmann::ordered_json& record,
                                      const std::string& source);
    // Throws EngineException for a component that can't be copied (no default constructor).
    std::unique_ptr<GameObject> Copy(const GameObject& original);
    // Throws TemplateException for a path that does not lead to a fitting target.
    void ResolveReferences();

    struct PendingReference;
    struct Node;

private:
    Node Resolve(const nlohmann::ordered_json& record, const std::string& source,
                 const std::string& parentPath, std::vector<std::string>& stack);
    void ApplyOverrides(Node& node, const nlohmann::ordered_json& record, const std::string& source,
                        const std::string& parentPath, std::vector<std::string>& stack);
    // A new object named name under parent, or the root of the tree being built.
    GameObject* Attach(const std::string& name, GameObject* parent,
                       std::unique_ptr<GameObject>* rootOut);
    GameObject* Create(const Node& node, GameObject* parent, const std::string& parentPath,
                       std::unique_ptr<GameObject>* rootOut);
    GameObject* CopyTree(const GameObject& original, GameObject* parent,
                         std::unique_ptr<GameObject>* rootOut);

    Runtime& _runtime;
    std::vector<PendingReference> _pending;
    // Templates the tree being built reads from.
    std::vector<std::shared_ptr<const nlohmann::ordered_json>> _records;
    GameObject* _root = nullptr;
    // Copying: source object -> its copy, and the references met by the writer.
    std::unordered_map<const GameObject*, GameObject*> _copies;
    std::vector<Object*> _copyTargets;
};

}  // namespace engine
