#pragma once

namespace zefo::DictionaryExtension {

// The value of key in a typed map, or the mapped type's zero (null for pointers) when absent.
template <class Map>
typename Map::mapped_type GetOrNull(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    if (found == map.end()) {
        return typename Map::mapped_type{};
    }
    return found->second;
}

}  // namespace zefo::DictionaryExtension
