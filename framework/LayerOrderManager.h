#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/LayerOrderConsumer.h"
#include "framework/LayerOrderConsumerHandle.h"
#include "framework/LayerOrderList.h"

namespace zefo {

// The order lists by layer name. One lives in GameEngine for the whole process.
class LayerOrderManager final {
public:
    // Appends consumer to the list of layerName (made when new); it is told its order at once.
    LayerOrderConsumerHandle RegisterLayerOrderConsumer(const std::string& layerName,
                                                        LayerOrderConsumer& consumer);
    // The list of layerName, or null when nobody registered under it yet.
    const LayerOrderList* Find(const std::string& layerName) const;

private:
    std::map<std::string, std::shared_ptr<LayerOrderList>, std::less<>> _layerNameToOrderListDict;
};

}  // namespace zefo
