/*
 * Checks the JSON record of a single command and the icon references that double as its data.
 * CommandRecord reads a record and writes it in a normal form, so text already in that form must
 * survive unchanged and other text must come out tidied. Pen width and stamp number are derived
 * from the parameter icon, which is why CommandIconReferences has to map numbers to pictures and
 * back without loss. The last test lists records that must be refused, with the exact message for
 * each.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/world4/play/PlayTestSupport.h"
#include "world4/task/CommandIconReferences.h"
#include "world4/task/CommandRecord.h"

namespace zefo {
namespace {

using namespace zefo::testing;

// ICONS ends in a slash because picture names are appended to it, while ROTATE is a complete
// reference and is used as it stands.
const std::string ICONS = "SceneW4/Textures/Controls/ActionIcons/";
const std::string ROTATE = "SceneW4/Textures/Controls/LocalizedActionIconsRotate";

TEST(CommandRecordTest, RecordsAsTheEditorWritesThemComeBackUnchanged) {
    // The fourth record shows that a procedure-name is kept on a command other than Procedure. The
    // last shows that a parameter colour is written even when it is white.
    const std::vector<std::string> records = {
        R"({"action-type":"Forward","icon-reference":")" + ICONS + R"(ActionIcons_5"})",
        R"({"action-type":"RotateLeft","icon-reference":")" + ROTATE + R"("})",
        R"({"action-type":"Procedure","procedure-name":"Proc3","icon-reference":")" + ICONS +
            R"(ActionIcons_21","icon-color":{"r":0.5,"g":0.25,"b":0.1}})",
        R"({"action-type":"SetPenColor","procedure-name":"Main","icon-reference":")" + ICONS +
            R"(ActionIcons_11","icon-param-reference":")" + ICONS +
            R"(ActionIcons_12","icon-param-color":{"r":0.9,"g":0.1,"b":0.3}})",
        R"({"action-type":"SetFill","icon-reference":")" + ICONS +
            R"(ActionIcons_14","icon-param-reference":")" + ICONS +
            R"(ActionIcons_16","icon-param-color":{"r":1.0,"g":1.0,"b":1.0},"icon-param-random-color":true})",
    };
    for (const std::string& text : records) {
        SCOPED_TRACE(text);
        // Fractions such as 0.1 must come back as typed although they have no exact binary form. A
        // float simply widened to double would print as 0.10000000149011612.
        EXPECT_EQ(CommandRecord::Read(ConfigDict::parse(text)).Write().dump(), text);
    }
}

TEST(CommandRecordTest, WritingDropsDefaultsAndGivesRotationsTheirFolder) {
    // Not written back: a white icon colour, a false random flag, the parameter keys of a plain
    // command and a rotation's own picture; always written: the parameter colour.
    const struct {
        // Line breaks and spaces in this text do not matter because it is parsed first, whereas
        // the written side must match the compact output character for character. The third case
        // has no icon-reference at all, which a rotation allows and Forward, in a later test, does
        // not.
        const char* read;
        std::string written;
    } cases[] = {
        {R"({"action-type":"Jump","icon-reference":"a/b","icon-color":{"r":1,"g":1,"b":1},
             "icon-param-reference":"x"})",
         R"({"action-type":"Jump","icon-reference":"a/b"})"},
        {R"({"action-type":"RotateRight","icon-reference":"Anything/RotateRight_sk-sk"})",
         R"({"action-type":"RotateRight","icon-reference":")" + ROTATE + R"("})"},
        {R"({"action-type":"RotateRight"})",
         R"({"action-type":"RotateRight","icon-reference":")" + ROTATE + R"("})"},
        {R"({"action-type":"SetStamp","icon-reference":"s","icon-param-reference":"p",
             "icon-param-random-color":false})",
         R"({"action-type":"SetStamp","icon-reference":"s","icon-param-reference":"p","icon-param-color":{"r":1.0,"g":1.0,"b":1.0}})"},
    };
    // In the last case the parameter colour is absent from the input, counts as white and is
    // written out in full with 1.0 values.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        EXPECT_EQ(CommandRecord::Read(ConfigDict::parse(c.read)).Write().dump(), c.written);
    }
}

TEST(CommandRecordTest, ParameterIconsGiveWidthsAndStamps) {
    // Each icon is read both as a width and as a stamp, and one that means nothing in a role gives
    // 1 there: ActionIcons_4 is width 5 but stamp 1. The stamp pictures do not follow the stamp
    // numbers, since 23 stands for 2 and 22 for 3, so no fixed offset can replace the mapping.
    const struct {
        const char* icon;
        int width;
        int stamp;
    } cases[] = {
        {"ActionIcons_0", 1, 1},
        {"ActionIcons_2", 3, 1},
        {"ActionIcons_4", 5, 1},
        {"ActionIcons_26", 1, 1},
        {"ActionIcons_23", 1, 2},
        {"ActionIcons_22", 1, 3},
        {"ActionIcons_25", 1, 4},
        {"ActionIcons_27", 1, 5},
        {"ActionIcons_24", 1, 6},
        // The picture of shape 7, which the stamp picker offers, reads back as 7.
        {"ActionIcons_28", 1, 7},
        {"ActionIcons_5", 1, 1},
        {"ActionIcons_", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        CommandRecord command;
        // Only the parameter icon is set and the action type keeps its default, so both numbers
        // must come from the reference and not from the kind of command.
        command.iconParamReference = ICONS + c.icon;
        EXPECT_EQ(command.PenWidth(), c.width);
        EXPECT_EQ(command.StampNumber(), c.stamp);
    }
    // With its folder in front this picture means width 3, as in the table above; the bare name is
    // not recognised and falls back to 1.
    EXPECT_EQ(CommandIconReferences::PenWidthFromIconReference("ActionIcons_2"), 1)
        << "only the full reference counts";
    // Since 1 is also the fallback for an unknown picture, the widths from 2 upwards are the ones
    // that prove the picture is recognised. The same goes for the stamps below.
    for (int width = 1; width <= 5; ++width) {
        SCOPED_TRACE(width);
        EXPECT_EQ(CommandIconReferences::PenWidthFromIconReference(
                      CommandIconReferences::PenWidthIconReference(width)),
                  width);
    }
    for (int stamp = 1; stamp <= 7; ++stamp) {
        SCOPED_TRACE(stamp);
        EXPECT_EQ(CommandIconReferences::StampFromIconReference(
                      CommandIconReferences::StampIconReference(stamp)),
                  stamp);
    }
    // Reading an unknown picture quietly gives 1, but asking for the picture of a number just
    // outside the range, stamp 8 or width 0, throws.
    EXPECT_THROW(CommandIconReferences::StampIconReference(8), GameException);
    EXPECT_THROW(CommandIconReferences::PenWidthIconReference(0), GameException);
}

TEST(CommandRecordTest, MissingAndBadKeysFail) {
    // Which keys are required depends on the action: SetPenWidth cannot do without
    // icon-param-reference, while Forward needs only its icon-reference.
    const struct {
        const char* record;
        Failure failure;
        const char* message;
    } cases[] = {
        {R"({"icon-reference":"a"})", Failure::Framework,
         R"(value under key (action-type) doesn't exist in dictionary ({"icon-reference":"a"}))"},
        {R"({"action-type":"Forward"})", Failure::Framework,
         R"(value under key (icon-reference) doesn't exist in dictionary ({"action-type":"Forward"}))"},
        {R"({"action-type":"SetPenWidth","icon-reference":"a"})", Failure::Framework,
         R"(value under key (icon-param-reference) doesn't exist in dictionary ({"action-type":"SetPenWidth","icon-reference":"a"}))"},
        {R"({"action-type":"Backward","icon-reference":"a"})", Failure::Game,
         R"(value under key (action-type) is not a member name of enum (zefo::ActionEnum), found ("Backward"))"},
        {R"({"action-type":"Procedure","procedure-name":"Proc4","icon-reference":"a"})",
         Failure::Game,
         R"(value under key (procedure-name) is not a member name of enum (zefo::ProcedureNameEnum), found ("Proc4"))"},
        {R"({"action-type":"Forward","icon-reference":7})", Failure::Framework,
         "value under key (icon-reference) has the wrong kind, expected (string or null), found "
         "(7)"},
        {R"({"action-type":"SetFill","icon-reference":"a","icon-param-reference":"b",
             "icon-param-random-color":"yes"})",
         Failure::Framework,
         R"(value under key (icon-param-random-color) has the wrong kind, expected (boolean), found ("yes"))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        // The record is parsed before the checked call, so only a failure of Read itself can
        // satisfy the expectation.
        const ConfigDict record = ConfigDict::parse(c.record);
        EXPECT_EQ(FailureMessage([&] { CommandRecord::Read(record); }, c.failure), c.message);
    }
}

}  // namespace
}  // namespace zefo
