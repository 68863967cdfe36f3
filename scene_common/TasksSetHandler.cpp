/*
 * Fills in one unit button and keeps its stars and idle animation up to date. Bind supplies the
 * hat and text references; Initialize then sets the parent, picture, label and command, and looks
 * up the button and animator. The hat, texts and animator may be absent, and their steps are then
 * skipped.
 */
#include "scene_common/TasksSetHandler.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "scene_common/GraphicButtonWithTextHandler.h"
#include "scene_common/MenuRandom.h"

namespace zefo {

void TasksSetHandler::Start() {
    GameObjectHandler::Start();
    gameObject()->SetName(OBJECT_NAME);
}

void TasksSetHandler::Bind(engine::FieldBinder& binder) {
    GameObjectHandler::Bind(binder);
    binder.Field("backgroundHat", _backgroundHat);
    binder.Field("labelTextMesh", _labelTextMesh);
    binder.Field("doneTextMesh", _doneTextMesh);
}

void TasksSetHandler::SetDoneCount(int done, int total) {
    if (engine::TextRenderer* text = _doneTextMesh.Get()) {
        text->SetText(StarsOf(done, total));
    }
}

std::string TasksSetHandler::StarsOf(int done, int total) {
    // The total is settled first because clamp needs a range whose upper end isn't below 0. With 5
    // of 3 all three stars are filled; a total of -1 gives "".
    total = std::max(total, 0);
    done = std::clamp(done, 0, total);
    std::string stars;
    for (int k = 0; k < total; ++k) {
        stars += k < done ? "\u2605" : "\u2606";
    }
    return stars;
}

void TasksSetHandler::Initialize(GameObjectHandler* parent, engine::SpritePtr background,
                                 const std::string& unitName, engine::Color textColor,
                                 int spriteIndex) {
    SetParent(parent, true);
    if (SpriteHandler* hat = _backgroundHat.Get()) {
        hat->SetSprite(std::move(background), false);
    }
    if (engine::TextRenderer* label = _labelTextMesh.Get()) {
        label->SetColor(textColor);
        label->SetText(LabelOf(unitName));
    }
    _button = GetGameObjectOrThrow<GraphicButtonWithTextHandler>();
    _button->SetEventCommand(unitName);
    // Must come before SetIdleBlendTreeAnimation, which does nothing while this reference is
    // empty.
    _animator = gameObject()->GetComponentInChildren<engine::Animator>();
    SetIdleBlendTreeAnimation(spriteIndex);
}

void TasksSetHandler::SetIdleBlendTreeAnimation(int spriteIndex) {
    if (engine::Animator* animator = _animator.Get()) {
        const auto [low, high] = IdleRange(spriteIndex);
        animator->SetFloat(IDLE_PARAMETER, static_cast<float>(MenuRandom::Range(low, high)));
    }
}

std::pair<int, int> TasksSetHandler::IdleRange(int spriteIndex) {
    if (spriteIndex == 0 || spriteIndex == 6) {
        return {0, 1};
    }
    if (spriteIndex >= 1 && spriteIndex <= 3) {
        return {2, 3};
    }
    if (spriteIndex == 4 || spriteIndex == 5) {
        return {4, 5};
    }
    // Negative indexes end here too, like those above 6.
    return {0, 0};
}

std::string TasksSetHandler::LabelOf(const std::string& unitName) {
    std::size_t begin = unitName.size();
    while (begin > 0) {
        --begin;
        // UTF-8 continuation bytes have the top bits 10, so the walk back stops at the first byte
        // without them. For "é" (C3 A9), A9 is passed over and C3 starts the label; "unitA" stops
        // at once and gives "A".
        if ((static_cast<unsigned char>(unitName[begin]) & 0xC0U) != 0x80U) {
            break;
        }
    }
    return unitName.substr(begin);
}

}  // namespace zefo
