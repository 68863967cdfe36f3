/*
 * Keeps a text renderer showing its key's text in the current language. Update polls
 * LocalizationManager and looks the text up when the language differs from the one last shown, so
 * a language change needs no notification.
 */
#include "scene_common/LocalizedTextHandler.h"

#include <utility>

#include "scene_common/LocalizationManager.h"

namespace zefo {

void LocalizedTextHandler::CheckAndAddComponents() {
    Handler::CheckAndAddComponents();
    _textRenderer = CheckAndAddComponent<engine::TextRenderer>();
}

void LocalizedTextHandler::Update() {
    Handler::Update();
    const LocalizationManager& localization = LocalizationManager::INSTANCE();
    if (_key.empty() || !localization.IsInitialize() ||
        localization.LanguageCode() == _shownLanguage) {
        return;
    }
    // Taken before the lookup: a key that cannot be shown fails once per language, not every
    // frame.
    _shownLanguage = localization.LanguageCode();
    if (engine::TextRenderer* text = _textRenderer.Get()) {
        text->SetText(localization.GetInGameText(_key));
    }
}

void LocalizedTextHandler::SetKey(std::string key) {
    _key = std::move(key);
    // Forgetting the shown language makes a later Update look up the new key although the language
    // is unchanged.
    _shownLanguage.clear();
}

void LocalizedTextHandler::Bind(engine::FieldBinder& binder) {
    Handler::Bind(binder);
    binder.Field("key", _key);
}

}  // namespace zefo
