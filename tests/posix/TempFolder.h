#pragma once
// Test helpers for the real file system: a private folder removed afterwards, whole-file reads
// and writes, and running a check as a user without write access.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace orrinet::test {

using Path = std::filesystem::path;

class TempFolder {
public:
    TempFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "orrinet-test-XXXXXX").string();
        path_ = ::mkdtemp(name.data());
        // Readable by the unprivileged user of runUnprivileged.
        std::filesystem::permissions(path_, std::filesystem::perms(0755));
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        for (const auto& e : std::filesystem::recursive_directory_iterator(path_, ec))
            if (e.is_directory(ec)) std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                                                 std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const Path& path() const { return path_; }

private:
    Path path_;
};

inline void writeFile(const Path& file, const std::string& contents) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << contents;
    out.close();
    std::filesystem::permissions(file, std::filesystem::perms(0644));
}

inline std::string readFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text(std::filesystem::file_size(file), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

inline void makeReadOnly(const Path& folder) { std::filesystem::permissions(folder, std::filesystem::perms(0555)); }

// Runs `body` in a child process without the right to write into read-only folders: root
// writes anywhere, so a root test run becomes `uid` ("nobody" unless told) first. True when
// the body passed.
inline bool runUnprivileged(const std::function<void()>& body, uid_t uid = 65534) {
    pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(uid) != 0 || ::setuid(uid) != 0)) ::_exit(2);
        body();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace orrinet::test
