/*
 * Turns a change of state into a change of picture. The record list is the master copy: Bind
 * passes it through the binder as JSON, the setter replaces it and marks the lookup map stale, and
 * the next state change rebuilds the map before searching it. OnChangedState is reached through
 * the base class's AcquireState and ReleaseState, so nothing here polls for the current state.
 * Replacing the list does not redraw anything by itself; the new records take effect at the next
 * change.
 */
#include "framework/SpriteStateHandler.h"

#include <nlohmann/json.hpp>

#include "engine/render/RenderResources.h"

namespace zefo {
namespace {

constexpr std::string_view LIST_KEY = "contextStateToSpriteList";

// The text under key of a record; "" when optional and absent. Bad values fail the field.
std::string ReadText(engine::FieldBinder& binder, const nlohmann::ordered_json& record,
                     const char* key, bool required, std::size_t index) {
    const auto found = record.find(key);
    if (found == record.end()) {
        if (required) {
            binder.Fail(LIST_KEY, "record " + std::to_string(index) + " has no \"" + key + "\"");
        }
        return {};
    }
    if (!found->is_string()) {
        binder.Fail(LIST_KEY, "\"" + std::string(key) + "\" of record " + std::to_string(index) +
                                  " must be a string");
    }
    return found->get<std::string>();
}

// A missing key and an explicit null both give an empty reference. WriteList saves an empty
// reference as null, so a record without a picture survives a save and a load.
engine::SpriteRef ReadSprite(engine::FieldBinder& binder, const nlohmann::ordered_json& record,
                             std::size_t index) {
    const auto found = record.find("sprite");
    if (found == record.end() || found->is_null()) {
        return {};
    }
    const nlohmann::ordered_json& sprite = *found;
    // end() stands for "not found" and also covers a value that is not an object. The condition
    // below tests both iterators against it before it dereferences them. A size of exactly 2 with
    // both keys present rules out extra keys: {"texture", "name", "x"} has size 3 and fails.
    const auto texture = sprite.is_object() ? sprite.find("texture") : sprite.end();
    const auto name = sprite.is_object() ? sprite.find("name") : sprite.end();
    if (!sprite.is_object() || sprite.size() != 2 || texture == sprite.end() ||
        name == sprite.end() || !texture->is_string() || !name->is_string()) {
        binder.Fail(LIST_KEY, "\"sprite\" of record " + std::to_string(index) +
                                  " must be {\"texture\": path, \"name\": sprite} or null");
    }
    return {texture->get<std::string>(), name->get<std::string>()};
}

std::vector<ContextStateToSprite> ReadList(engine::FieldBinder& binder,
                                           const nlohmann::ordered_json& json) {
    // A null field counts as an empty list; other values that are not arrays fail.
    if (json.is_null()) {
        return {};
    }
    if (!json.is_array()) {
        binder.Fail(LIST_KEY, "must be a list of records");
    }
    std::vector<ContextStateToSprite> list;
    for (std::size_t index = 0; index < json.size(); ++index) {
        const nlohmann::ordered_json& record = json[index];
        if (!record.is_object()) {
            binder.Fail(LIST_KEY, "record " + std::to_string(index) + " must be an object");
        }
        // Keys are checked before the values are read, so a misspelt optional key such as "sprit"
        // is reported instead of passing as a record without a picture.
        for (const auto& [key, value] : record.items()) {
            if (key != "name" && key != "context" && key != "state" && key != "sprite") {
                binder.Fail(LIST_KEY,
                            "unknown key \"" + key + "\" in record " + std::to_string(index));
            }
        }
        // Braced initializers are evaluated left to right, so with several bad values in one
        // record the first in the order name, context, state, sprite is reported first.
        list.push_back({ReadText(binder, record, "name", false, index),
                        ReadText(binder, record, "context", true, index),
                        ReadText(binder, record, "state", true, index),
                        ReadSprite(binder, record, index)});
    }
    return list;
}

// The inverse of ReadList. An empty list becomes [] rather than null, and each record gets all
// four keys, with an empty name written as "" and an empty sprite as null.
nlohmann::ordered_json WriteList(const std::vector<ContextStateToSprite>& list) {
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const ContextStateToSprite& look : list) {
        nlohmann::ordered_json sprite = nullptr;
        if (!look.sprite.IsEmpty()) {
            sprite = {{"texture", look.sprite.texture}, {"name", look.sprite.name}};
        }
        json.push_back({{"name", look.name},
                        {"context", look.context},
                        {"state", look.state},
                        {"sprite", std::move(sprite)}});
    }
    return json;
}

}  // namespace

void SpriteStateHandler::CheckAndAddComponents() {
    StateHandler::CheckAndAddComponents();
    _spriteHandler = CheckAndAddComponent<SpriteHandler>();
}

void SpriteStateHandler::SetContextStateToSpriteList(std::vector<ContextStateToSprite> list) {
    _contextStateToSpriteList = std::move(list);
    // The map is only marked stale here, so several replacements in a row cost one rebuild at the
    // next lookup.
    _looksBuilt = false;
}

void SpriteStateHandler::Bind(engine::FieldBinder& binder) {
    StateHandler::Bind(binder);
    // The binder works on a JSON copy filled from the current list. It is parsed back only when
    // reading, so writing leaves both the list and the built map untouched.
    nlohmann::ordered_json json = WriteList(_contextStateToSpriteList);
    binder.Field(LIST_KEY, json);
    if (binder.IsReading()) {
        SetContextStateToSpriteList(ReadList(binder, json));
    }
}

void SpriteStateHandler::OnChangedState(const std::string& context,
                                        const std::string& /*previousState*/,
                                        const std::string& acquiredState) {
    const auto& looks = Looks();
    const auto byContext = looks.find(context);
    if (byContext == looks.end()) {
        return;
    }
    // A record with an empty sprite is still found here and goes on to replace the picture, unlike
    // a missing record, which returns early and keeps it.
    const auto look = byContext->second.find(acquiredState);
    if (look == byContext->second.end()) {
        return;
    }
    SpriteHandler* spriteHandler = _spriteHandler.Get();
    if (spriteHandler == nullptr) {
        return;
    }
    // A sprite set in the template, looked up like the renderer's own (a missing one is
    // reported by the engine and shows nothing).
    spriteHandler->SetSprite(engine::RenderResources::Get().Resolve(look->second), true);
}

const std::map<std::string, std::map<std::string, engine::SpriteRef>>& SpriteStateHandler::Looks() {
    if (!_looksBuilt) {
        // Without the clear, context and state pairs dropped from the list would stay in the map.
        _contextToStateToSpriteDictDict.clear();
        for (const ContextStateToSprite& look : _contextStateToSpriteList) {
            // Assignment through operator[] lets the last record win: sprites A and then B for
            // "radio_button" and "checked" leave B.
            _contextToStateToSpriteDictDict[look.context][look.state] = look.sprite;
        }
        _looksBuilt = true;
    }
    return _contextToStateToSpriteDictDict;
}

}  // namespace zefo
