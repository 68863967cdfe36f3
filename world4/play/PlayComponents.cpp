#include "world4/play/PlayComponents.h"

#include "world4/logic/LogicGameManagerW4.h"
#include "world4/play/FieldHandlerW4Play.h"
#include "world4/play/GameConfigW4.h"
#include "world4/play/MailManager.h"
#include "world4/play/MailService.h"
#include "world4/play/MailStatusBubbleHandler.h"

namespace zefo {

void RegisterPlayComponents(engine::ComponentRegistry& registry) {
    registry.Register<FieldHandlerW4Play>("FieldHandlerW4Play");
    registry.Register<GameConfigW4>("GameConfigW4");
    registry.Register<LogicGameManagerW4>("LogicGameManagerW4");
    registry.Register<MailManager>("MailManager");
    registry.Register<MailService>("MailService");
    registry.Register<MailStatusBubbleHandler>("MailStatusBubbleHandler");
}

}  // namespace zefo
