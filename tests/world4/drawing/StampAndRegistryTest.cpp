/*
 * Checks stamps on their own and then the registry that keeps track of stamps and lines. A stamp's
 * width step, colour, layer and order are set and read back through its scale and sprite renderer,
 * and a saved record must carry the same values. The registry tests add drawings in a mixed order,
 * look up the last line and clear everything. Removal works in two stages: the registry and the
 * container are empty at once, while the objects themselves last until the next runtime step.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/world4/drawing/DrawingTestSupport.h"
#include "world4/drawing/DrawingManagerW4Play.h"

namespace zefo {
namespace {

using namespace zefo::testing;
using ::testing::HasSubstr;

using StampTest = DrawingTest;
using DrawingRegistryTest = DrawingTest;

TEST_F(StampTest, TheWidthStepSizesTheStampAndLaterStepsLeaveItAlone) {
    const std::vector<std::pair<int, float>> table = {
        {1, 0.225f}, {2, 0.375f}, {3, 0.55f}, {4, 0.75f}, {5, 1.0f}};
    for (const auto& [step, scale] : table) {
        SCOPED_TRACE(step);
        StampDrawingHandlerW4* stamp = NewStamp({0, 0}, 2);
        EXPECT_FLOAT_EQ(stamp->LocalScale().x, 0.225f) << "a new stamp has width 1";
        // The scale comes from the step alone; the second argument, 9.0, must leave no trace in
        // it.
        stamp->SetWidth(step, 9.0f);
        EXPECT_FLOAT_EQ(stamp->LocalScale().x, scale);
        EXPECT_FLOAT_EQ(stamp->LocalScale().y, scale);
    }
    StampDrawingHandlerW4* stamp = NewStamp({0, 0}, 1);
    stamp->SetWidth(3, 1.0f);
    // The nearest steps on either side of the valid range 1 to 5.
    for (int bad : {0, 6}) {
        SCOPED_TRACE(bad);
        // The message quotes the table the step is looked up in. Its entry for 1 is 0.9, while the
        // resulting scale is 0.225, so the two sets of numbers must not be mixed up.
        EXPECT_THAT(FailureOf([&] { stamp->SetWidth(bad, 1.0f); }),
                    HasSubstr("Value under key (" + std::to_string(bad) +
                              ") doesn't exist in dictionary ({\"1\":0.9,"));
        // A refused step leaves both scale and width at step 3, so the lookup has to fail before
        // anything is stored.
        EXPECT_FLOAT_EQ(stamp->LocalScale().x, 0.55f);
        EXPECT_EQ(stamp->Width(), 3);
    }
}

TEST_F(StampTest, TheStampShowsItsPictureInThePenColourOnItsLayer) {
    StampDrawingHandlerW4* stamp = NewStamp({1, 1}, 7);
    EXPECT_EQ(stamp->GetSpriteHandler().GetSprite()->Name(), "Stamp_7");
    stamp->SetColor(engine::Color{1, 0, 0, 1});
    stamp->SetUnderTiles(true);
    stamp->SetOrder(4);
    const engine::SpriteRenderer& renderer = stamp->GetSpriteHandler().GetSpriteRenderer();
    EXPECT_EQ(renderer.color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(renderer.sortingLayerName(), "UnderTiles");
    EXPECT_EQ(renderer.sortingOrder(), 4);
    // No picture exists for 9, so the sprite becomes null instead of keeping Stamp_7, and the next
    // step has to cope with that.
    stamp->SetStamp(9);
    EXPECT_EQ(stamp->GetSpriteHandler().GetSprite(), nullptr) << "no picture, no crash";
    runtime.Step();
    EXPECT_EQ(stamp->gameObject()->name(), "Stamp");
}

TEST_F(StampTest, RecordsRoundTripAndTheStampDefaultsToOne) {
    const ConfigDict record = ConfigDict::parse(R"({
        "local-position": {"x": 2, "y": -1},
        "under-tiles": true, "sorting-order": 2, "width": 4, "color": {"r": 0, "g": 0.5, "b": 1},
        "stamp-reference": 5
    })");
    auto* stamp = GameObjectHandlerHelper::CreateAndGetFromPrefab<StampDrawingHandlerW4>(
        std::string(DrawingTemplatePaths::STAMP_DRAWING_PLAY), std::nullopt);
    stamp->Initialize(record);
    EXPECT_EQ(stamp->GetSpriteHandler().GetSprite()->Name(), "Stamp_5");
    EXPECT_FLOAT_EQ(stamp->LocalScale().x, 0.75f);
    const ConfigDict saved = stamp->SaveStatus();
    // Compares the saved values key by key with the record, without the position.
    for (const char* key : {"under-tiles", "sorting-order", "width", "color", "stamp-reference"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(saved[key], record[key]);
    }

    ConfigDict withoutStamp = record;
    withoutStamp.erase("stamp-reference");
    // The same stamp is initialized again while it still holds 5, so reading 1 shows that the
    // default is written and the old value is not kept.
    stamp->Initialize(withoutStamp);
    EXPECT_EQ(stamp->StampReference(), 1);
}

TEST_F(DrawingRegistryTest, TheLastLineIsFoundBehindStamps) {
    DrawingManagerW4Play& registry = DrawingManagerW4Play::INSTANCE();
    // The registry is a single shared instance, so each test initializes it before relying on it
    // being empty.
    registry.Initialize();
    EXPECT_EQ(registry.GetLastLineDrawing(), nullptr);
    registry.AddDrawing(NewStamp({0, 0}, 1));
    EXPECT_EQ(registry.GetLastLineDrawing(), nullptr) << "stamps are not lines";
    LineDrawingHandlerW4* first = NewRobotLine({0, 0});
    LineDrawingHandlerW4* second = NewRobotLine({1, 0});
    registry.AddDrawing(first);
    registry.AddDrawing(second);
    // A stamp added after both lines makes the search step back over it to find the second line.
    registry.AddDrawing(NewStamp({0, 0}, 2));
    EXPECT_EQ(registry.GetLastLineDrawing(), second);
}

TEST_F(DrawingRegistryTest, AfterRemovingTheDrawingsTheNextOneCountsFromZero) {
    DrawingManagerW4Play& registry = DrawingManagerW4Play::INSTANCE();
    registry.Initialize();
    engine::GameObject* container = engine::GameObject::Create("DrawingsContainer");
    // What the run does with every new drawing: into the container, ordered by its count.
    const auto press = [&](DrawningHandlerW4* drawing) {
        // The parent is set first because the order is read from the child count, which then
        // includes the drawing itself: the first gets 1 - 1 = 0, the second 1.
        drawing->gameObject()->transform()->SetParent(container->transform(), true);
        drawing->SetOrder(static_cast<int>(container->transform()->childCount()) - 1);
        registry.AddDrawing(drawing);
    };
    press(NewRobotLine({1, 1}));
    press(NewStamp({2, 2}, 3));
    EXPECT_EQ(registry.Drawings().back()->Order(), 1);
    const engine::Vector3 stampPlace = registry.Drawings().back()->Position();
    // Kept separately because the registry forgets its drawings on removal; the pointer may be
    // used only until the next runtime step.
    DrawningHandlerW4* stamp = registry.Drawings().back();

    registry.RemoveDrawings();
    EXPECT_TRUE(registry.Drawings().empty());
    EXPECT_EQ(registry.GetLastLineDrawing(), nullptr);
    EXPECT_EQ(container->transform()->childCount(), 0u) << "out of the container at once";
    EXPECT_EQ(stamp->Position(), stampPlace) << "keeping its world place until it goes";
    // Gets order 0 only because the removed drawings have already left the container; had they
    // stayed until the step, it would be 2.
    press(NewStamp({0, 0}, 1));
    EXPECT_EQ(registry.Drawings().back()->Order(), 0);

    // The step finishes the removal and must not touch the stamp added in between.
    runtime.Step();
    EXPECT_EQ(registry.Drawings().size(), 1u);
    EXPECT_TRUE(runtime.FindAllComponents<LineDrawingHandlerW4>(true).empty())
        << "the old line is gone";
}

}  // namespace
}  // namespace zefo
