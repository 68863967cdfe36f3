#pragma once

namespace zefo {

// What a node's Hide and Show reach on the node's object and its active descendants: the
// handlers that draw something (the sprite node implements it).
class Hideable {
public:
    virtual ~Hideable() = default;

    virtual void Hide() = 0;
    virtual void Show() = 0;

protected:
    Hideable() = default;
    Hideable(const Hideable&) = default;
    Hideable& operator=(const Hideable&) = default;
};

}  // namespace zefo
