/*
 * Ties the names that scenes and templates use for play components to the C++ types behind them,
 * through one function that fills the registry it is given. Each entry pairs a type with its own
 * class name spelled as a string, and no entry uses the result of another. The list goes beyond
 * controls on the screen: the mail service and the game configuration are registered here too.
 */
#include "world4/play/PlayComponents.h"

#include "world4/play/LogicGameManagerW4.h"
#include "world4/play/ActionButtonClickHandlerW4.h"
#include "world4/play/ActionButtonHandlerW4.h"
#include "world4/play/ActionSetFillButtonHandlerW4.h"
#include "world4/play/ActionSetPenColorButtonHandlerW4.h"
#include "world4/play/ActionSetPenWidthButtonHandlerW4.h"
#include "world4/play/ActionSetStampButtonHandlerW4.h"
#include "world4/play/ActionStickerButtonHandlerW4.h"
#include "world4/play/CommandHandlerW4.h"
#include "world4/play/CommandWithParamHandlerW4.h"
#include "world4/play/CommandsContainerCounterHandlerW4.h"
#include "world4/play/CommandsContainerHandlerW4.h"
#include "world4/play/ConsoleHandlerW4.h"
#include "world4/play/FieldHandlerW4Play.h"
#include "world4/task/GameConfigW4.h"
#include "world4/play/GraphicActionButtonHandlerW4.h"
#include "world4/play/GraphicButtonWithParamHandler.h"
#include "world4/play/GrownUpGate.h"
#include "world4/play/MailManager.h"
#include "world4/play/MailService.h"
#include "world4/play/MailStatusBubbleHandler.h"
#include "world4/play/ProcedureBackgroundConsumerHandlerW4.h"
#include "world4/play/ProcedureButtonHandlerW4.h"
#include "world4/play/ProcedureHandlerClickW4.h"
#include "world4/play/ProcedureHandlerW4.h"
#include "world4/play/RepresentationManagerW4.h"

namespace zefo {

// The compiler does not check the string against the type: a misspelled name still builds, but
// data that names the component correctly would no longer match it. When a class is renamed, the
// string has to go on matching what the scenes and templates hold.
void RegisterPlayComponents(engine::ComponentRegistry& registry) {
    registry.Register<ActionButtonClickHandlerW4>("ActionButtonClickHandlerW4");
    registry.Register<ActionButtonHandlerW4>("ActionButtonHandlerW4");
    registry.Register<ActionSetFillButtonHandlerW4>("ActionSetFillButtonHandlerW4");
    registry.Register<ActionSetPenColorButtonHandlerW4>("ActionSetPenColorButtonHandlerW4");
    registry.Register<ActionSetPenWidthButtonHandlerW4>("ActionSetPenWidthButtonHandlerW4");
    registry.Register<ActionSetStampButtonHandlerW4>("ActionSetStampButtonHandlerW4");
    registry.Register<ActionStickerButtonHandlerW4>("ActionStickerButtonHandlerW4");
    registry.Register<CommandHandlerW4>("CommandHandlerW4");
    registry.Register<CommandWithParamHandlerW4>("CommandWithParamHandlerW4");
    registry.Register<CommandsContainerCounterHandlerW4>("CommandsContainerCounterHandlerW4");
    registry.Register<CommandsContainerHandlerW4>("CommandsContainerHandlerW4");
    registry.Register<ConsoleHandlerW4>("ConsoleHandlerW4");
    registry.Register<FieldHandlerW4Play>("FieldHandlerW4Play");
    registry.Register<GameConfigW4>("GameConfigW4");
    registry.Register<LogicGameManagerW4>("LogicGameManagerW4");
    registry.Register<GraphicActionButtonHandlerW4>("GraphicActionButtonHandlerW4");
    registry.Register<GraphicButtonWithParamHandler>("GraphicButtonWithParamHandler");
    registry.Register<GrownUpGate>("GrownUpGate");
    // MailManager.h only forward-declares its widgets, so it can stand here beside
    // MailStatusBubbleHandler.h, which brings in the text renderer whose alignment clashes with
    // theirs.
    registry.Register<MailManager>("MailManager");
    // The service is registered like the visible parts because it works as a component: its Update
    // polls the client, and "Mail-sent" is raised from there.
    registry.Register<MailService>("MailService");
    registry.Register<MailStatusBubbleHandler>("MailStatusBubbleHandler");
    registry.Register<ProcedureBackgroundConsumerHandlerW4>("ProcedureBackgroundConsumerHandlerW4");
    registry.Register<ProcedureButtonHandlerW4>("ProcedureButtonHandlerW4");
    registry.Register<ProcedureHandlerClickW4>("ProcedureHandlerClickW4");
    registry.Register<ProcedureHandlerW4>("ProcedureHandlerW4");
    registry.Register<RepresentationManagerW4>("RepresentationManagerW4");
}

}  // namespace zefo
