#pragma once

namespace zefo {

// Told the sorting order it now has in its layer's list.
class LayerOrderListener {
public:
    virtual ~LayerOrderListener() = default;

    virtual void OnOrderUpdated(int order) = 0;

protected:
    LayerOrderListener() = default;
    LayerOrderListener(const LayerOrderListener&) = default;
    LayerOrderListener& operator=(const LayerOrderListener&) = default;
};

}  // namespace zefo
