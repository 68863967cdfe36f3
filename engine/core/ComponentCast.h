#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A checked cast of components to class T that remembers, for each concrete class met, whether
// it is a T and where its T part lies: the searches of a scene ask this of every component they
// pass (a built task holds tens of thousands), so a question costs a probe of a small table, and
// only the first component of a class pays for the real cast. Components use no virtual bases,
// so a class's T part is always at the same offset from its Component part.
template <class T>
class ComponentCast final {
public:
    static T* From(Component* component) {
        if (component == nullptr) {
            return nullptr;
        }
        const std::type_info* type = &typeid(*component);
        // One per thread, so a reader on another thread needs no lock.
        thread_local Table table;
        const Entry& entry = table.Find(type, component);
        if (!entry.match) {
            return nullptr;
        }
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + entry.offset);
    }

private:
    struct Entry {
        const std::type_info* type = nullptr;
        bool match = false;
        std::ptrdiff_t offset = 0;
    };

    // Open addressing by the address of the class's type information; it grows at half full.
    class Table {
    public:
        const Entry& Find(const std::type_info* type, Component* sample) {
            if (_slots.empty()) {
                _slots.resize(64);
            }
            for (std::size_t i = Slot(type);; i = (i + 1) & (_slots.size() - 1)) {
                Entry& slot = _slots[i];
                if (slot.type == type) {
                    return slot;
                }
                if (slot.type == nullptr) {
                    T* cast = dynamic_cast<T*>(sample);
                    slot.type = type;
                    slot.match = cast != nullptr;
                    slot.offset = cast != nullptr ? reinterpret_cast<char*>(cast) -
                                                        reinterpret_cast<char*>(sample)
                                                  : 0;
                    if (++_used * 2 > _slots.size()) {
                        Grow();
                        return Find(type, sample);
                    }
                    return slot;
                }
            }
        }

    private:
        std::size_t Slot(const std::type_info* type) const {
            const auto bits = reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull;
            return static_cast<std::size_t>(bits >> 32) & (_slots.size() - 1);
        }
        void Grow() {
            std::vector<Entry> old(_slots.size() * 2);
            old.swap(_slots);
            for (const Entry& entry : old) {
                if (entry.type != nullptr) {
                    std::size_t i = Slot(entry.type);
                    while (_slots[i].type != nullptr) {
                        i = (i + 1) & (_slots.size() - 1);
                    }
                    _slots[i] = entry;
                }
            }
        }

        std::vector<Entry> _slots;
        std::size_t _used = 0;
    };
};

}  // namespace engine
