// Trimming an idle process's memory unmaps file pages that can be read again from the file, and
// keeps every page the process changed.

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

#include "TempFolder.h"
#include "backend/posix/MemoryTrim.h"

namespace orrinet::posix {
namespace {

using test::TempFolder;
using test::writeFile;

const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));

bool mappedIn(const volatile char* at) {
    const int fd = ::open("/proc/self/pagemap", O_RDONLY);
    std::uint64_t entry = 0;
    const auto read = ::pread(fd, &entry, sizeof entry,
                              static_cast<off_t>(reinterpret_cast<std::uintptr_t>(at) / page * sizeof entry));
    ::close(fd);
    return read == sizeof entry && (entry >> 63) == 1;
}

// A file of three pages, each filled with its own letter, mapped privately.
struct MappedFile {
    explicit MappedFile(int protection) {
        writeFile(dir.path() / "data", std::string(page, 'a') + std::string(page, 'b') + std::string(page, 'c'));
        const int fd = ::open((dir.path() / "data").c_str(), O_RDONLY);
        bytes = static_cast<char*>(::mmap(nullptr, 3 * page, protection, MAP_PRIVATE, fd, 0));
        ::close(fd);
    }
    ~MappedFile() { ::munmap(bytes, 3 * page); }
    TempFolder dir;
    char* bytes = nullptr;
};

TEST(MemoryTrim, UnmapsReadOnlyFilePagesThatReadBackTheSame) {
    MappedFile file(PROT_READ);
    const volatile char* bytes = file.bytes;
    ASSERT_EQ(bytes[0] + bytes[page] + bytes[2 * page], 'a' + 'b' + 'c');
    ASSERT_TRUE(mappedIn(bytes + page));

    EXPECT_GE(unmapFilePages(), 3 * page);
    EXPECT_FALSE(mappedIn(bytes));
    EXPECT_FALSE(mappedIn(bytes + page));
    EXPECT_EQ(bytes[page], 'b');
}

// As the dynamic linker leaves a library's relocated data: written, then made read-only.
TEST(MemoryTrim, KeepsPagesTheProcessChangedInAReadOnlyMapping) {
    MappedFile file(PROT_READ | PROT_WRITE);
    volatile char* bytes = file.bytes;
    bytes[page] = 'B';
    ASSERT_EQ(bytes[0] + bytes[2 * page], 'a' + 'c');
    ASSERT_EQ(::mprotect(file.bytes, 3 * page, PROT_READ), 0);

    unmapFilePages();
    EXPECT_EQ(bytes[page], 'B');
    EXPECT_EQ(bytes[page + 1], 'b');
    EXPECT_FALSE(mappedIn(bytes + 2 * page));
    EXPECT_EQ(bytes[2 * page], 'c');
}

// A writable mapping may be written any time, from any thread: it is left alone.
TEST(MemoryTrim, LeavesWritableMappingsAlone) {
    MappedFile file(PROT_READ | PROT_WRITE);
    const volatile char* bytes = file.bytes;
    ASSERT_EQ(bytes[0], 'a');
    unmapFilePages();
    EXPECT_TRUE(mappedIn(bytes));
}

// A library mapped by no finished load is one the dynamic linker may be about to relocate in
// another thread: its pages stay.
TEST(MemoryTrim, LeavesAnElfFileMappedOutsideTheLoadedObjectsAlone) {
    const int fd = ::open("/proc/self/exe", O_RDONLY);
    ASSERT_GE(fd, 0);
    auto* bytes = static_cast<const volatile char*>(::mmap(nullptr, page, PROT_READ, MAP_PRIVATE, fd, 0));
    ::close(fd);
    ASSERT_EQ(bytes[1], 'E');
    unmapFilePages();
    EXPECT_TRUE(mappedIn(bytes));
    ::munmap(const_cast<char*>(bytes), page);
}

}  // namespace
}  // namespace orrinet::posix
