#include <gtest/gtest.h>

#include <optional>

#include "TempFolder.h"
#include "backend/posix/InstanceLock.h"

namespace orrinet::posix {
namespace {

TEST(InstanceLock, OneHolderAtATimeAndFreeOnceItGoes) {
    test::TempFolder runtime;
    const auto file = runtime.path() / "orrinet.lock";
    std::optional<InstanceLock> first(std::in_place, file);
    EXPECT_TRUE(first->taken());
    EXPECT_FALSE(InstanceLock(file).taken()) << "a second start while the first runs";
    first.reset();
    EXPECT_TRUE(InstanceLock(file).taken()) << "the first one ended";
}

TEST(InstanceLock, AFileThatCannotBeMadeLetsOrrinetRun) {
    test::TempFolder runtime;
    EXPECT_TRUE(InstanceLock(runtime.path() / "missing" / "orrinet.lock").taken());
}

}  // namespace
}  // namespace orrinet::posix
