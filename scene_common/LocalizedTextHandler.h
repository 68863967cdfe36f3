#pragma once

#include <string>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/TextRenderer.h"
#include "framework/Handler.h"

namespace zefo {

// Shows the in-game text of a key in the text renderer of its object, and shows it again
// whenever the language has changed and its texts are loaded. Template field: "key"
// ("menu_quit").
class LocalizedTextHandler final : public Handler {
public:
    // Fetches or adds the text renderer.
    void CheckAndAddComponents() override;
    // Re-texts once the texts of a language not shown yet are loaded.
    void Update() override;
    void Bind(engine::FieldBinder& binder) override;

    const std::string& Key() const { return _key; }
    void SetKey(std::string key);
    // The language whose text is shown; "" before the first text.
    const std::string& ShownLanguage() const { return _shownLanguage; }

private:
    std::string _key;
    std::string _shownLanguage;
    engine::ObjectRef<engine::TextRenderer> _textRenderer;
};

}  // namespace zefo
