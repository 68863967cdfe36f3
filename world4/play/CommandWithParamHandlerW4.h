#pragma once

#include "world4/play/CommandHandlerW4.h"

namespace zefo {

// A command with a parameter picture: pen width, pen colour, stamp or fill. Template field
// "iconParam" besides the command's.
class CommandWithParamHandlerW4 : public CommandHandlerW4 {
public:
    using CommandHandlerW4::Initialize;

    // From a parameter button: its icon, its parameter picture with tint (when given) and
    // whether the colour is drawn at random when the command runs. The procedure is Main.
    void Initialize(ActionEnum actionType, const SpriteHandler* iconHandler,
                    const SpriteHandler* iconParamHandler, bool iconParamRandomColor);
    void ApplyRecord(const CommandRecord& record) override;
    CommandRecord Record() const override;

    SpriteHandler* IconParam() const { return _iconParam.Get(); }
    bool IconParamRandomColor() const { return _iconParamRandomColor; }

    void Bind(engine::FieldBinder& binder) override;

private:
    engine::ObjectRef<SpriteHandler> _iconParam;
    bool _iconParamRandomColor = false;
};

}  // namespace zefo
