/*
 * Checks that a sprite made from SVG text leaves its pixels in the process-wide cache folder, and
 * that what is read back is the same picture. Each test rasterises through Sprite::FromSvg or
 * Picture and then asks the cache directly with Find for the same text and size. The fixture
 * points the one shared cache at a folder below a temporary one and restores the earlier setting
 * afterwards, so the tests share the object but not its files.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/SvgRasterCache.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

constexpr const char* SQUARE =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">)"
    R"(<rect x="0" y="0" width="4" height="4" fill="#ff0000"/></svg>)";

// The sizes are compared first because b is then read over the length of a's data. Whole rows of
// Pitch() bytes are compared, so any padding at their ends counts too.
bool SamePixels(const Bitmap& a, const Bitmap& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Data(), a.Data() + a.Pitch() * a.Height(), b.Data());
}

// The process-wide cache pointed at a fresh folder for one test.
class SvgRasterCacheTest : public ::testing::Test {
protected:
    SvgRasterCacheTest() : _previous(SvgRasterCache::Get().Folder()) {
        SvgRasterCache::Get().SetFolder(folder.Path() / "sprites");
    }
    // The body runs before the members are destroyed, so the cache no longer points into the
    // temporary folder when that object goes.
    ~SvgRasterCacheTest() override { SvgRasterCache::Get().SetFolder(_previous); }

    testing::TemporaryFolder folder;

private:
    std::filesystem::path _previous;
};

TEST_F(SvgRasterCacheTest, ARasterisedSpriteIsKeptAndReadBackTheSame) {
    SvgRasterCache& cache = SvgRasterCache::Get();
    const auto sprite = Sprite::FromSvg("square", "T", SQUARE, {});
    ASSERT_NE(sprite, nullptr);
    const BitmapPtr sized = sprite->Picture(16, 8);
    ASSERT_NE(sized, nullptr);

    // A size of 0 by 0 asks for the natural size.
    const BitmapPtr keptNatural = cache.Find(SQUARE, 0, 0);
    const BitmapPtr keptSized = cache.Find(SQUARE, 16, 8);
    ASSERT_NE(keptNatural, nullptr) << "the natural size is kept at load";
    ASSERT_NE(keptSized, nullptr) << "a drawn size is kept";
    EXPECT_TRUE(SamePixels(*keptNatural, *sprite->Picture(0, 0)));
    EXPECT_TRUE(SamePixels(*keptSized, *sized));
    // The red square fills the left half of the 8 by 4 drawing, so at 16 by 8 it covers the first
    // eight columns, corner pixel included.
    EXPECT_EQ(keptSized->GetPixel(0, 0).r, 255);

    // Other text or another size is another picture.
    EXPECT_EQ(cache.Find(std::string(SQUARE) + " ", 0, 0), nullptr);
    EXPECT_EQ(cache.Find(SQUARE, 16, 9), nullptr);
    // Written whole by a rename: no temporary is left beside it.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "sprites")) {
        EXPECT_EQ(entry.path().extension(), ".rgba") << entry.path();
        ++files;
    }
    // One file for the natural size and one for 16 by 8; the two lookups that missed added none.
    EXPECT_EQ(files, 2);
}

TEST_F(SvgRasterCacheTest, ABrokenFileIsAMissAndIsWrittenAnew) {
    SvgRasterCache& cache = SvgRasterCache::Get();
    const auto sprite = Sprite::FromSvg("square", "T", SQUARE, {});
    ASSERT_NE(sprite, nullptr);
    const Bitmap natural = *sprite->Picture(0, 0);
    const std::filesystem::path file = cache.FileFor(SQUARE, 0, 0);
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto whole = std::filesystem::file_size(file);

    struct Case {
        const char* what;
        std::uintmax_t keep;  // bytes left of the file
        bool garble;          // its first byte changed
    };
    // Each round damages a whole file again, because loading the sprite at the end of the round
    // before wrote it anew.
    for (const Case c : {Case{"cut in the pixels", whole - 3, false},
                         Case{"cut in the header", 5, false}, Case{"empty", 0, false},
                         Case{"another format", whole, true}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::resize_file(file, c.keep);
        // Opening for both reading and writing keeps the content, so only the first byte changes
        // and the length stays right.
        if (c.garble) {
            std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).put('X');
        }
        EXPECT_EQ(cache.Find(SQUARE, 0, 0), nullptr);
        const auto again = Sprite::FromSvg("square", "T", SQUARE, {});
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(SamePixels(*again->Picture(0, 0), natural));
        EXPECT_EQ(std::filesystem::file_size(file), whole) << "written anew";
    }
}

TEST_F(SvgRasterCacheTest, WithoutAFolderNothingIsKept) {
    SvgRasterCache::Get().SetFolder({});
    ASSERT_NE(Sprite::FromSvg("square", "T", SQUARE, {}), nullptr);
    EXPECT_EQ(SvgRasterCache::Get().Find(SQUARE, 0, 0), nullptr);
    // The fixture named this folder in SetFolder, but naming it alone must not create it.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "sprites"));
}

}  // namespace
}  // namespace engine
