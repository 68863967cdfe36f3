#include "framework/LayerOrderList.h"

namespace zefo {

std::shared_ptr<LayerOrderListItem> LayerOrderList::Add(LayerOrderConsumer& consumer) {
    auto item = std::make_shared<LayerOrderListItem>(consumer);
    _items.push_back(item);
    item->SetOrder(Count() - 1);
    return item;
}

void LayerOrderList::Remove(const std::shared_ptr<LayerOrderListItem>& item) {
    // The order names the index; an item already taken out must not take another one along.
    const int index = IndexOf(item.get());
    if (index < 0) {
        return;
    }
    _items.erase(_items.begin() + index);
    UpdateOrderFromPosition(index);
}

void LayerOrderList::MoveToTop(const std::shared_ptr<LayerOrderListItem>& item) {
    const int index = IndexOf(item.get());
    if (index < 0 || index == Count() - 1) {
        return;
    }
    std::shared_ptr<LayerOrderListItem> moved = _items[static_cast<std::size_t>(index)];
    _items.erase(_items.begin() + index);
    _items.push_back(std::move(moved));
    UpdateOrderFromPosition(index);
}

void LayerOrderList::MoveToTop(const LayerOrderConsumer& consumer) {
    for (const auto& item : _items) {
        if (item->Consumer() == &consumer) {
            // A copy: moving reorders the vector the reference points into.
            const std::shared_ptr<LayerOrderListItem> found = item;
            MoveToTop(found);
            return;
        }
    }
}

void LayerOrderList::UpdateOrderFromPosition(int index) {
    // Count is read on every step: a consumer may leave the list while it is told.
    for (int i = index < 0 ? 0 : index; i < Count(); ++i) {
        const std::shared_ptr<LayerOrderListItem> item = _items[static_cast<std::size_t>(i)];
        item->SetOrder(i);
    }
}

int LayerOrderList::IndexOf(const LayerOrderListItem* item) const {
    if (item == nullptr) {
        return -1;
    }
    // Fast path: the invariant says the order is the index.
    const int order = item->Order();
    if (order >= 0 && order < Count() && _items[static_cast<std::size_t>(order)].get() == item) {
        return order;
    }
    for (int i = 0; i < Count(); ++i) {
        if (_items[static_cast<std::size_t>(i)].get() == item) {
            return i;
        }
    }
    return -1;
}

}  // namespace zefo
