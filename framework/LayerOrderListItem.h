#pragma once

#include "engine/core/Object.h"
#include "engine/core/ObjectRef.h"
#include "framework/LayerOrderConsumer.h"

namespace zefo {

// One registered consumer and the order it holds in its list.
class LayerOrderListItem final {
public:
    // The order starts at 0 and nobody is told.
    explicit LayerOrderListItem(LayerOrderConsumer& consumer);

    LayerOrderConsumer* Consumer() const { return _consumer; }
    int Order() const { return _order; }
    // Stores the order and tells the consumer. A consumer that is an engine object is not told
    // once it is destroyed.
    void SetOrder(int order);

private:
    LayerOrderConsumer* _consumer;
    bool _tracked;
    engine::ObjectRef<engine::Object> _object;
    int _order = 0;
};

}  // namespace zefo
