/*
 * Supplies small components for the engine core tests and the registration that lets a
 * ComponentRegistry find them by name. Sprite and Mover pass their data fields to a FieldBinder
 * under the names the data uses. Mover, SceneHandler and Survivor act in Awake instead, leaving
 * behind something a test can check afterwards. A registry has to go through
 * RegisterTestComponents before it can look these types up.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldBinder.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Runtime.h"
#include "engine/core/SpriteRef.h"
#include "engine/core/Vector3.h"

namespace engine::testing {

// ZEFO_SOURCE_DIR has to be defined by the build, or this header does not compile.
inline std::filesystem::path DataRoot() {
    return std::filesystem::path(ZEFO_SOURCE_DIR) / "tests/data/engine/core";
}

class Sprite : public Component {
public:
    SpriteRef sprite;
    Color tint = Color::White();
    int order = 0;
    ObjectRef<GameObject> owner;

    void Bind(FieldBinder& binder) override {
        binder.Field("sprite", sprite);
        binder.Field("tint", tint);
        binder.Field("order", order);
        binder.Field("owner", owner);
    }
};

enum class Mode { Slow, Fast };

class Mover : public Component {
public:
    float speed = 1.0f;
    int steps = 0;
    bool loop = false;
    std::string label;
    Vector3 target{0, 0, 9};
    std::vector<std::string> names;
    Mode mode = Mode::Slow;
    ObjectRef<GameObject> body;
    ObjectRef<Sprite> armSprite;
    std::vector<ObjectRef<Sprite>> sprites;
    // Not passed to the binder in Bind, so bound data never sets it; only Awake does.
    bool bodySeenInAwake = false;

    void Bind(FieldBinder& binder) override {
        binder.Field("speed", speed);
        binder.Field("steps", steps);
        binder.Field("loop", loop);
        binder.Field("label", label);
        binder.Field("target", target);
        binder.Field("names", names);
        // A new Mode value needs its own pair here before data can name it.
        binder.Enum("mode", mode, {{"Slow", Mode::Slow}, {"Fast", Mode::Fast}});
        binder.Field("body", body);
        binder.Field("armSprite", armSprite);
        binder.Field("sprites", sprites);
    }
    // Samples the reference at wake time, which tells a test whether body was already set by then.
    void Awake() override { bodySeenInAwake = static_cast<bool>(body); }
};

// Stands for a scene's services: notes how many objects existed when it woke.
class SceneHandler : public Component {
public:
    // Shared by every SceneHandler and kept between tests in one process. A count cannot be
    // negative, so -1 means that no handler has woken yet.
    static inline int objectsAtAwake = -1;
    void Awake() override {
        objectsAtAwake = static_cast<int>(runtime().activeScene().rootCount());
    }
};

class Survivor : public Component {
public:
    void Awake() override { runtime().DontDestroyOnLoad(gameObject()); }
};

inline void RegisterTestComponents(ComponentRegistry& registry) {
    registry.Register<Sprite>("Sprite");
    registry.Register<Mover>("Mover");
    registry.Register<SceneHandler>("SceneHandler");
    registry.Register<Survivor>("Survivor");
}

}  // namespace engine::testing
