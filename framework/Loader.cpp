/*
 * Builds an object from a bound configuration on waking: "cls" in the record selects the root to
 * create, which is then initialized from the same record.
 */
#include "framework/Loader.h"

#include "framework/FrameworkException.h"
#include "framework/GameObjectHandlerHelper.h"
#include "framework/IDictionaryExtension.h"
#include "framework/StringFormat.h"

namespace zefo {

void Loader::Awake() {
    ConfigDict record = _configuration;
    // The configuration may be an object or a string holding one as JSON. The text [1] parses, but
    // then fails the object test below.
    if (record.is_string()) {
        try {
            record = ConfigDict::parse(record.get<std::string>());
        } catch (const ConfigDict::parse_error& error) {
            throw FrameworkException(
                FormatMessage("Loader configuration is not valid JSON: {0}", {error.what()}));
        }
    }
    if (!record.is_object()) {
        throw FrameworkException(
            FormatMessage("Loader configuration is not a JSON object: {0}", {ToJsonText(record)}));
    }
    GameObjectHandler* root = GameObjectHandlerHelper::CreateAndGet(
        IDictionaryExtension::GetOrThrow<std::string>(record, "cls"));
    // Set before Initialize, so _root already points to the new object while that call runs.
    _root = root;
    root->Initialize(record);
}

void Loader::Bind(engine::FieldBinder& binder) {
    binder.Field("configuration", _configuration);
}

}  // namespace zefo
