#pragma once

#include "framework/LayerOrderListener.h"

namespace zefo {

// A listener that can be registered in a layer's order list (LayerOrderManager).
class LayerOrderConsumer : public LayerOrderListener {};

}  // namespace zefo
