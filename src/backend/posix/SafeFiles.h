#pragma once
// File operations that never leave a half-written file and never replace what they should keep.
// None throws; each reports only success or failure.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orrinet::posix {

using Path = std::filesystem::path;

// Creates the folder and any missing parents (mode 0700 for the ones made here).
bool createFolders(const Path& folder);

// Replaces `file` by `contents` so that a crash at any moment leaves either the old file or the
// new one: a temporary file in the same folder is written, flushed to disk and renamed over it.
bool writeFileAtomically(const Path& file, std::string_view contents);

// The temporary files writeFileAtomically makes for `file` start with this name.
std::string temporaryPrefix(const Path& file);

enum class ReadStatus { ok, missing, tooBig, unreadable };
struct ReadResult {
    ReadStatus status;
    std::string contents;
};
// Reads a regular file of at most `maxSize` bytes. Anything else at the path (a folder, a pipe,
// a file that cannot be opened) is unreadable; a missing file is only missing.
ReadResult readSmallFile(const Path& file, std::size_t maxSize);

// Whether `file` is a regular file of at most `maxSize` bytes, by stat alone. For readers that
// open by name themselves (GIO, Qt): a pipe or device in a file's place would block them.
bool isSmallRegularFile(const Path& file, std::size_t maxSize);

// Renames `file` to `<file name><suffix>` in its folder without replacing anything there,
// trying `-2`, `-3`, ... after the suffix while the name is taken. The new path, or none.
std::optional<Path> moveAside(const Path& file, const std::string& suffix);

}  // namespace orrinet::posix
