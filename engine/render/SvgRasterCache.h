#pragma once

#include <filesystem>
#include <mutex>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace engine {

// Rasterised SVG pictures kept on disk between runs, so a start does not rasterise every
// sprite again: one file per picture, named by a hash of the SVG text with its length and the
// size asked for, written to a temporary name and renamed into place. A file that is missing,
// cut short or broken is a miss and is written anew. An empty folder turns it off.
class SvgRasterCache final {
public:
    // The process-wide cache, in DefaultFolder().
    static SvgRasterCache& Get();
    // $XDG_CACHE_HOME/zefo/sprites, else ~/.cache/zefo/sprites; empty without either.
    static std::filesystem::path DefaultFolder();

    explicit SvgRasterCache(std::filesystem::path folder);

    std::filesystem::path Folder() const;
    void SetFolder(std::filesystem::path folder);

    // The picture rasterised from svg at width x height (0 x 0: its own size), or null.
    BitmapPtr Find(std::string_view svg, int width, int height) const;
    // Keeps it; a failure to write only means a later miss.
    void Store(std::string_view svg, int width, int height, const Bitmap& picture) const;

    // The file that holds that picture.
    std::filesystem::path FileFor(std::string_view svg, int width, int height) const;

private:
    mutable std::mutex _mutex;
    std::filesystem::path _folder;
};

}  // namespace engine
