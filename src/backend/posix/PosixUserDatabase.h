#pragma once
// The user database on Linux: the password database for the real home, $HOME for the
// process's home, and xdg-user-dirs for the Downloads folder.

#include <optional>
#include <string>

#include "platform/System.h"

namespace orrinet::posix {

class PosixUserDatabase : public UserDatabase {
public:
    struct Environment {
        std::optional<std::string> home;           // $HOME
        std::optional<std::string> xdgConfigHome;  // $XDG_CONFIG_HOME
    };
    // Takes $HOME and $XDG_CONFIG_HOME from the process environment.
    PosixUserDatabase();
    explicit PosixUserDatabase(Environment environment) : environment_(std::move(environment)) {}

    std::optional<Path> realUserHome() override;
    // $HOME, or "/" when it is unset or empty.
    Path homeDirectory() override;
    // XDG_DOWNLOAD_DIR from `user-dirs.dirs` in the configuration folder.
    std::optional<Path> configuredDownloadsDirectory() override;

private:
    Environment environment_;
};

}  // namespace orrinet::posix
