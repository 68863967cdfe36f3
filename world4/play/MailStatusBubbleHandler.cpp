#include "world4/play/MailStatusBubbleHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace zefo {

engine::TextRenderer* MailStatusBubbleHandler::Text() const {
    if (engine::TextRenderer* text = _text.Get()) {
        return text;
    }
    return gameObject()->GetComponentInChildren<engine::TextRenderer>();
}

void MailStatusBubbleHandler::SetMessage(const std::string& message) {
    if (engine::TextRenderer* text = Text()) {
        text->SetText(message);
    }
}

void MailStatusBubbleHandler::DestroyMe() {
    engine::Runtime::Get().Destroy(gameObject(), LIFETIME_SECONDS);
}

void MailStatusBubbleHandler::Bind(engine::FieldBinder& binder) {
    SpriteHandler::Bind(binder);
    binder.Field("text", _text);
}

}  // namespace zefo
