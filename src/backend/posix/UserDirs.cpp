#include "backend/posix/UserDirs.h"

namespace orrinet::posix {
namespace {

std::string_view trimmedLeft(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

// The value of `KEY="value"` with its backslash escapes undone; none when the line is another
// assignment or not of this shape.
std::optional<std::string> quotedValue(std::string_view line, std::string_view key) {
    line = trimmedLeft(line);
    if (!line.starts_with(key)) return std::nullopt;
    line = trimmedLeft(line.substr(key.size()));
    if (!line.starts_with('=')) return std::nullopt;
    line = trimmedLeft(line.substr(1));
    if (!line.starts_with('"')) return std::nullopt;
    std::string value;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '"') return value;
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        value.push_back(line[i]);
    }
    return std::nullopt;  // no closing quote
}

Path normal(const Path& p) {
    Path n = p.lexically_normal();
    // "/home/me/" and "/home/me" are one folder.
    if (!n.has_filename() && n.has_parent_path() && n != n.root_path()) n = n.parent_path();
    return n;
}

}  // namespace

std::optional<Path> userDirectory(std::string_view fileText, std::string_view key, const Path& home) {
    std::optional<std::string> value;
    while (!fileText.empty()) {
        std::size_t end = fileText.find('\n');
        std::string_view line = fileText.substr(0, end);
        fileText.remove_prefix(end == std::string_view::npos ? fileText.size() : end + 1);
        if (auto v = quotedValue(line, key)) value = std::move(v);
    }
    if (!value) return std::nullopt;

    Path folder;
    std::string_view v = *value;
    if (v == "$HOME") {
        folder = home;
    } else if (v.starts_with("$HOME/")) {
        folder = home / std::string(v.substr(6));
    } else if (v.starts_with('/')) {
        folder = std::string(v);
    } else {
        return std::nullopt;
    }
    folder = normal(folder);
    if (folder == normal(home)) return std::nullopt;
    return folder;
}

}  // namespace orrinet::posix
