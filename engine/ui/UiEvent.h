#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A widget callback (onClick, onValueChanged, onEndEdit): listeners called in the order they
// were added. A listener may add or remove listeners while it runs; the change applies from
// the next Invoke. An exception from a listener ends the Invoke and reaches its caller.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        const int id = _nextId++;
        _listeners.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(_listeners, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    std::size_t listenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) const {
        // A copy, so that listeners changing the list do not disturb this call.
        const std::vector<Entry> listeners = _listeners;
        for (const Entry& entry : listeners) {
            entry.listener(args...);
        }
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> _listeners;
    int _nextId = 1;
};

}  // namespace engine
