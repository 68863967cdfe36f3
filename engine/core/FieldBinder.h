#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SpriteRef.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// The fields a component declares in Bind. A reading binder sets each field whose key is in
// the record and leaves the others as they are; a writing binder records every field. A key
// in a record that no Field call names is an error, as is a value of the wrong kind.
//
// Values in records: numbers; true/false; strings; colours {"r","g","b","a"} and vectors
// {"x","y","z"} (missing channels keep their value); string lists; sprites
// {"texture": path, "name": sprite} or null; any JSON; enumerations by member name; and
// references to objects or components of the same tree by relative path ("Body/Arm", ".." for
// the parent, "" for the holder's own object) or null. A component reference takes the first
// component of that class on the object found. References are resolved once the whole tree is
// built, before any Awake.
class FieldBinder {
public:
    virtual ~FieldBinder() = default;

    virtual bool IsReading() const = 0;

    virtual void Field(std::string_view key, bool& value) = 0;
    virtual void Field(std::string_view key, int& value) = 0;
    virtual void Field(std::string_view key, float& value) = 0;
    virtual void Field(std::string_view key, std::string& value) = 0;
    virtual void Field(std::string_view key, Vector2& value) = 0;
    virtual void Field(std::string_view key, Vector3& value) = 0;
    virtual void Field(std::string_view key, Color& value) = 0;
    virtual void Field(std::string_view key, SpriteRef& value) = 0;
    virtual void Field(std::string_view key, std::vector<std::string>& value) = 0;
    virtual void Field(std::string_view key, std::vector<float>& value) = 0;
    virtual void Field(std::string_view key, std::vector<Vector3>& value) = 0;
    virtual void Field(std::string_view key, std::vector<SpriteRef>& value) = 0;
    virtual void Field(std::string_view key, nlohmann::ordered_json& value) = 0;

    template <class T>
    requires std::is_base_of_v<Object, T>
    void Field(std::string_view key, ObjectRef<T>& reference) {
        Reference(key, SlotFor(reference));
    }
    template <class T>
    requires std::is_base_of_v<Object, T>
    void Field(std::string_view key, std::vector<ObjectRef<T>>& references) {
        ReferenceList(key,
                      ListSlot{
                          [&references] { return references.size(); },
                          [&references](std::size_t size) { references.resize(size); },
                          [&references](std::size_t index) { return SlotFor(references[index]); },
                      });
    }

    // An enumeration stored by member name, from a table of (name, value).
    template <class E>
    void Enum(std::string_view key, E& value,
              std::initializer_list<std::pair<std::string_view, E>> names) {
        std::string text;
        for (const auto& [name, member] : names) {
            if (member == value) {
                text = name;
            }
        }
        Field(key, text);
        if (!IsReading()) {
            return;
        }
        for (const auto& [name, member] : names) {
            if (name == text) {
                value = member;
                return;
            }
        }
        if (!text.empty()) {
            Fail(key, "unknown value \"" + text + "\"");
        }
    }

    // Reports a bad value of this field (throws TemplateException when reading a template).
    [[noreturn]] virtual void Fail(std::string_view key, const std::string& problem) = 0;

    // One reference field, type-erased: reads the target, or sets it from an object found by
    // path (a component reference takes the object's first component of its class) or from an
    // exact component; set returns false when the target does not fit.
    struct Slot {
        std::function<Object*()> get;
        std::function<bool(Object*)> set;
    };
    struct ListSlot {
        std::function<std::size_t()> size;
        std::function<void(std::size_t)> resize;
        std::function<Slot(std::size_t)> at;
    };

protected:
    virtual void Reference(std::string_view key, Slot slot) = 0;
    virtual void ReferenceList(std::string_view key, ListSlot slot) = 0;

private:
    template <class T>
    static Slot SlotFor(ObjectRef<T>& reference) {
        return Slot{
            [&reference]() -> Object* { return reference.Get(); },
            [&reference](Object* target) -> bool {
                if (target == nullptr) {
                    reference = nullptr;
                    return true;
                }
                if (auto* exact = dynamic_cast<T*>(target)) {
                    reference = exact;
                    return true;
                }
                if constexpr (!std::is_same_v<T, GameObject>) {
                    if (auto* object = dynamic_cast<GameObject*>(target)) {
                        reference = object->GetComponent<T>();
                        return reference.Get() != nullptr;
                    }
                }
                return false;
            },
        };
    }
};

}  // namespace engine
