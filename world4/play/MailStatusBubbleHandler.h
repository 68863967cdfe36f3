#pragma once

#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"
#include "engine/render/TextRenderer.h"
#include "framework/SpriteHandler.h"

namespace zefo {

// The small bubble that reports how a mail sending ended, then goes away by itself.
class MailStatusBubbleHandler final : public SpriteHandler {
public:
    static constexpr float LIFETIME_SECONDS = 3.0f;
    // Over the lower middle of the paper, clear of the scene tools and the button row.
    static constexpr engine::Vector3 POSITION{0.4f, -3.1f, 0.0f};
    // Longer texts are broken into lines at spaces so they stay inside the bubble.
    static constexpr std::size_t LINE_CHARACTERS = 30;

    // The outcome of a sending shown to the player: a bubble from its template at POSITION
    // with the localised text of "cancel", "error" or "success" (no text for any other
    // command), gone after LIFETIME_SECONDS. What the representation calls on "Mail-sent".
    static MailStatusBubbleHandler* Show(const std::string& sentCommand);

    // The bubble's text, broken into lines; an empty text leaves the bubble without one.
    void SetMessage(const std::string& message);
    // Destroys the bubble's scene object LIFETIME_SECONDS from now.
    void DestroyMe();

    // "text": the bubble's text mesh (else the first one on the object or below it).
    void Bind(engine::FieldBinder& binder) override;

    // The words of text in lines of at most `width` characters (a longer word keeps a line
    // of its own).
    static std::string WrapLines(const std::string& text, std::size_t width);

private:
    engine::TextRenderer* Text() const;

    engine::ObjectRef<engine::TextRenderer> _text;
};

}  // namespace zefo
