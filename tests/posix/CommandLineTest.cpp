#include <gtest/gtest.h>

#include "backend/posix/CommandLine.h"

namespace orrinet::posix {
namespace {

TEST(CommandLine, EachOptionAndEachMistake) {
    struct Case {
        std::vector<std::string> arguments;
        Request request;
        std::uint32_t slot;
        const char* error;  // a part of the message, or null
    } cases[] = {
        {{}, Request::start, 0, nullptr},
        {{"--help"}, Request::help, 0, nullptr},
        {{"-h"}, Request::help, 0, nullptr},
        {{"--version"}, Request::version, 0, nullptr},
        {{"--settings"}, Request::settings, 0, nullptr},
        {{"--quit"}, Request::quit, 0, nullptr},
        {{"--activate", "1"}, Request::activate, 1, nullptr},
        {{"--activate=9"}, Request::activate, 9, nullptr},
        {{"--activate"}, Request::start, 0, "needs a slot number"},
        {{"--activate", "0"}, Request::start, 0, "not \"0\""},
        {{"--activate", "10"}, Request::start, 0, "not \"10\""},
        {{"--activate=x"}, Request::start, 0, "not \"x\""},
        {{"--bogus"}, Request::start, 0, "Unknown option \"--bogus\""},
        {{"settings"}, Request::start, 0, "Unknown option"},
        {{"--quit", "--settings"}, Request::start, 0, "one option at a time"},
        {{"--x11", "--wayland"}, Request::start, 0, "not both"},
        {{"--wayland", "--settings"}, Request::settings, 0, nullptr},
    };
    for (const auto& c : cases) {
        const auto parsed = parseCommandLine(c.arguments);
        const std::string what = c.arguments.empty() ? "(none)" : c.arguments.front();
        if (c.error) {
            ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << what;
            EXPECT_NE(std::get<CommandLineError>(parsed).message().find(c.error), std::string::npos)
                << std::get<CommandLineError>(parsed).message();
        } else {
            ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << what;
            EXPECT_EQ(std::get<CommandLine>(parsed).request, c.request) << what;
            EXPECT_EQ(std::get<CommandLine>(parsed).slot, c.slot) << what;
        }
    }
}

TEST(CommandLine, DisplaySystemGoesWithAnyRequest) {
    auto display = [](std::vector<std::string> arguments) {
        return std::get<CommandLine>(parseCommandLine(arguments)).display;
    };
    EXPECT_EQ(display({}), DisplayChoice::session);
    EXPECT_EQ(display({"--x11"}), DisplayChoice::x11);
    EXPECT_EQ(display({"--activate", "2", "--wayland"}), DisplayChoice::wayland);
    EXPECT_EQ(std::get<CommandLine>(parseCommandLine({"--activate", "2", "--wayland"})).slot, 2u);
}

}  // namespace
}  // namespace orrinet::posix
