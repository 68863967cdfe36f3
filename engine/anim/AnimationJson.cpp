/*
 * Checked access to JSON values, with errors that say where in the file they arose. A Place is a
 * plain value: Key, Index and Named return extended copies, so one parent place serves all its
 * children. The readers test the JSON type before converting, and a mismatch ends in Fail, which
 * throws, so a caller never gets a substitute value.
 */
#include "engine/anim/AnimationJson.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "engine/resources/FileFormatError.h"

namespace engine::anim_json {

namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A short text of a JSON value for messages; long values are cut.
std::string Shown(const Json& value) {
    std::string text = value.dump();
    // Cutting to 37 characters and adding three dots keeps the result at 40.
    if (text.size() > 40) {
        text = text.substr(0, 37) + "...";
    }
    return text;
}

}  // namespace

std::string NumberText(double value) {
    std::ostringstream text;
    // A stream writes six significant digits by default, so a float 0.1 widened to double shows as
    // "0.1" and not with its rounding error.
    text << value;
    return text.str();
}

Place Place::Key(std::string_view key) const {
    Place sub = *this;
    // The separator appears only between parts: Key("curves"), Index(2) and Key("keys") in turn
    // give "curves[2]: keys".
    sub._where += (_where.empty() ? "" : ": ") + std::string(key);
    return sub;
}

Place Place::Index(std::size_t index) const {
    Place sub = *this;
    sub._where += "[" + std::to_string(index) + "]";
    return sub;
}

Place Place::Named(std::string_view what, std::string_view name) const {
    Place sub = *this;
    sub._where += (_where.empty() ? "" : ": ") + std::string(what) + " " + Quoted(name);
    return sub;
}

void Place::Fail(const std::string& problem) const {
    std::string message = _kind + " (" + _file + ") is broken: ";
    if (!_where.empty()) {
        message += _where + ": ";
    }
    throw FileFormatError(_file, message + problem);
}

void Place::Object(const Json& value) const {
    if (!value.is_object()) {
        Fail("expected an object, found " + Shown(value));
    }
}

// Catches misspelled keys, which would otherwise be ignored. It doesn't notice absent ones; that
// is left to Require.
void Place::ExpectObject(const Json& value, std::initializer_list<std::string_view> allowed) const {
    Object(value);
    for (const auto& [key, item] : value.items()) {
        bool known = false;
        for (const std::string_view name : allowed) {
            known = known || name == key;
        }
        if (!known) {
            Fail("unknown key " + Quoted(key));
        }
    }
}

const Json& Place::Require(const Json& object, std::string_view key) const {
    const Json* value = Find(object, key);
    if (value == nullptr) {
        Fail("missing key " + Quoted(key));
    }
    return *value;
}

// The pointer leads into the object and lasts only as long as that entry. A key whose value is
// null counts as present, so the typed readers refuse it.
const Json* Place::Find(const Json& object, std::string_view key) const {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

float Place::Number(const Json& value) const {
    if (!value.is_number()) {
        Fail("expected a number, found " + Shown(value));
    }
    const double number = value.get<double>();
    // The range is checked while the number is still a double, because converting one beyond
    // float's range, such as 1e39, is undefined.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        Fail("number out of range: " + Shown(value));
    }
    return static_cast<float>(number);
}

int Place::Integer(const Json& value) const {
    if (!value.is_number_integer()) {
        Fail("expected a whole number, found " + Shown(value));
    }
    // Large unsigned values are tested before the signed conversion, where 18446744073709551615
    // would turn into -1 and pass the range check below.
    if (value.is_number_unsigned() &&
        value.get<unsigned long long>() >
            static_cast<unsigned long long>(std::numeric_limits<int>::max())) {
        Fail("number out of range: " + Shown(value));
    }
    const auto number = value.get<long long>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        Fail("number out of range: " + Shown(value));
    }
    return static_cast<int>(number);
}

bool Place::Boolean(const Json& value) const {
    if (!value.is_boolean()) {
        Fail("expected true or false, found " + Shown(value));
    }
    return value.get<bool>();
}

std::string Place::Text(const Json& value) const {
    if (!value.is_string()) {
        Fail("expected a string, found " + Shown(value));
    }
    return value.get<std::string>();
}

const Json& Place::Array(const Json& value) const {
    if (!value.is_array()) {
        Fail("expected a list, found " + Shown(value));
    }
    return value;
}

}  // namespace engine::anim_json
