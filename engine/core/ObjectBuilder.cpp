/*
 * Turns JSON object records into trees of game objects, and copies existing trees, using the same
 * field binding for both. Building flattens a record and the templates it names into a tree of
 * nodes, then creates objects from the nodes and lets their components read their fields. Copying
 * writes an original component's fields to JSON and has a blank component read them back. In both
 * cases non-null references to other objects are only queued, because their targets may not exist
 * yet; ResolveReferences sets them and has to run once the tree is complete. Nodes point into the
 * JSON records, which must stay alive until creation ends.
 */
#include "engine/core/ObjectBuilder.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateException.h"
#include "engine/core/TemplateStore.h"

namespace engine {

using Json = nlohmann::ordered_json;

// One reference field waiting for its target. byPath picks the half in use: path is walked from
// holder and may not climb above root, while original is looked up among the copied objects. The
// slot writes into a component's field, so that component must still exist when the reference is
// resolved. The last three strings serve only error messages.
struct ObjectBuilder::PendingReference {
    GameObject* holder = nullptr;
    GameObject* root = nullptr;
    bool byPath = true;
    std::string path;            // template references
    Object* original = nullptr;  // copies: the original's target
    FieldBinder::Slot slot;
    std::string source;
    std::string objectPath;
    std::string field;
};

namespace {

// A component entry read in place: the fields of the entry (its "type" key aside) with the
// fields that template references give over them. The records stay alive while the builder
// holds them, so nothing is copied.
struct ComponentSpec {
    // The field name is a view of a key in the overriding record and value points into the same
    // record, so both last only as long as that JSON. The source is the overriding record's, so a
    // bad value is reported there and not against the template it changes.
    struct Override {
        std::string_view field;
        const Json* value;
        std::string source;
    };

    std::string type;
    const Json* entry = nullptr;
    std::vector<Override> overrides;  // at most one per field, the latest
    std::string source;

    // Null when the field is not overridden. The pointer leads into the vector, so adding an
    // override may invalidate it.
    const Override* FindOverride(std::string_view field) const {
        const auto it = std::find_if(overrides.begin(), overrides.end(),
                                     [field](const Override& item) { return item.field == field; });
        return it == overrides.end() ? nullptr : &*it;
    }
    Override* FindOverride(std::string_view field) {
        return const_cast<Override*>(std::as_const(*this).FindOverride(field));
    }
};

// Text of a value for error messages, at most 60 bytes: a dump of 61 is cut to its first 57 and
// the dots bring it back to 60, while one of exactly 60 stays whole.
std::string Show(const Json& value) {
    std::string text = value.dump();
    if (text.size() > 60) {
        text = text.substr(0, 57) + "...";
    }
    return text;
}

// Reads component fields from a record (a template's, or the writer's output when copying).
class JsonFieldReader final : public FieldBinder {
public:
    struct Context {
        // Null when copying. Its presence also turns on the lookup of overrides and the skipping
        // of the "type" key.
        const ComponentSpec* spec = nullptr;  // templates
        // Views of strings that outlive the reader.
        std::string_view source;
        std::string_view objectPath;
        std::string_view type;
        GameObject* holder = nullptr;
        GameObject* root = nullptr;
        bool copying = false;
    };

    // fields: an entry of a template (its "type" key is not a field) or, when copying, the
    // writer's output.
    JsonFieldReader(const Json& fields, Context context,
                    std::vector<ObjectBuilder::PendingReference>& pending,
                    const std::vector<Object*>& copyTargets)
        : _fields(fields),
          _typeKey(context.spec != nullptr),
          _context(std::move(context)),
          _pending(pending),
          _copyTargets(copyTargets) {}

    bool IsReading() const override { return true; }

    // As in the other overloads, a key the record lacks leaves value untouched, so the component
    // keeps what it already had. A JSON null is not a missing key: here it fails as a wrong type.
    void Field(std::string_view key, bool& value) override {
        if (const Json* j = Take(key)) {
            if (!j->is_boolean()) {
                Fail(key, "expected true or false, got " + Show(*j));
            }
            value = j->get<bool>();
        }
    }
    void Field(std::string_view key, int& value) override {
        if (const Json* j = Take(key)) {
            value = ReadInt(key, *j);
        }
    }
    void Field(std::string_view key, float& value) override {
        if (const Json* j = Take(key)) {
            value = ReadFloat(key, *j);
        }
    }
    void Field(std::string_view key, std::string& value) override {
        if (const Json* j = Take(key)) {
            if (!j->is_string()) {
                Fail(key, "expected a string, got " + Show(*j));
            }
            value = j->get<std::string>();
        }
    }
    // Only the axes named in the record are written, so {"x": 2} changes x and keeps the y the
    // field already had.
    void Field(std::string_view key, Vector2& value) override {
        if (const Json* j = Take(key)) {
            ReadAxes(key, *j, {{"x", &value.x}, {"y", &value.y}});
        }
    }
    void Field(std::string_view key, Vector3& value) override {
        if (const Json* j = Take(key)) {
            ReadVector3(key, *j, value);
        }
    }
    void Field(std::string_view key, Color& value) override {
        if (const Json* j = Take(key)) {
            ReadAxes(key, *j, {{"r", &value.r}, {"g", &value.g}, {"b", &value.b}, {"a", &value.a}});
        }
    }
    void Field(std::string_view key, SpriteRef& value) override {
        if (const Json* j = Take(key)) {
            value = ReadSprite(key, *j);
        }
    }
    void Field(std::string_view key, std::vector<std::string>& value) override {
        if (const Json* j = Take(key)) {
            const Json& list = List(key, *j);
            // Built aside and moved in at the end: the record's list replaces the field's list
            // instead of extending it, and a bad item throws with the field unchanged.
            std::vector<std::string> result;
            for (const Json& item : list) {
                if (!item.is_string()) {
                    Fail(key, "expected a list of strings, found " + Show(item));
                }
                result.push_back(item.get<std::string>());
            }
            value = std::move(result);
        }
    }
    void Field(std::string_view key, std::vector<float>& value) override {
        if (const Json* j = Take(key)) {
            std::vector<float> result;
            for (const Json& item : List(key, *j)) {
                result.push_back(ReadFloat(key, item));
            }
            value = std::move(result);
        }
    }
    void Field(std::string_view key, std::vector<Vector3>& value) override {
        if (const Json* j = Take(key)) {
            std::vector<Vector3> result;
            for (const Json& item : List(key, *j)) {
                // A new vector for each item, so an axis that one item leaves out does not carry
                // over from the item before it.
                Vector3 v;
                ReadVector3(key, item, v);
                result.push_back(v);
            }
            value = std::move(result);
        }
    }
    void Field(std::string_view key, std::vector<SpriteRef>& value) override {
        if (const Json* j = Take(key)) {
            std::vector<SpriteRef> result;
            for (const Json& item : List(key, *j)) {
                result.push_back(ReadSprite(key, item));
            }
            value = std::move(result);
        }
    }
    // Takes any JSON as it is. The whole value then counts as read, so Finish does not look at the
    // keys inside it.
    void Field(std::string_view key, Json& value) override {
        if (const Json* j = Take(key)) {
            value = *j;
        }
    }

    // Blames the record that supplied the value, which for an overridden field is the overriding
    // one. The field is shown as type and key, such as "Door.speed".
    [[noreturn]] void Fail(std::string_view key, const std::string& problem) override {
        throw TemplateException(SourceOf(key), std::string(_context.objectPath),
                                std::string(_context.type) + "." + std::string(key), problem);
    }

    // Every key of the record must have been read; the first one that was not is named, in
    // the order of the entry with overriding fields the entry lacks after it.
    void Finish() {
        for (auto it = _fields.begin(); it != _fields.end(); ++it) {
            const std::string& key = it.key();
            if (_typeKey && key == "type") {
                continue;
            }
            // For an overridden field Take hands out the override's value and not the entry's, so
            // that is the address to look for. With "speed": 1 in the entry and an override of 2,
            // reading speed puts only the address of the 2 in _consumed.
            const ComponentSpec::Override* over = Overrides(key);
            if (!Consumed(over != nullptr ? over->value : &it.value())) {
                Fail(key, "unknown field");
            }
        }
        if (_context.spec == nullptr) {
            return;
        }
        // Overrides of fields that the entry also has were judged in the loop above, which leaves
        // those that only the override names.
        for (const ComponentSpec::Override& over : _context.spec->overrides) {
            if (!Consumed(over.value) && _fields.find(over.field) == _fields.end()) {
                Fail(over.field, "unknown field");
            }
        }
    }

protected:
    void Reference(std::string_view key, Slot slot) override {
        if (const Json* j = Take(key)) {
            AddReference(key, std::string(key), *j, std::move(slot));
        }
    }
    void ReferenceList(std::string_view key, ListSlot slot) override {
        if (const Json* j = Take(key)) {
            const Json& list = List(key, *j);
            // Sized before the slots are handed out, so that slot.at(i) has an element behind it.
            // Elements with a non-null reference are filled in later by ResolveReferences.
            slot.resize(list.size());
            for (std::size_t i = 0; i < list.size(); ++i) {
                // Messages name the element, as in "doors[2]", while the plain key is still needed
                // to find the source.
                AddReference(key, std::string(key) + "[" + std::to_string(i) + "]", list[i],
                             slot.at(i));
            }
        }
    }

private:
    // Finds the value for a key, an override before the entry, and notes its address for Finish.
    // Null means that neither has it, or that a template's "type" was asked for. Reads have to go
    // through here, or Finish would report the field as unknown.
    const Json* Take(std::string_view key) {
        const Json* value = nullptr;
        if (const ComponentSpec::Override* over = Overrides(key)) {
            value = over->value;
        } else if (!(_typeKey && key == "type")) {
            const auto it = _fields.find(key);
            if (it == _fields.end()) {
                return nullptr;
            }
            value = &*it;
        }
        if (value != nullptr) {
            _consumed.push_back(value);
        }
        return value;
    }

    const ComponentSpec::Override* Overrides(std::string_view key) const {
        return _context.spec != nullptr ? _context.spec->FindOverride(key) : nullptr;
    }

    // Compares addresses, not contents, so two fields that both hold 0 are told apart.
    bool Consumed(const Json* value) const {
        return std::find(_consumed.begin(), _consumed.end(), value) != _consumed.end();
    }

    std::string SourceOf(std::string_view key) const {
        if (const ComponentSpec::Override* over = Overrides(key)) {
            return over->source;
        }
        return std::string(_context.source);
    }

    const Json& List(std::string_view key, const Json& j) {
        if (!j.is_array()) {
            Fail(key, "expected a list, got " + Show(j));
        }
        return j;
    }

    int ReadInt(std::string_view key, const Json& j) {
        // A number written as 1.0 is stored as floating point and is refused here.
        if (!j.is_number_integer()) {
            Fail(key, "expected an integer, got " + Show(j));
        }
        const auto number = j.get<long long>();
        // A value above the range of long long can wrap in the conversion above:
        // 18446744073709551615 would arrive as -1 and pass the range test below. Testing the
        // unsigned form catches it, along with smaller overflows such as 3000000000.
        if (j.is_number_unsigned() &&
            j.get<unsigned long long>() >
                static_cast<unsigned long long>(std::numeric_limits<int>::max())) {
            Fail(key, "integer out of range: " + Show(j));
        }
        // Catches negatives such as -3000000000, which are not stored as unsigned and so skip the
        // test above.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            Fail(key, "integer out of range: " + Show(j));
        }
        return static_cast<int>(number);
    }

    // Integers are accepted too, so 2 and 2.0 read the same.
    float ReadFloat(std::string_view key, const Json& j) {
        if (!j.is_number()) {
            Fail(key, "expected a number, got " + Show(j));
        }
        return j.get<float>();
    }

    // Walks the keys of the record, not the axes: an axis the record lacks keeps its value, and a
    // key that is not an axis is an error. Axes read before a bad one have already been written
    // when it throws.
    void ReadAxes(std::string_view key, const Json& j,
                  std::initializer_list<std::pair<const char*, float*>> axes) {
        if (!j.is_object()) {
            Fail(key, "expected an object of numbers, got " + Show(j));
        }
        for (const auto& [name, value] : j.items()) {
            const auto axis = std::find_if(axes.begin(), axes.end(),
                                           [&](const auto& a) { return name == a.first; });
            if (axis == axes.end()) {
                Fail(key, "unknown key \"" + name + "\"");
            }
            if (!value.is_number()) {
                Fail(key, "\"" + name + "\" must be a number, got " + Show(value));
            }
            *axis->second = value.get<float>();
        }
    }

    void ReadVector3(std::string_view key, const Json& j, Vector3& value) {
        ReadAxes(key, j, {{"x", &value.x}, {"y", &value.y}, {"z", &value.z}});
    }

    SpriteRef ReadSprite(std::string_view key, const Json& j) {
        if (j.is_null()) {
            return {};
        }
        // When j is not an object both iterators are j.end(), and the tests below stop before
        // looking into them.
        const auto texture = j.is_object() ? j.find("texture") : j.end();
        const auto name = j.is_object() ? j.find("name") : j.end();
        // The size must be exactly 2, so an extra key beside the two is refused here; Finish
        // checks only the top-level fields and would not notice it.
        if (!j.is_object() || j.size() != 2 || texture == j.end() || name == j.end() ||
            !texture->is_string() || !name->is_string()) {
            Fail(key,
                 "expected a sprite {\"texture\": path, \"name\": sprite} or null, got " + Show(j));
        }
        return {texture->get<std::string>(), name->get<std::string>()};
    }

    // Queues the reference instead of setting it, since the target may be a child or a later
    // sibling that has not been created yet.
    void AddReference(std::string_view key, std::string field, const Json& j, Slot slot) {
        // Null needs no lookup, so the field is cleared at once and nothing is queued.
        if (j.is_null()) {
            slot.set(nullptr);
            return;
        }
        ObjectBuilder::PendingReference pending;
        pending.holder = _context.holder;
        pending.root = _context.root;
        pending.source = SourceOf(key);
        pending.objectPath = _context.objectPath;
        pending.field = std::string(_context.type) + "." + field;
        if (_context.copying) {
            const auto index = j.is_object() ? j.find("ref") : j.end();
            // JsonFieldWriter stores the index from a size_t, which the JSON keeps as unsigned, so
            // a valid copy passes these tests.
            if (index == j.end() || !index->is_number_unsigned() ||
                index->get<std::size_t>() >= _copyTargets.size()) {
                Fail(key, "bad reference in a copy: " + Show(j));
            }
            // The original's own target is queued; ResolveReferences swaps it for its copy once
            // the whole tree has been copied.
            pending.byPath = false;
            pending.original = _copyTargets[index->get<std::size_t>()];
        } else {
            if (!j.is_string()) {
                Fail(key, "expected a relative path of an object in the same tree, or null, got " +
                              Show(j));
            }
            pending.path = j.get<std::string>();
        }
        pending.slot = std::move(slot);
        _pending.push_back(std::move(pending));
    }

    // The JSON, the queue and the target table are held by reference and have to outlive the
    // reader.
    const Json& _fields;
    bool _typeKey;
    Context _context;
    std::vector<ObjectBuilder::PendingReference>& _pending;
    const std::vector<Object*>& _copyTargets;
    std::vector<const Json*> _consumed;
};

// Writes component fields for a copy; references become indexes into a table of targets.
class JsonFieldWriter final : public FieldBinder {
public:
    // The table is shared by the writers of a whole copy and only grows, so indexes already
    // written stay valid: if the first component writes references 0 and 1, the next one starts at
    // 2.
    JsonFieldWriter(Json& out, std::vector<Object*>& targets) : _out(out), _targets(targets) {}

    bool IsReading() const override { return false; }
    // Bind passes fields by non-const reference in both directions. This class only reads them,
    // which lets CopyTree run it on the original's components.
    void Field(std::string_view key, bool& value) override { Put(key, value); }
    void Field(std::string_view key, int& value) override { Put(key, value); }
    void Field(std::string_view key, float& value) override { Put(key, value); }
    void Field(std::string_view key, std::string& value) override { Put(key, value); }
    void Field(std::string_view key, Vector2& value) override {
        Put(key, Json{{"x", value.x}, {"y", value.y}});
    }
    void Field(std::string_view key, Vector3& value) override { Put(key, Vec(value)); }
    void Field(std::string_view key, Color& value) override {
        Put(key, Json{{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}});
    }
    void Field(std::string_view key, SpriteRef& value) override { Put(key, Sprite(value)); }
    void Field(std::string_view key, std::vector<std::string>& value) override {
        Put(key, Json(value));
    }
    void Field(std::string_view key, std::vector<float>& value) override { Put(key, Json(value)); }
    void Field(std::string_view key, std::vector<Vector3>& value) override {
        Json list = Json::array();
        for (const Vector3& v : value) {
            list.push_back(Vec(v));
        }
        Put(key, std::move(list));
    }
    void Field(std::string_view key, std::vector<SpriteRef>& value) override {
        Json list = Json::array();
        for (const SpriteRef& s : value) {
            list.push_back(Sprite(s));
        }
        Put(key, std::move(list));
    }
    void Field(std::string_view key, Json& value) override { Put(key, value); }
    [[noreturn]] void Fail(std::string_view key, const std::string& problem) override {
        // The writer knows neither source nor object path, so only the field can be named.
        throw EngineException("field '" + std::string(key) + "': " + problem);
    }

protected:
    void Reference(std::string_view key, Slot slot) override { Put(key, Target(slot)); }
    void ReferenceList(std::string_view key, ListSlot slot) override {
        Json list = Json::array();
        for (std::size_t i = 0; i < slot.size(); ++i) {
            list.push_back(Target(slot.at(i)));
        }
        Put(key, std::move(list));
    }

private:
    void Put(std::string_view key, Json value) { _out[std::string(key)] = std::move(value); }
    static Json Vec(Vector3 v) { return Json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
    // An empty sprite becomes null, which ReadSprite turns back into a default SpriteRef.
    static Json Sprite(const SpriteRef& s) {
        return s.IsEmpty() ? Json(nullptr) : Json{{"texture", s.texture}, {"name", s.name}};
    }
    Json Target(const Slot& slot) {
        Object* target = slot.get();
        if (target == nullptr) {
            return nullptr;
        }
        // Pushed first, so the new index is size() - 1: with two targets already in the table this
        // one is written as {"ref": 2}. A target referred to twice gets two indexes that lead to
        // the same object.
        _targets.push_back(target);
        return Json{{"ref", _targets.size() - 1}};
    }

    Json& _out;
    std::vector<Object*>& _targets;
};

// Writes only the axes the part names, so a template reference can change a single number: over a
// template position of 1, 2, 3 the part {"y": 5} leaves 1, 5, 3.
void ReadTransformPart(const Json& part, Vector3& value, const std::string& source,
                       const std::string& objectPath, const std::string& field) {
    if (!part.is_object()) {
        throw TemplateException(source, objectPath, field,
                                "expected {\"x\", \"y\", \"z\"}, got " + Show(part));
    }
    for (const auto& [axis, number] : part.items()) {
        float* target = axis == "x"   ? &value.x
                        : axis == "y" ? &value.y
                        : axis == "z" ? &value.z
                                      : nullptr;
        if (target == nullptr) {
            throw TemplateException(source, objectPath, field + "." + axis, "unknown key");
        }
        if (!number.is_number()) {
            throw TemplateException(source, objectPath, field + "." + axis,
                                    "expected a number, got " + Show(number));
        }
        *target = number.get<float>();
    }
}

// A root has an empty parent path, so its path is its bare name without a leading slash.
std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

}  // namespace

// One object of the flattened tree, with templates merged in and no game object made yet. The
// initial values are what an object gets for keys that no record gives. The component specs still
// point into the JSON, so a node must not be used after its records are gone.
struct ObjectBuilder::Node {
    std::string source;
    std::string name = "GameObject";
    std::string tag = "Untagged";
    bool active = true;
    Vector3 position;
    // Euler angles; Create turns them into the quaternion that the transform stores.
    Vector3 rotation;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    std::vector<ComponentSpec> components;
    std::vector<Node> children;
};

namespace {

// The keys an object record shares with a template reference's overrides.
bool ReadCommonKey(ObjectBuilder::Node& node, const std::string& key, const Json& value,
                   const std::string& source, const std::string& objectPath) {
    // Changes only what the given key names, so running this over a node already filled from a
    // template leaves the template's other values in place.
    if (key == "name") {
        if (!value.is_string()) {
            throw TemplateException(source, objectPath, "name",
                                    "expected a string, got " + Show(value));
        }
        node.name = value.get<std::string>();
    } else if (key == "tag") {
        if (!value.is_string()) {
            throw TemplateException(source, objectPath, "tag",
                                    "expected a string, got " + Show(value));
        }
        node.tag = value.get<std::string>();
    } else if (key == "active") {
        if (!value.is_boolean()) {
            throw TemplateException(source, objectPath, "active",
                                    "expected true or false, got " + Show(value));
        }
        node.active = value.get<bool>();
    } else if (key == "transform") {
        if (!value.is_object()) {
            throw TemplateException(source, objectPath, "transform",
                                    "expected an object, got " + Show(value));
        }
        for (const auto& [part, axes] : value.items()) {
            Vector3* target = part == "position"   ? &node.position
                              : part == "rotation" ? &node.rotation
                              : part == "scale"    ? &node.scale
                                                   : nullptr;
            if (target == nullptr) {
                throw TemplateException(source, objectPath, "transform." + part, "unknown key");
            }
            ReadTransformPart(axes, *target, source, objectPath, "transform." + part);
        }
    } else {
        // Not a shared key: the caller decides whether it is one of its own or unknown.
        return false;
    }
    return true;
}

const Json& ComponentList(const Json& value, const std::string& source,
                          const std::string& objectPath) {
    if (!value.is_array()) {
        throw TemplateException(source, objectPath, "components",
                                "expected a list, got " + Show(value));
    }
    // The entries are all checked before the list is returned, which is why MakeSpec can read
    // "type" without testing for it.
    for (const Json& entry : value) {
        const auto type = entry.is_object() ? entry.find("type") : entry.end();
        if (type == entry.end() || !type->is_string()) {
            throw TemplateException(source, objectPath, "components",
                                    "each component needs a \"type\" string, got " + Show(entry));
        }
    }
    return value;
}

ComponentSpec MakeSpec(const Json& entry, const std::string& source) {
    ComponentSpec spec;
    spec.type = entry.find("type")->get<std::string>();
    // Keeps the address, so the entry must be an element of a record that stays alive and not a
    // temporary.
    spec.entry = &entry;
    spec.source = source;
    return spec;
}

}  // namespace

ObjectBuilder::ObjectBuilder(Runtime& runtime) : _runtime(runtime) {}

ObjectBuilder::~ObjectBuilder() = default;

// Turns a record into a node, recursing through templates and children. For a template reference
// the template is resolved first and the reference's own keys are laid over the result, so with
// nested references the outermost record wins. The stack holds the starting source and the
// templates now being read, innermost last.
ObjectBuilder::Node ObjectBuilder::Resolve(const Json& record, const std::string& source,
                                           const std::string& parentPath,
                                           std::vector<std::string>& stack) {
    if (!record.is_object()) {
        throw TemplateException(source, parentPath, "",
                                "an object record must be a JSON object, got " + Show(record));
    }
    // This path is for messages and for the paths of children. A name that is not a string falls
    // back to "GameObject" here and is left for ReadCommonKey to reject.
    const auto nameKey = record.find("name");
    const bool named = nameKey != record.end() && nameKey->is_string();
    const std::string path = named ? JoinPath(parentPath, nameKey->get<std::string>())
                                   : JoinPath(parentPath, "GameObject");
    if (const auto reference = record.find("template"); reference != record.end()) {
        if (!reference->is_string()) {
            throw TemplateException(source, path, "template",
                                    "expected a template path, got " + Show(*reference));
        }
        const std::string templatePath = reference->get<std::string>();
        // If A names B and B names A, the stack is A, B when A comes up again, and the message
        // reads "A -> B -> A". Without this test the recursion would not end. Using one template
        // twice side by side is allowed, since it is popped after each use.
        if (std::find(stack.begin(), stack.end(), templatePath) != stack.end()) {
            std::string chain;
            for (const std::string& entry : stack) {
                chain += entry + " -> ";
            }
            throw TemplateException(source, path, "template",
                                    "templates include each other: " + chain + templatePath);
        }
        std::shared_ptr<const Json> nested;
        // Only the lookup is wrapped. Errors found while resolving the nested record below keep
        // the template's own source.
        try {
            nested = _runtime.templates().Get(templatePath);
        } catch (const TemplateException& e) {
            // The fault is in the record that names the template.
            throw TemplateException(source, path, "template", e.what());
        }
        // The node reads the template in place until the tree is built.
        _records.push_back(nested);
        stack.push_back(templatePath);
        // The parent path is passed on unchanged, because the template's root takes this record's
        // place in the tree.
        Node node = Resolve(*nested, templatePath, parentPath, stack);
        stack.pop_back();
        ApplyOverrides(node, record, source, parentPath, stack);
        return node;
    }
    Node node;
    node.source = source;
    for (const auto& [key, value] : record.items()) {
        if (ReadCommonKey(node, key, value, source, path)) {
            continue;
        }
        if (key == "components") {
            for (const Json& entry : ComponentList(value, source, path)) {
                node.components.push_back(MakeSpec(entry, source));
            }
        } else if (key == "children") {
            if (!value.is_array()) {
                throw TemplateException(source, path, "children",
                                        "expected a list, got " + Show(value));
            }
            for (const Json& child : value) {
                node.children.push_back(Resolve(child, source, path, stack));
            }
        } else {
            throw TemplateException(source, path, key, "unknown key");
        }
    }
    return node;
}

// Lays a reference's keys over the node made from its template. Common keys replace values,
// component entries override fields of a matching component or add a new one, and children are
// appended.
void ObjectBuilder::ApplyOverrides(Node& node, const Json& record, const std::string& source,
                                   const std::string& parentPath, std::vector<std::string>& stack) {
    // Read first, wherever it stands in the record, so that objectPath has the final name for
    // messages and added children. The loop reads it again with the same result.
    if (const auto name = record.find("name"); name != record.end()) {
        ReadCommonKey(node, "name", *name, source, parentPath);
    }
    const std::string objectPath = JoinPath(parentPath, node.name);
    std::map<std::string, int> seen;  // per type: how many override entries so far
    for (const auto& [key, value] : record.items()) {
        if (key == "template" || ReadCommonKey(node, key, value, source, objectPath)) {
            continue;
        }
        if (key == "components") {
            for (const Json& entry : ComponentList(value, source, objectPath)) {
                ComponentSpec overlay = MakeSpec(entry, source);
                // Entries of one type are paired by order: the first with the first component of
                // that type, the second with the second. The count is kept per type, so entries of
                // other types in between do not shift it.
                int wanted = seen[overlay.type]++;
                auto match = std::find_if(node.components.begin(), node.components.end(),
                                          [&](const ComponentSpec& spec) {
                                              // The type is tested first, so wanted counts down
                                              // only on components of this type. Over the types A,
                                              // B, A the second entry for A starts with wanted at
                                              // 1: the first A lowers it to 0, B is passed over
                                              // and the last A matches.
                                              return spec.type == overlay.type && wanted-- == 0;
                                          });
                // With more entries than components of the type, the extra one becomes a new
                // component whose own entry is its base record.
                if (match == node.components.end()) {
                    node.components.push_back(std::move(overlay));
                    continue;
                }
                for (auto field = entry.begin(); field != entry.end(); ++field) {
                    if (field.key() == "type") {
                        continue;
                    }
                    const ComponentSpec::Override over{field.key(), &field.value(), source};
                    // A nested reference may have overridden this field already. Replacing that
                    // override keeps one per field and lets the outer record win.
                    if (ComponentSpec::Override* earlier = match->FindOverride(field.key())) {
                        *earlier = over;
                    } else {
                        match->overrides.push_back(over);
                    }
                }
            }
        } else if (key == "children") {
            if (!value.is_array()) {
                throw TemplateException(source, objectPath, "children",
                                        "expected a list, got " + Show(value));
            }
            for (const Json& child : value) {
                // Added after the template's children. An entry here does not change a child the
                // template already has, even one of the same name.
                node.children.push_back(Resolve(child, source, objectPath, stack));
            }
        } else {
            throw TemplateException(source, objectPath, key, "unknown key in a template reference");
        }
    }
}

// Resolves the whole record before creating anything, so an error in its structure throws with no
// object made. The returned tree still has its references queued and its root marked as _building.
std::unique_ptr<GameObject> ObjectBuilder::Build(const Json& record, const std::string& source) {
    // The source opens the stack, so a template that names it again is caught as a cycle.
    std::vector<std::string> stack{source};
    const Node node = Resolve(record, source, "", stack);
    std::unique_ptr<GameObject> root;
    // Create stores the root here as soon as it exists, so if a later component or child throws,
    // the part already built is freed.
    Create(node, nullptr, "", &root);
    return root;
}

// Makes a bare object and gives its ownership to the parent's transform or, without a parent, to
// *rootOut. Null is therefore fine for rootOut only when there is a parent.
GameObject* ObjectBuilder::Attach(const std::string& name, GameObject* parent,
                                  std::unique_ptr<GameObject>* rootOut) {
    // The constructor is private and make_unique could not call it; ObjectBuilder can, as a
    // friend.
    auto owned = std::unique_ptr<GameObject>(new GameObject(_runtime, name));
    GameObject* object = owned.get();
    if (parent != nullptr) {
        object->_transform._parent = &parent->_transform;
        parent->_transform._children.push_back(std::move(owned));  // nothing on it to count yet
    } else {
        // Only the root gets the mark. It also becomes _root, the upper limit for ".." in the
        // paths queued from here on.
        object->_building = true;
        *rootOut = std::move(owned);
        _root = object;
    }
    return object;
}

// Makes the object, then its components in list order, then its children. A component thus reads
// its fields before the objects below it exist, which is why references wait.
GameObject* ObjectBuilder::Create(const Node& node, GameObject* parent,
                                  const std::string& parentPath,
                                  std::unique_ptr<GameObject>* rootOut) {
    GameObject* object = Attach(node.name, parent, rootOut);
    object->_tag = node.tag;
    object->_activeSelf = node.active;
    object->_transform._localPosition = node.position;
    object->_transform._localRotation = Quaternion::Euler(node.rotation);
    object->_transform._localScale = node.scale;
    const std::string path = JoinPath(parentPath, node.name);

    for (const ComponentSpec& spec : node.components) {
        std::unique_ptr<Component> component = _runtime.registry().Create(spec.type);
        if (!component) {
            throw TemplateException(spec.source, path, "components",
                                    "unknown component type \"" + spec.type + "\"");
        }
        Component& added = *object->AddComponent(std::move(component));
        // The context keeps views of these strings, so they are named objects that outlive the
        // reader; a temporary would leave a view dangling.
        JsonFieldReader::Context context{&spec, spec.source, path, spec.type, object, _root, false};
        JsonFieldReader reader(*spec.entry, std::move(context), _pending, _copyTargets);
        try {
            added.Bind(reader);
        } catch (const TemplateException&) {
            // Already names its record, object and field, so it passes on without being wrapped by
            // the handler below.
            throw;
        } catch (const std::exception& e) {
            throw TemplateException(spec.source, path, spec.type, e.what());
        }
        // Has to follow Bind, when the keys the component knows have been taken and one left over
        // is unknown to it.
        reader.Finish();
    }
    for (const Node& child : node.children) {
        Create(child, object, path, nullptr);
    }
    return object;
}

std::unique_ptr<GameObject> ObjectBuilder::Copy(const GameObject& original) {
    std::unique_ptr<GameObject> root;
    CopyTree(original, nullptr, &root);
    return root;
}

GameObject* ObjectBuilder::CopyTree(const GameObject& original, GameObject* parent,
                                    std::unique_ptr<GameObject>* rootOut) {
    GameObject* object = Attach(original._name, parent, rootOut);
    object->_tag = original._tag;
    object->_activeSelf = original._activeSelf;
    object->_transform._localPosition = original._transform._localPosition;
    object->_transform._localRotation = original._transform._localRotation;
    object->_transform._localScale = original._transform._localScale;
    // Lets ResolveReferences tell targets inside the copied tree from those outside it.
    _copies[&original] = object;
    const std::string source = "copy of '" + original.Path() + "'";
    const std::string path = object->Path();

    // Copies go in one for one and in the same order, because ResolveReferences finds a
    // component's copy by its index.
    for (const auto& component : original._components) {
        // Without a factory there is no way to make a blank of the component's actual class from
        // here.
        if (component->_factory == nullptr) {
            throw EngineException("cannot copy '" + original.Path() + "': its " +
                                  component->TypeName() + " has no default constructor");
        }
        std::unique_ptr<Component> copy = component->_factory();
        // A blank from the factory set in GameObject::AddComponent has no factory itself; without
        // this line the copy could not be copied again.
        copy->_factory = component->_factory;
        copy->_updates = component->_updates;
        copy->_enabled = component->_enabled;
        Component& added = *object->AddComponent(std::move(copy));
        Json fields = Json::object();
        JsonFieldWriter writer(fields, _copyTargets);
        // The same Bind serves both sides: the original writes into fields, then the copy reads
        // from them. A member that Bind does not mention is not carried over this way.
        component->Bind(writer);
        const std::string type = component->TypeName();
        // With no spec, "type" is an ordinary key, so a component field of that name is copied
        // like the others.
        JsonFieldReader::Context context{nullptr, source, path, type, object, _root, true};
        JsonFieldReader reader(fields, std::move(context), _pending, _copyTargets);
        added.Bind(reader);
        reader.Finish();
    }
    for (const auto& child : original._transform._children) {
        CopyTree(*child, object, nullptr);
    }
    return object;
}

// Sets the queued fields. It needs the tree to be complete, and the tree and any targets taken
// from originals to be still alive, since the queue holds raw pointers.
void ObjectBuilder::ResolveReferences() {
    for (PendingReference& pending : _pending) {
        Object* target = nullptr;
        if (pending.byPath) {
            // Paths start at the object holding the component, not at the root, and an empty path
            // means that object itself.
            GameObject* current = pending.holder;
            std::string_view rest = pending.path;
            // From an object Body/Arm the path "../Leg/Foot" goes up to Body, down to Leg and then
            // to Foot, one part per turn. A step that finds nothing makes current null and ends
            // the loop.
            while (current != nullptr && !rest.empty()) {
                const std::size_t slash = rest.find('/');
                const std::string_view part = rest.substr(0, slash);
                rest =
                    slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
                // Extra slashes change nothing: "/Arm//Hand" leads to the same object as
                // "Arm/Hand".
                if (part.empty() || part == ".") {
                    continue;
                }
                if (part == "..") {
                    // Going up from the root counts as not found, even if the root has a parent by
                    // then.
                    current = current == pending.root ? nullptr : current->parent();
                    continue;
                }
                current = current->Find(part);
            }
            if (current == nullptr) {
                throw TemplateException(pending.source, pending.objectPath, pending.field,
                                        "no object at \"" + pending.path + "\" in this tree");
            }
            target = current;
        } else {
            // A target outside the copied tree has no entry in _copies and stays as it is, so the
            // copy refers to the same outside object as the original.
            target = pending.original;
            if (auto* object = dynamic_cast<GameObject*>(target)) {
                if (const auto it = _copies.find(object); it != _copies.end()) {
                    target = it->second;
                }
            } else if (auto* component = dynamic_cast<Component*>(target)) {
                const GameObject* owner = component->gameObject();
                if (const auto it = _copies.find(owner); it != _copies.end()) {
                    // The map holds objects only, so a component is found by position: if the
                    // target is at index 2 of its owner, its copy is at index 2 of the copied
                    // owner.
                    const auto& list = owner->_components;
                    const auto index =
                        std::find_if(list.begin(), list.end(),
                                     [&](const auto& c) { return c.get() == component; }) -
                        list.begin();
                    // Should the copied owner have fewer components, the field is set to null
                    // instead of reading past the end.
                    target = static_cast<std::size_t>(index) < it->second->_components.size()
                                 ? it->second->_components[static_cast<std::size_t>(index)].get()
                                 : nullptr;
                }
            }
        }
        // A path ends at a game object even when the field wants a component; fitting the target
        // to the field is left to the slot, which returns false when it can't.
        if (!pending.slot.set(target)) {
            throw TemplateException(pending.source, pending.objectPath, pending.field,
                                    pending.byPath ? "the object at \"" + pending.path +
                                                         "\" has no component of the field's class"
                                                   : "the copied target does not fit the field");
        }
    }
    // Reached only when all the references were set; emptied so that a later call does not set the
    // same fields again.
    _pending.clear();
}

}  // namespace engine
