#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>

#include "framework/ConfigDict.h"
#include "framework/FrameworkException.h"
#include "framework/SceneMode.h"
#include "framework/SingletonComponent.h"
#include "framework/StringFormat.h"
#include "framework/TypeMismatchException.h"
#include "framework/WorldEnum.h"

namespace zefo {

// One value of the shared store; each key is written and read as one of these kinds.
using GlobalDataValue =
    std::variant<bool, std::int32_t, SceneMode, WorldEnum, std::string, ConfigList>;

template <class T, class Variant>
struct IsVariantAlternative : std::false_type {};
template <class T, class... Kinds>
struct IsVariantAlternative<T, std::variant<Kinds...>>
    : std::bool_constant<(std::is_same_v<T, Kinds> || ...)> {};

template <class T>
concept GlobalDataKind = IsVariantAlternative<T, GlobalDataValue>::value;

// Typed values by key that scenes hand on to later scenes: a component on its own object that
// survives scene loads, reached through GlobalData::INSTANCE(). The store is made with the
// component, not in Awake, so values written to a placed instance before it wakes are kept.
class GlobalData final : public SingletonComponent<GlobalData> {
public:
    // Stores value under item, replacing any earlier value (of any kind).
    template <GlobalDataKind T>
    void SetItem(const std::string& item, T value) {
        _dataDict.insert_or_assign(item, GlobalDataValue(std::in_place_type<T>, std::move(value)));
    }
    void SetItem(const std::string& item, const char* value) {
        SetItem<std::string>(item, std::string(value));
    }

    // The value of item, or defaultValue when item is absent; a value of another kind fails.
    template <GlobalDataKind T>
    T GetItemOrDefault(const std::string& item, T defaultValue) const {
        const GlobalDataValue* value = Find(item);
        return value == nullptr ? defaultValue : As<T>(item, *value);
    }
    std::string GetItemOrDefault(const std::string& item, const char* defaultValue) const {
        return GetItemOrDefault<std::string>(item, std::string(defaultValue));
    }

    // The value of item; fails when item is absent or of another kind.
    template <GlobalDataKind T>
    T GetItemOrThrow(const std::string& item) const {
        const GlobalDataValue* value = Find(item);
        if (value == nullptr) {
            throw FrameworkException(FormatMessage(
                "Value under key ({0}) doesn't exist in GlobalData dictionary.", {item}));
        }
        return As<T>(item, *value);
    }

    // Removes item if present; does nothing otherwise.
    void RemoveItem(const std::string& item) { _dataDict.erase(item); }

    // The name of a kind, as used in the type-mismatch message.
    template <GlobalDataKind T>
    static constexpr std::string_view KindName() {
        if constexpr (std::is_same_v<T, bool>) {
            return "bool";
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            return "int";
        } else if constexpr (std::is_same_v<T, SceneMode>) {
            return "SceneMode";
        } else if constexpr (std::is_same_v<T, WorldEnum>) {
            return "WorldEnum";
        } else if constexpr (std::is_same_v<T, std::string>) {
            return "string";
        } else {
            return "list of dictionaries";
        }
    }
    static std::string_view KindName(const GlobalDataValue& value) {
        return std::visit(
            [](const auto& held) { return KindName<std::remove_cvref_t<decltype(held)>>(); },
            value);
    }

private:
    const GlobalDataValue* Find(const std::string& item) const {
        const auto found = _dataDict.find(item);
        return found == _dataDict.end() ? nullptr : &found->second;
    }

    template <class T>
    static T As(const std::string& item, const GlobalDataValue& value) {
        if (const T* typed = std::get_if<T>(&value)) {
            return *typed;
        }
        ThrowTypeMismatch(item, value, KindName<T>());
    }

    [[noreturn]] static void ThrowTypeMismatch(const std::string& item,
                                               const GlobalDataValue& stored,
                                               std::string_view askedKind);

    std::unordered_map<std::string, GlobalDataValue> _dataDict;
};

}  // namespace zefo
