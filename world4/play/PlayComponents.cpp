#include "world4/play/PlayComponents.h"

#include "world4/play/GameConfigW4.h"

namespace zefo {

void RegisterPlayComponents(engine::ComponentRegistry& registry) {
    registry.Register<GameConfigW4>("GameConfigW4");
}

}  // namespace zefo
