#pragma once

#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/render/TextRenderer.h"
#include "framework/SpriteHandler.h"

namespace zefo {

// The small bubble that reports how a mail sending ended, then goes away by itself.
class MailStatusBubbleHandler final : public SpriteHandler {
public:
    static constexpr float LIFETIME_SECONDS = 3.0f;

    // The bubble's text; an empty text leaves the bubble without one.
    void SetMessage(const std::string& message);
    // Destroys the bubble's scene object LIFETIME_SECONDS from now.
    void DestroyMe();

    // "text": the bubble's text mesh (else the first one on the object or below it).
    void Bind(engine::FieldBinder& binder) override;

private:
    engine::TextRenderer* Text() const;

    engine::ObjectRef<engine::TextRenderer> _text;
};

}  // namespace zefo
