#pragma once

#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "framework/ConfigDict.h"
#include "framework/FrameworkException.h"
#include "framework/GameException.h"

namespace zefo::testing {

inline std::filesystem::path PlayDataRoot() {
    return std::filesystem::path(ZEFO_SOURCE_DIR) / "tests/data/world4/play";
}

inline std::string ReadFixtureText(const std::string& name) {
    std::ifstream in(PlayDataRoot() / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline ConfigDict LoadFixture(const std::string& name) {
    return ConfigDict::parse(ReadFixtureText(name));
}

// Which family a failure belongs to: the framework's dictionary errors or the game's own.
enum class Failure { Framework, Game };

// The message of the failure `run` throws, after checking its family; "" (and a test failure)
// when it throws nothing or something else.
inline std::string FailureMessage(const std::function<void()>& run, Failure expected) {
    try {
        run();
    } catch (const GameException& error) {
        EXPECT_EQ(expected, Failure::Game) << "GameException: " << error.what();
        return error.what();
    } catch (const FrameworkException& error) {
        EXPECT_EQ(expected, Failure::Framework) << "FrameworkException: " << error.what();
        return error.what();
    } catch (const std::exception& error) {
        ADD_FAILURE() << typeid(error).name() << ": " << error.what();
        return {};
    }
    ADD_FAILURE() << "nothing was thrown";
    return {};
}

}  // namespace zefo::testing
