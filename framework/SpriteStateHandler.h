#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "framework/ContextStateToSprite.h"
#include "framework/SpriteHandler.h"
#include "framework/StateHandler.h"

namespace zefo {

// Changes the picture of its object's sprite node when a state becomes current: the sprite of
// the record for that context and state, which also renames the object. A context without a
// record for the state leaves the picture as it is, so a context that must return to its look
// needs a record for State::DEFAULT.
//
// Template field "contextStateToSpriteList": a list of
//     {"name": "label", "context": "radio_button", "state": "checked",
//      "sprite": {"texture": "Buttons/Radio", "name": "on"}}
// ("name" optional, "sprite" null or left out shows nothing); a later record replaces an
// earlier one with the same context and state.
class SpriteStateHandler : public StateHandler {
public:
    // Fetches or adds the object's SpriteHandler.
    void CheckAndAddComponents() override;

    void SetContextStateToSpriteList(std::vector<ContextStateToSprite> list);
    const std::vector<ContextStateToSprite>& ContextStateToSpriteList() const {
        return _contextStateToSpriteList;
    }

    void Bind(engine::FieldBinder& binder) override;

protected:
    void OnChangedState(const std::string& context, const std::string& previousState,
                        const std::string& acquiredState) override;

private:
    // Context -> (state -> sprite), built from the list on first use.
    const std::map<std::string, std::map<std::string, engine::SpriteRef>>& Looks();

    std::vector<ContextStateToSprite> _contextStateToSpriteList;
    std::map<std::string, std::map<std::string, engine::SpriteRef>> _contextToStateToSpriteDictDict;
    bool _looksBuilt = false;
    engine::ObjectRef<SpriteHandler> _spriteHandler;
};

}  // namespace zefo
