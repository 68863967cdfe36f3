#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Bitmap.h"
#include "framework/GameObjectHandler.h"
#include "world4/play/MailFormCheck.h"

// The widgets are only named here: their text alignment clashes with the text renderer's, and
// the play components include both.
namespace engine {
class Button;
class Image;
class InputField;
class Label;
}  // namespace engine

namespace zefo {

// The mail form: shows a capture of the screen, takes the recipients, subject and message,
// checks them and hands the message to the mail service, which goes on sending after the
// form is gone. It lives while shown: made from its template on "Mail-open", destroyed on
// "Mail-close", which it raises itself after a hand-over and on its close button.
//
// Template fields (widget references relative to the form's object): "fromInputField",
// "toInputField", "subjectInputField", "messageInputField", "fromText", "toText",
// "subjectText", "messageText", "attachFileText", "errorText" (labels), "attachImage",
// "buttonSend", "buttonClose".
class MailManager final : public GameObjectHandler {
public:
    // GlobalData key of the last recipients text handed over.
    static constexpr const char* MAIL_TO_KEY = "mail-to";
    static constexpr engine::Color INPUT_COLOR = engine::Color::White();
    static constexpr engine::Color INPUT_ERROR_COLOR{1.0f, 0.62f, 0.58f, 1.0f};

    // Fills the form, captures the screen and shows the capture.
    void Start() override;

    // Makes sure the mail service has its client and settings; the sender comes from them.
    void InitSMTPServer();
    // The main camera rendered once at its pixel size; empty when there is no camera.
    static engine::Bitmap CreateScreenshotTexture();
    void SetAttachImage(engine::BitmapPtr screenshot);
    void SetColorForInputs(engine::Color color);
    // The send button: the checks in order; an accepted message is handed over and the form
    // asks to be closed. A refused one turns its field red and shows the error line.
    void Send();
    // The close button: raises "Mail-close".
    void Close();
    // The form's current entries checked and, when accepted, built into a message with the
    // capture (if any) attached.
    MailFormCheckResult BuildMessage() const;

    const engine::BitmapPtr& Screenshot() const { return _screenshot; }

    void Bind(engine::FieldBinder& binder) override;

private:
    static std::string Text(const char* key);
    static void SetLabel(const engine::ObjectRef<engine::Label>& label, const char* key);
    static void SetInput(const engine::ObjectRef<engine::InputField>& input,
                         const std::string& text, const char* placeholderKey);
    engine::InputField* FieldInput(MailFormField field) const;
    void ShowError(const std::string& errorKey);

    engine::BitmapPtr _screenshot;
    std::string _senderAddress;

    engine::ObjectRef<engine::InputField> _fromInputField;
    engine::ObjectRef<engine::InputField> _toInputField;
    engine::ObjectRef<engine::InputField> _subjectInputField;
    engine::ObjectRef<engine::InputField> _messageInputField;
    engine::ObjectRef<engine::Label> _fromText;
    engine::ObjectRef<engine::Label> _toText;
    engine::ObjectRef<engine::Label> _subjectText;
    engine::ObjectRef<engine::Label> _messageText;
    engine::ObjectRef<engine::Label> _attachFileText;
    engine::ObjectRef<engine::Label> _errorText;
    engine::ObjectRef<engine::Image> _attachImage;
    engine::ObjectRef<engine::Button> _buttonSend;
    engine::ObjectRef<engine::Button> _buttonClose;
};

}  // namespace zefo
