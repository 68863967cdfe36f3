/*
 * Checks how sprites are found, read and drawn from a folder on disk. SetUp fills a temporary
 * folder with SVG and PNG pictures and JSON sidecars, some of them broken on purpose, and the
 * tests open a SpriteStore on it. They look at name order, caching, reading ahead, fallback
 * values, refused paths and the size of the pictures handed out. The test with many pictures also
 * redirects the shared SvgRasterCache and puts its folder back afterwards.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/SpriteStore.h"
#include "engine/render/SvgRasterCache.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

class SpriteStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Written out of order on purpose, so that the sorted result cannot come from the order of
        // creation.
        for (const char* name : {"Walk_10", "Walk_2", "Walk_1"}) {
            folder.Put(std::string("Robot/Walk/") + name + ".svg",
                       test::SolidSvg(50, 100, "#ff0000"));
        }
        // One sidecar holds usable values, the next holds a negative scale and a pivot that is not
        // a pair of numbers, to exercise the fallback.
        folder.Put("Robot/Walk/Walk_2.json", R"({"pixels-per-unit": 50, "pivot": [0.5, 0]})");
        folder.Put("Robot/Walk/Walk_10.json", R"({"pixels-per-unit": -3, "pivot": "low"})");
        folder.Put("Robot/Walk/notes.txt", "not a sprite");
        // An SVG and a PNG of one name: the SVG is the sprite.
        folder.Put("Icons/play.svg", test::SolidSvg(20, 20, "#00ff00"));
        std::string error;
        // Blue where the SVG of the same name is green, and 8 pixels wide where that is 20.
        ASSERT_TRUE(
            Bitmap(8, 8, {0, 0, 255, 255}).SavePng(folder.Path() / "Icons/play.png", error));
        ASSERT_TRUE(
            Bitmap(8, 4, {0, 0, 255, 255}).SavePng(folder.Path() / "Icons/stop.png", error));
        folder.Put("Icons/broken.svg", "this is not svg");
        folder.Put("Icons/stop.json", "{ not json");
    }

    testing::TemporaryFolder folder;
};

TEST_F(SpriteStoreTest, LoadsEverySpriteOfAFolderInNaturalNameOrder) {
    SpriteStore store(folder.Path());
    const std::vector<SpritePtr>& walk = store.LoadTexture("Robot/Walk");
    // The folder also holds sidecars and a text file; only the three pictures count as sprites.
    ASSERT_EQ(walk.size(), 3u);
    EXPECT_EQ(walk[0]->Name(), "Walk_1");
    EXPECT_EQ(walk[1]->Name(), "Walk_2");
    // Plain text order would put Walk_10 before Walk_2, as '1' sorts before '2'.
    EXPECT_EQ(walk[2]->Name(), "Walk_10");
    EXPECT_EQ(walk[1]->Reference(), "Robot/Walk/Walk_2");
    EXPECT_TRUE(walk[0]->IsVector());
    // Cached: the same objects the second time.
    EXPECT_EQ(store.LoadTexture("Robot/Walk")[0], walk[0]);
    EXPECT_EQ(store.FindByReference("Robot/Walk/Walk_2"), walk[1]);
    EXPECT_EQ(store.Find("Robot/Walk", "Walk_3"), nullptr);
}

// A texture this big is read on several threads: each sprite must still get its own file's
// picture and settings, broken files left out, in name order.
TEST_F(SpriteStoreTest, AManyPictureTextureLoadsEachSpriteFromItsOwnFile) {
    constexpr int COUNT = 40;
    for (int i = 1; i <= COUNT; ++i) {
        const std::string name = "Frames/Frame_" + std::to_string(i);
        folder.Put(name + ".svg", test::SolidSvg(i, 2 * i, i % 2 == 0 ? "#00ff00" : "#0000ff"));
        if (i % 5 == 0) {
            // The scale equals the picture's width, so these sprites come out exactly one unit
            // wide: frame 35 is 35 pixels at 35 per unit. The others use 100, so frame 8 is 0.08
            // wide. A sidecar given to the wrong frame shows up at once.
            folder.Put(name + ".json", R"({"pixels-per-unit": )" + std::to_string(i) + "}");
        }
    }
    folder.Put("Frames/Frame_broken.svg", "this is not svg");
    // Rasterised pictures are kept in a folder of this test's own.
    struct KeptIn {
        // The raster cache is shared by the whole process, so the old folder is remembered before
        // the new one is set. The destructor puts it back even when a failed assertion leaves the
        // test early.
        explicit KeptIn(std::filesystem::path path) : previous(SvgRasterCache::Get().Folder()) {
            SvgRasterCache::Get().SetFolder(std::move(path));
        }
        ~KeptIn() { SvgRasterCache::Get().SetFolder(previous); }
        std::filesystem::path previous;
    } kept(folder.Path() / "cache");

    // Twice: the second time the pictures come from the kept files, except the one changed.
    // Read when asked for, or ahead on a thread of its own: the same sprites either way.
    for (const bool changed : {false, true}) {
        for (const bool ahead : {false, true}) {
            SCOPED_TRACE(changed ? "one file changed" : "first load");
            SCOPED_TRACE(ahead ? "read ahead" : "read when asked");
            // The file is changed once, on the first pass of the second round; the pass that reads
            // ahead then sees the same changed file.
            if (changed && !ahead) {
                // Width, height and colour all differ from the 7 by 14 blue picture it replaces,
                // so a stale kept picture cannot pass.
                folder.Put("Frames/Frame_7.svg", test::SolidSvg(9, 3, "#ff0000"));
            }
            // A new store for each pass, so that nothing is answered from the sprites of the
            // previous one.
            SpriteStore store(folder.Path());
            if (ahead) {
                store.Prefetch("Frames");
            }
            const std::vector<SpritePtr>& frames = store.LoadTexture("Frames");
            // The broken file must leave no gap: frame i is looked up at index i - 1 below.
            ASSERT_EQ(frames.size(), static_cast<std::size_t>(COUNT));
            for (int i = 1; i <= COUNT; ++i) {
                SCOPED_TRACE(i);
                const SpritePtr& frame = frames[static_cast<std::size_t>(i - 1)];
                const bool redrawn = changed && i == 7;
                EXPECT_EQ(frame->Name(), "Frame_" + std::to_string(i));
                EXPECT_EQ(frame->PixelWidth(), redrawn ? 9 : i);
                EXPECT_EQ(frame->PixelHeight(), redrawn ? 3 : 2 * i);
                EXPECT_FLOAT_EQ(
                    frame->Size().x,
                    i % 5 == 0 ? 1.0f : static_cast<float>(frame->PixelWidth()) / 100.0f);
                const Color32 expected = redrawn      ? Color32{255, 0, 0, 255}
                                         : i % 2 == 0 ? Color32{0, 255, 0, 255}
                                                      : Color32{0, 0, 255, 255};
                EXPECT_EQ(frame->Picture(0, 0)->GetPixel(0, 0), expected);
            }
        }
    }
}

// Reading ahead must stay silent: a refused path is reported only when it is really asked for.
TEST_F(SpriteStoreTest, AReadAheadReportsWhenAskedForAndAClearDropsIt) {
    LogCapture log;
    SpriteStore store(folder.Path());
    store.Prefetch("../outside");
    store.Prefetch("Icons");
    store.Prefetch("Icons");  // once is enough
    EXPECT_EQ(log.Count(LogLevel::Warning, "outside"), 0u) << "nothing is said on the side";
    EXPECT_TRUE(store.LoadTexture("../outside").empty());
    // One warning in total, although the path was both prefetched and loaded.
    EXPECT_EQ(log.Count(LogLevel::Warning, "outside"), 1u);

    // Emptied while still reading: what is asked for afterwards is read anew.
    store.Clear();
    // Added only after the clear, so it is found only if the folder is listed again and the
    // earlier reading is not used.
    folder.Put("Icons/pause.svg", test::SolidSvg(6, 6, "#000000"));
    ASSERT_NE(store.Find("Icons", "pause"), nullptr);
    EXPECT_EQ(store.Find("Icons", "pause")->PixelWidth(), 6);
}

TEST_F(SpriteStoreTest, SidecarSetsUnitsAndPivotAndABrokenOneFallsBackToDefaults) {
    SpriteStore store(folder.Path());
    const SpritePtr defaults = store.Find("Robot/Walk", "Walk_1");
    const SpritePtr custom = store.Find("Robot/Walk", "Walk_2");
    const SpritePtr broken = store.Find("Robot/Walk", "Walk_10");
    ASSERT_TRUE(defaults && custom && broken);
    // A picture of 50 by 100 pixels at the default 100 per unit is 0.5 by 1 units. With the
    // sidecar's 50 per unit it becomes 1 by 2.
    EXPECT_FLOAT_EQ(defaults->Size().x, 0.5f);
    EXPECT_FLOAT_EQ(defaults->Size().y, 1.0f);
    EXPECT_EQ(defaults->Pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(custom->Size().x, 1.0f);
    EXPECT_FLOAT_EQ(custom->Size().y, 2.0f);
    EXPECT_EQ(custom->Pivot(), (Vector2{0.5f, 0.0f}));
    // Both bad values are replaced, the scale by 100 and the pivot by the centre. A sidecar that
    // is not JSON at all gives the same scale, and its sprite is still loaded.
    EXPECT_FLOAT_EQ(broken->PixelsPerUnit(), 100.0f);
    EXPECT_EQ(broken->Pivot(), (Vector2{0.5f, 0.5f}));
    const SpritePtr stop = store.Find("Icons", "stop");
    ASSERT_TRUE(stop);
    EXPECT_FLOAT_EQ(stop->PixelsPerUnit(), 100.0f);
}

TEST_F(SpriteStoreTest, PrefersSvgLeavesOutUndrawableFilesAndRefusesPathsOutside) {
    SpriteStore store(folder.Path());
    const std::vector<SpritePtr>& icons = store.LoadTexture("Icons");
    // Two names remain: play exists as SVG and PNG but counts once, and the broken SVG is left
    // out.
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0]->Name(), "play");
    EXPECT_TRUE(icons[0]->IsVector());
    EXPECT_EQ(icons[1]->Name(), "stop");
    EXPECT_FALSE(icons[1]->IsVector());
    // Among these are an absolute path, one that starts by climbing out, one that climbs out only
    // after entering a folder, and one with a backslash. The answer is an empty list, not an
    // exception.
    for (const char* path : {"Missing", "", "/etc", "../Icons", "Robot/../../x", "Robot\\Walk"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(store.LoadTexture(path).empty());
    }
    EXPECT_EQ(store.FindByReference("no-slash"), nullptr);
}

TEST_F(SpriteStoreTest, VectorSpritesAreDrawnAtTheAskedSize) {
    SpriteStore store(folder.Path());
    const SpritePtr sprite = store.Find("Robot/Walk", "Walk_1");
    ASSERT_TRUE(sprite);
    const BitmapPtr big = sprite->Picture(200, 400);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->Width(), 200);
    EXPECT_EQ(big->Height(), 400);
    EXPECT_PIXEL(*big, 199, 399, (Color32{255, 0, 0, 255}), 0);
    // The same object again, so a picture is kept for the size it was asked in; asking for the
    // SVG's own size gives the natural picture itself.
    EXPECT_EQ(sprite->Picture(200, 400), big);
    EXPECT_EQ(sprite->Picture(50, 100), sprite->NaturalPicture());
    // A size a pixel off the SVG's proportions is padded to fit; a bitmap sprite is resampled.
    const BitmapPtr off = sprite->Picture(75, 149);
    // The SVG is twice as high as wide, so 75 wide would call for 150 rows and 149 is one short.
    // The result still has exactly the size asked for, and its last row is red in the middle.
    EXPECT_EQ(off->Width(), 75);
    EXPECT_EQ(off->Height(), 149);
    EXPECT_PIXEL(*off, 37, 148, (Color32{255, 0, 0, 255}), 0);
    const SpritePtr png = store.Find("Icons", "stop");
    const BitmapPtr grown = png->Picture(80, 40);
    // The 8 by 4 bitmap is enlarged ten times in both directions, and its centre must keep its
    // colour.
    EXPECT_EQ(grown->Width(), 80);
    EXPECT_EQ(grown->Height(), 40);
    EXPECT_PIXEL(*grown, 40, 20, (Color32{0, 0, 255, 255}), 0);
}

TEST(SpriteNameOrderTest, ComparesDigitRunsByValue) {
    struct Case {
        const char* a;
        const char* b;
        bool less;
    };
    // Digit runs compare as numbers, so 2 comes before 10. When the values are equal, the run with
    // fewer leading zeros goes first, as a1 before a01. A name that is the start of another
    // precedes it, and equal names give false in line with a strict ordering, which std::sort
    // needs.
    const Case cases[] = {{"a2", "a10", true},      {"a10", "a2", false},   {"a", "a0", true},
                          {"a01", "a1", false},     {"a1", "a01", true},    {"b", "a9", false},
                          {"x_9_b", "x_9_c", true}, {"same", "same", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " < " + c.b);
        EXPECT_EQ(SpriteStore::NameLess(c.a, c.b), c.less);
    }
}

}  // namespace
}  // namespace engine
