#pragma once

#include <memory>
#include <vector>

#include "framework/LayerOrderConsumer.h"
#include "framework/LayerOrderListItem.h"

namespace zefo {

// The consumers of one layer, back to front: every item's order is its index, so the last one
// is drawn in front.
class LayerOrderList final {
public:
    // Appends an item for consumer and gives it the top order (consumer is told).
    std::shared_ptr<LayerOrderListItem> Add(LayerOrderConsumer& consumer);
    // Takes item out; the items above it move down by one (each is told). An item that is no
    // longer in the list is left alone.
    void Remove(const std::shared_ptr<LayerOrderListItem>& item);
    // Puts item on top; the items above it move down by one. Nothing, and nobody told, when it
    // is already on top or not in the list.
    void MoveToTop(const std::shared_ptr<LayerOrderListItem>& item);
    // The first item of consumer to the top; nothing when it has none.
    void MoveToTop(const LayerOrderConsumer& consumer);
    // Gives every item from index up its index as order (each is told).
    void UpdateOrderFromPosition(int index);

    int Count() const { return static_cast<int>(_items.size()); }
    const std::vector<std::shared_ptr<LayerOrderListItem>>& Items() const { return _items; }

private:
    // The index of item, or -1.
    int IndexOf(const LayerOrderListItem* item) const;

    std::vector<std::shared_ptr<LayerOrderListItem>> _items;
};

}  // namespace zefo
