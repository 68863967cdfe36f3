#pragma once

#include <string>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextRenderer.h"
#include "framework/GameObjectHandler.h"
#include "framework/SpriteHandler.h"

namespace engine {
class Animator;
}  // namespace engine

namespace zefo {

class GraphicButtonWithTextHandler;

// One unit button of the tasks menu: a hat with the unit's label character on it. A tap on
// its graphic button raises the template's event ("Unit-click") with the unit name. Template
// fields: "backgroundHat" (the hat's sprite node), "labelTextMesh" (the label's text),
// "doneTextMesh" (optional: a star for each of the unit's tasks, filled for one done).
class TasksSetHandler final : public GameObjectHandler {
public:
    static constexpr const char* OBJECT_NAME = "Unit";
    // The float parameter of the animator that picks the idle clip.
    static constexpr const char* IDLE_PARAMETER = "idle";

    using GameObjectHandler::Initialize;

    // The object is named "Unit".
    void Start() override;
    void Bind(engine::FieldBinder& binder) override;

    // Goes under parent (keeping its local position), shows the hat picture and the last
    // character of unitName in textColor, makes unitName the button's command and starts the
    // idle animation that goes with the hat.
    void Initialize(GameObjectHandler* parent, engine::SpritePtr background,
                    const std::string& unitName, engine::Color textColor, int spriteIndex);
    // Shows `total` stars, the first `done` of them filled.
    void SetDoneCount(int done, int total);
    // "★★☆" for 2 of 3; counts outside 0..total are clamped.
    static std::string StarsOf(int done, int total);
    // Sets the animator's "idle" to a number drawn from IdleRange(spriteIndex).
    void SetIdleBlendTreeAnimation(int spriteIndex);

    // The idle values a hat picture goes with: 0-1 for hats 0 and 6, 2-3 for hats 1 to 3,
    // 4-5 for hats 4 and 5, and just 0 beyond 6.
    static std::pair<int, int> IdleRange(int spriteIndex);
    // The last character (not byte) of a UTF-8 name; "" for an empty one.
    static std::string LabelOf(const std::string& unitName);

    SpriteHandler* BackgroundHat() const { return _backgroundHat.Get(); }
    engine::TextRenderer* LabelTextMesh() const { return _labelTextMesh.Get(); }
    engine::TextRenderer* DoneTextMesh() const { return _doneTextMesh.Get(); }
    GraphicButtonWithTextHandler* Button() const { return _button.Get(); }
    engine::Animator* GetAnimator() const { return _animator.Get(); }

private:
    engine::ObjectRef<SpriteHandler> _backgroundHat;
    engine::ObjectRef<engine::TextRenderer> _labelTextMesh;
    engine::ObjectRef<engine::TextRenderer> _doneTextMesh;
    engine::ObjectRef<GraphicButtonWithTextHandler> _button;
    engine::ObjectRef<engine::Animator> _animator;
};

}  // namespace zefo
