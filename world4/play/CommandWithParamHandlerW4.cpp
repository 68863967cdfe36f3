/*
 * Adds a parameter picture, its tint and a random-colour flag to a command, running the base part
 * first in each step and then its own. ApplyRecord and Record cover the same three values, so they
 * come back when a container rebuilds the icon from its record.
 */
#include "world4/play/CommandWithParamHandlerW4.h"

namespace zefo {

void CommandWithParamHandlerW4::Initialize(ActionEnum actionType, const SpriteHandler* iconHandler,
                                           const SpriteHandler* iconParamHandler,
                                           bool iconParamRandomColor) {
    CommandHandlerW4::Initialize(actionType, iconHandler, ProcedureNameEnum::Main);
    CopyPicture(_iconParam.Get(), iconParamHandler);
    _iconParamRandomColor = iconParamRandomColor;
}

void CommandWithParamHandlerW4::ApplyRecord(const CommandRecord& record) {
    CommandHandlerW4::ApplyRecord(record);
    if (SpriteHandler* param = _iconParam.Get()) {
        param->SetSprite(record.iconParamReference, true);
        param->AddColor(record.iconParamColor);
    }
    _iconParamRandomColor = record.iconParamRandomColor;
}

CommandRecord CommandWithParamHandlerW4::Record() const {
    CommandRecord record = CommandHandlerW4::Record();
    // Without a parameter icon the reference is still set, to the constant ActionIconReference
    // gives for null, while the tint keeps the record's default.
    record.iconParamReference = ActionIconReference(_iconParam.Get());
    if (const SpriteHandler* param = _iconParam.Get()) {
        record.iconParamColor = param->GetColor();
    }
    record.iconParamRandomColor = _iconParamRandomColor;
    return record;
}

void CommandWithParamHandlerW4::Bind(engine::FieldBinder& binder) {
    CommandHandlerW4::Bind(binder);
    binder.Field("iconParam", _iconParam);
}

}  // namespace zefo
