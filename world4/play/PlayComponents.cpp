#include "world4/play/PlayComponents.h"

#include "world4/play/GameConfigW4.h"
#include "world4/play/MailService.h"

namespace zefo {

void RegisterPlayComponents(engine::ComponentRegistry& registry) {
    registry.Register<GameConfigW4>("GameConfigW4");
    registry.Register<MailService>("MailService");
}

}  // namespace zefo
