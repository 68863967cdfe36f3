/*
 * Checks that paths are joined by plain text with "/" between the parts, without tidying the
 * result, and that a web request path comes back unchanged.
 */
#include <string>

#include <gtest/gtest.h>

#include "framework/PathHelper.h"

namespace zefo {
namespace {

TEST(PathHelperTest, JoinPutsOneSeparatorBetweenPartsAndNormalisesNothing) {
    using PathHelper::Join;
    struct Case {
        std::string actual;
        const char* expected;
    };
    // Three parts get two separators whatever they contain, so "a", "" and "b" give "a//b", and
    // two empty parts give "/". A trailing slash is kept as well, and ".." is not resolved.
    const Case cases[] = {
        {Join("Localization", "languages.json"), "Localization/languages.json"},
        {Join("a", "", "b"), "a//b"},
        {Join("a/", "b"), "a//b"},
        {Join("", ""), "/"},
        {Join("world4", "unitA", "01.json"), "world4/unitA/01.json"},
        {Join("SceneW4", "Textures", "Controls", "ActionIcons"),
         "SceneW4/Textures/Controls/ActionIcons"},
        {Join("a", "b", "c", "d", "e"), "a/b/c/d/e"},
        {Join("..", "x"), "../x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.actual, c.expected);
    }
    EXPECT_EQ(PathHelper::DirSeparator, "/");
}

TEST(PathHelperTest, WebRequestPathIsThePathItself) {
    EXPECT_EQ(PathHelper::WebRequestPath("data/FilesStructure/Structure.json"),
              "data/FilesStructure/Structure.json");
    EXPECT_EQ(PathHelper::WebRequestPath(""), "");
}

}  // namespace
}  // namespace zefo
