/*
 * Runs the mail form from opening to hand-over. Start asks the mail service for the sender, fills
 * the widgets and takes the capture, which is kept until a message is handed over. Send reads the
 * widgets afresh each time, has the texts checked, and either marks the refused field or passes
 * the message to the service and asks for the form to be closed. Missing widgets are skipped
 * throughout, so a template may leave some out.
 */
#include "world4/play/MailManager.h"

#include <memory>

#include "engine/core/FieldBinder.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "framework/FrameworkException.h"
#include "framework/GameEngine.h"
#include "framework/GlobalData.h"
#include "scene_common/LocalizationManager.h"
#include "world4/play/MailService.h"

namespace zefo {

std::string MailManager::Text(const char* key) {
    return LocalizationManager::INSTANCE().GetInGameText(key);
}

void MailManager::SetLabel(const engine::ObjectRef<engine::Label>& label, const char* key) {
    if (engine::Label* widget = label.Get()) {
        widget->SetText(Text(key));
    }
}

void MailManager::SetInput(const engine::ObjectRef<engine::InputField>& input,
                           const std::string& text, const char* placeholderKey) {
    if (engine::InputField* widget = input.Get()) {
        widget->SetTextWithoutNotify(text);
        if (placeholderKey != nullptr) {
            widget->SetPlaceholder(Text(placeholderKey));
        }
    }
}

void MailManager::Start() {
    // This has to come before the inputs are filled, because it sets the sender address shown in
    // the first one. It also makes the service read its settings if it hasn't yet.
    InitSMTPServer();
    // Shown only: messages always go out from the account's own address.
    if (engine::InputField* from = _fromInputField.Get()) {
        from->SetReadOnly(true);
    }
    // A null placeholder key leaves the widget's own placeholder alone.
    SetInput(_fromInputField, _senderAddress, nullptr);
    SetInput(_toInputField, GlobalData::INSTANCE().GetItemOrDefault(MAIL_TO_KEY, ""),
             "world_email-to-placeholder");
    SetInput(_subjectInputField, "", "world_email-subject-placeholder");
    SetInput(_messageInputField, "", "world_email-message-placeholder");
    SetLabel(_fromText, "world_email-from");
    SetLabel(_toText, "world_email-to");
    SetLabel(_subjectText, "world_email-subject");
    SetLabel(_messageText, "world_email-message");
    SetLabel(_attachFileText, "world_email-attach");
    if (engine::Button* send = _buttonSend.Get()) {
        send->SetText(Text("world_email-button-send"));
        // The listener holds a bare pointer to this form, so it may only fire while the form
        // lives.
        send->onClick.AddListener([this] { Send(); });
    }
    if (engine::Button* close = _buttonClose.Get()) {
        close->SetText(Text("world_email-button-close"));
        close->onClick.AddListener([this] { Close(); });
    }
    if (engine::Label* error = _errorText.Get()) {
        error->SetText("");
    }
    // The capture is taken once, on opening, so the attachment shows the game as it was then and
    // not at the moment of sending.
    engine::Bitmap capture = CreateScreenshotTexture();
    if (!capture.Empty()) {
        // The preview and the later attachment share this one bitmap, which is const so that
        // neither can alter it.
        _screenshot = std::make_shared<const engine::Bitmap>(std::move(capture));
        SetAttachImage(_screenshot);
    }
    SetColorForInputs(INPUT_COLOR);
}

void MailManager::InitSMTPServer() {
    _senderAddress = MailService::INSTANCE().SenderAddress();
}

engine::Bitmap MailManager::CreateScreenshotTexture() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        // An empty bitmap makes Start skip the preview and leave the capture null, so the mail
        // goes out without an attachment.
        return engine::Bitmap(0, 0);
    }
    // Only the game field: the widgets (this form among them) are drawn over it later.
    return camera->RenderToBitmap(camera->pixelWidth(), camera->pixelHeight());
}

void MailManager::SetAttachImage(engine::BitmapPtr screenshot) {
    if (engine::Image* image = _attachImage.Get()) {
        image->SetPicture(std::move(screenshot));
        image->SetPreserveAspect(true);
    }
}

void MailManager::SetColorForInputs(engine::Color color) {
    // The list holds pointers to the references, so the loop copies none of them.
    for (auto* input :
         {&_fromInputField, &_toInputField, &_subjectInputField, &_messageInputField}) {
        if (engine::InputField* widget = input->Get()) {
            widget->SetColor(color);
        }
    }
}

// Gives null both for None and for a field whose widget is missing, so callers must test the
// result.
engine::InputField* MailManager::FieldInput(MailFormField field) const {
    switch (field) {
        case MailFormField::To:
            return _toInputField.Get();
        case MailFormField::Subject:
            return _subjectInputField.Get();
        case MailFormField::Message:
            return _messageInputField.Get();
        case MailFormField::None:
            break;
    }
    return nullptr;
}

void MailManager::ShowError(const std::string& errorKey) {
    if (engine::Label* error = _errorText.Get()) {
        // An empty key clears the line without a lookup in the localised texts.
        error->SetText(errorKey.empty() ? std::string() : Text(errorKey.c_str()));
    }
}

MailFormCheckResult MailManager::BuildMessage() const {
    // A missing widget reads as empty text, so a form without a subject input can't pass the
    // subject length check.
    auto textOf = [](const engine::ObjectRef<engine::InputField>& input) {
        const engine::InputField* widget = input.Get();
        return widget != nullptr ? widget->text() : std::string();
    };
    return MailFormCheck::Check(textOf(_toInputField), textOf(_subjectInputField),
                                textOf(_messageInputField), _screenshot.get());
}

void MailManager::Send() {
    // Marks from the last attempt are cleared first; otherwise a field that has since been
    // corrected would stay red beside the newly refused one.
    SetColorForInputs(INPUT_COLOR);
    ShowError("");
    MailFormCheckResult result;
    try {
        // Building includes the JPEG encoding of the capture, so it does more than read texts.
        result = BuildMessage();
    } catch (const FrameworkException& error) {
        // The form stays open; the child may try again.
        engine::Log::Info(std::string("the mail could not be prepared: ") + error.what());
        return;
    }
    if (!result.Accepted()) {
        // The error line is shown even when the refused field has no widget to colour.
        if (engine::InputField* field = FieldInput(result.field)) {
            field->SetColor(INPUT_ERROR_COLOR);
        }
        ShowError(result.errorKey);
        return;
    }
    // One sending at a time: while the last one still runs, nothing is handed over, and the
    // form stays open with what was typed instead of closing as if it had been.
    if (!MailService::INSTANCE().Send(std::move(result.message))) {
        ShowError("world_email-status-error");
        return;
    }
    // The message already carries its own JPEG, so the form can let go of its share of the bitmap.
    _screenshot.reset();
    const engine::InputField* to = _toInputField.Get();
    // The text is stored as typed, before the outcome of the sending is known, and fills the
    // recipients field the next time the form opens.
    GlobalData::INSTANCE().SetItem(MAIL_TO_KEY, to != nullptr ? to->text() : std::string());
    // This stays the last step because the event leads to the form's destruction; no member should
    // be used after it.
    GameEngine::INSTANCE().EventManager().TriggerEventCommand("Mail-close", "");
}

void MailManager::Close() {
    GameEngine::INSTANCE().EventManager().TriggerEventCommand("Mail-close", "");
}

void MailManager::Bind(engine::FieldBinder& binder) {
    GameObjectHandler::Bind(binder);
    binder.Field("fromInputField", _fromInputField);
    binder.Field("toInputField", _toInputField);
    binder.Field("subjectInputField", _subjectInputField);
    binder.Field("messageInputField", _messageInputField);
    binder.Field("fromText", _fromText);
    binder.Field("toText", _toText);
    binder.Field("subjectText", _subjectText);
    binder.Field("messageText", _messageText);
    binder.Field("attachFileText", _attachFileText);
    binder.Field("errorText", _errorText);
    binder.Field("attachImage", _attachImage);
    binder.Field("buttonSend", _buttonSend);
    binder.Field("buttonClose", _buttonClose);
}

}  // namespace zefo
