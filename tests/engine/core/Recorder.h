/*
 * Supplies a component whose hooks all go through Note, so several instances sharing one vector
 * give a single ordered trace. The test owns the vector, which must outlive the component because
 * teardown hooks still write to it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::testing {

// Pushes "<label>.<hook>" into a shared list for every lifecycle call, to check their order.
class Recorder : public Component {
public:
    // Leaves the list null, so the hooks record nothing.
    Recorder() = default;
    Recorder(std::vector<std::string>* log, std::string label)
        : _log(log), _label(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& what) {
        if (_log != nullptr) {
            _log->push_back(_label + "." + what);
        }
    }

    std::vector<std::string>* _log = nullptr;
    std::string _label;
};

}  // namespace engine::testing
