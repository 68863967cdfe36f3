/*
 * Shows the outcome of a mail sending in a short-lived bubble. Show creates it, places it, sets
 * the wrapped text and starts the countdown to its removal.
 */
#include "world4/play/MailStatusBubbleHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Utf8.h"
#include "framework/GameObjectHandlerHelper.h"
#include "scene_common/LocalizationManager.h"
#include "scene_common/PathsW4.h"
#include "world4/play/MailFormCheck.h"

namespace zefo {

engine::TextRenderer* MailStatusBubbleHandler::Text() const {
    if (engine::TextRenderer* text = _text.Get()) {
        return text;
    }
    // Searched again on each call, as the result isn't stored.
    return gameObject()->GetComponentInChildren<engine::TextRenderer>();
}

MailStatusBubbleHandler* MailStatusBubbleHandler::Show(const std::string& sentCommand) {
    auto* bubble = GameObjectHandlerHelper::CreateAndGetFromPrefab<MailStatusBubbleHandler>(
        PathsW4::Paths::MAIL_STATUS_BUBBLE, std::nullopt);
    bubble->SetPosition(POSITION);
    const std::string key = MailFormCheck::StatusTextKey(sentCommand);
    // For an unknown command SetMessage is skipped, so the template's own text is left as it is.
    if (!key.empty()) {
        bubble->SetMessage(LocalizationManager::INSTANCE().GetInGameText(key));
    }
    // This only schedules the removal, so the returned pointer is still usable until the lifetime
    // runs out.
    bubble->DestroyMe();
    return bubble;
}

std::string MailStatusBubbleHandler::WrapLines(const std::string& text, std::size_t width) {
    std::string wrapped;
    std::size_t lineLength = 0;
    std::size_t start = 0;
    // The last word sets start to size + 1, which ends the loop; this also holds for empty text.
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string word = text.substr(start, end - start);
        start = end + 1;
        // Repeated, leading and trailing spaces give empty words, which are dropped.
        if (word.empty()) {
            continue;
        }
        const std::size_t length = engine::CountCodePoints(word);
        // The 1 is the joining space. With width 5, "ab cd efg" gives 2 + 1 + 2 = 5, which fits,
        // then 5 + 1 + 3 = 9, which breaks, so the result is "ab cd" and "efg" on two lines. The
        // test for a non-empty line keeps an overlong first word from starting with a break.
        if (lineLength > 0 && lineLength + 1 + length > width) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped += word;
        lineLength += length;
    }
    return wrapped;
}

void MailStatusBubbleHandler::SetMessage(const std::string& message) {
    if (engine::TextRenderer* text = Text()) {
        text->SetText(WrapLines(message, LINE_CHARACTERS));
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
