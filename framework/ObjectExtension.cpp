/*
 * Turns types and values into text for messages. Type names are demangled first and then, if
 * wanted, cut to their last part; values go through one overload per kind. The std::any overload
 * tests the held type and passes most matches to the overload for that kind, so boxed and plain
 * values read alike.
 */
#include "framework/ObjectExtension.h"

#include <charconv>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace zefo::ObjectExtension {

namespace {

template <class Number>
std::string NumberText(Number value) {
    char buffer[64];
    // to_chars writes the shortest text that reads back as the same floating-point value, whatever
    // the locale: 0.1f gives "0.1". It adds no terminator, so the string's end comes from
    // result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free as the deleter. If it fails, the
    // raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string SimpleTypeName(const std::type_info& type) {
    const std::string full = TypeName(type);
    // The last "::" outside template brackets ends the qualification.
    std::size_t start = 0;
    // Depth keeps separators inside arguments from counting: "std::vector<zefo::GlobalData>" sets
    // start to 5 and gives "vector<zefo::GlobalData>". Parentheses count too, so "(anonymous
    // namespace)" is skipped as a unit.
    int depth = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

std::string KindName(const std::any& value) {
    return value.has_value() ? TypeName(value.type()) : std::string("null");
}

std::string ToStringSafe(const std::string& value) {
    return value;
}

std::string ToStringSafe(std::string_view value) {
    return std::string(value);
}

std::string ToStringSafe(const char* value) {
    return value == nullptr ? std::string("null") : std::string(value);
}

std::string ToStringSafe(bool value) {
    return value ? "true" : "false";
}

std::string ToStringSafe(std::int32_t value) {
    return NumberText(value);
}

std::string ToStringSafe(std::int64_t value) {
    return NumberText(value);
}

std::string ToStringSafe(float value) {
    return NumberText(value);
}

std::string ToStringSafe(double value) {
    return NumberText(value);
}

std::string ToStringSafe(const ConfigDict& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    return ToJsonText(value);
}

std::string ToStringSafe(const std::any& value) {
    if (!value.has_value()) {
        return "null";
    }
    // any_cast matches the exact type only, without conversions: a boxed std::string_view or
    // unsigned integer passes every test and ends as its bracketed type name. A new kind needs its
    // own test here.
    if (const auto* text = std::any_cast<std::string>(&value)) {
        return *text;
    }
    // A boxed null character pointer is not an empty any; the overload called here turns it into
    // "null".
    if (const auto* text = std::any_cast<const char*>(&value)) {
        return ToStringSafe(*text);
    }
    if (const auto* flag = std::any_cast<bool>(&value)) {
        return ToStringSafe(*flag);
    }
    if (const auto* number = std::any_cast<std::int32_t>(&value)) {
        return ToStringSafe(*number);
    }
    if (const auto* number = std::any_cast<std::int64_t>(&value)) {
        return ToStringSafe(*number);
    }
    if (const auto* number = std::any_cast<float>(&value)) {
        return ToStringSafe(*number);
    }
    if (const auto* number = std::any_cast<double>(&value)) {
        return ToStringSafe(*number);
    }
    if (const auto* json = std::any_cast<ConfigDict>(&value)) {
        return ToStringSafe(*json);
    }
    return "<" + TypeName(value.type()) + ">";
}

}  // namespace zefo::ObjectExtension
