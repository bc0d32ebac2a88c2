/*
 * Checks that shell::qtArguments hands Qt the program's arguments and adds "-platform xcb;wayland"
 * only when a non-empty display value is given and no platform was chosen by a non-empty platform
 * value or by a -platform or --platform argument. The result must keep the original argument
 * pointers and end with a null pointer.
 */
#include "shell/qt_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    const char* name;
    // A null display or platform stands for an unset value; an empty string is a separate case,
    // tested to act like unset.
    const char* display;
    const char* platform;
    std::vector<std::string> arguments;  // after the program's name
    std::vector<std::string> handed;     // what Qt gets after the program's name
};

const Case kCases[] = {
    {"WaylandDesktopWithX", ":0", nullptr, {}, {"-platform", "xcb;wayland"}},
    {"ArgumentsKept", ":1", nullptr, {"-style", "fusion"}, {"-style", "fusion", "-platform", "xcb;wayland"}},
    {"EmptyPlatformIsNoChoice", ":0", "", {}, {"-platform", "xcb;wayland"}},
    {"NoXServer", nullptr, nullptr, {}, {}},
    {"EmptyDisplayIsNoXServer", "", nullptr, {}, {}},
    {"UserChoseByVariable", ":0", "wayland", {}, {}},
    {"UserChoseByArgument", ":0", nullptr, {"-platform", "wayland"}, {"-platform", "wayland"}},
    {"UserChoseByLongArgument", ":0", nullptr, {"--platform", "offscreen"}, {"--platform", "offscreen"}},
};

class QtArguments : public ::testing::TestWithParam<Case> {};

TEST_P(QtArguments, GoThroughXOnlyWhereOfferedAndNotChosenOtherwise) {
    const Case& c = GetParam();
    std::vector<std::string> given{"gamepack"};
    given.insert(given.end(), c.arguments.begin(), c.arguments.end());
    std::vector<char*> argv;
    // The pointers point into the strings in given, which must outlive argv and the handed result.
    for (std::string& argument : given) argv.push_back(argument.data());
    // A null entry follows the last argument, as in a real argv.
    argv.push_back(nullptr);

    const std::vector<char*> handed =
        shell::qtArguments(static_cast<int>(given.size()), argv.data(), c.display, c.platform);

    ASSERT_FALSE(handed.empty());
    EXPECT_EQ(handed.back(), nullptr);
    std::vector<std::string> expected{"gamepack"};
    expected.insert(expected.end(), c.handed.begin(), c.handed.end());
    EXPECT_EQ(std::vector<std::string>(handed.begin(), handed.end() - 1), expected);
    // The program's own arguments are handed on as they are, so Qt takes out of them what it reads.
    for (std::size_t k = 0; k < given.size(); ++k) EXPECT_EQ(handed[k], argv[k]);
}

// Each case's name field becomes the test's name.
INSTANTIATE_TEST_SUITE_P(Environments, QtArguments, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
