#pragma once

namespace zefo {

// What the editor adds to a template drawing: showing that it is the selected one.
class DrawningExtensionW4Admin {
public:
    virtual ~DrawningExtensionW4Admin() = default;
    virtual void Select(bool select) = 0;

protected:
    DrawningExtensionW4Admin() = default;
    DrawningExtensionW4Admin(const DrawningExtensionW4Admin&) = default;
    DrawningExtensionW4Admin& operator=(const DrawningExtensionW4Admin&) = default;
};

}  // namespace zefo
