#pragma once
// The file an icon theme gives for an icon name at a size, found as the icon theme rules ask (the
// theme, the themes it inherits, hicolor, then the unthemed folders; the size matched, else the
// closest) by looking at folders and files without opening any icon. A candidate that is not a
// regular file of at most maxIconBytes is passed over, so that a pipe in an icon's place is never
// handed to a reader that would open it blocking. A theme's index.theme is read without a blocking
// open, with the same limits.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orrinet::posix {

class IconThemeCache;

using Path = std::filesystem::path;

struct IconThemeSetup {
    std::string theme;          // the desktop's theme
    std::string fallbackTheme;  // looked in after it and what it inherits, before hicolor
    std::vector<Path> searchPaths;    // the folders themes are in, in order
    std::vector<Path> unthemedPaths;  // folders of icons without a theme (pixmaps)
    friend bool operator==(const IconThemeSetup&, const IconThemeSetup&) = default;
};

class IconThemeFiles {
public:
    static constexpr std::size_t maxIconBytes = 16 << 20;
    static constexpr std::size_t maxIndexBytes = 1 << 20;

    explicit IconThemeFiles(IconThemeSetup setup) : setup_(std::move(setup)) {}
    const IconThemeSetup& setup() const { return setup_; }

    // The file for `name` at `pixels`, or none. A name not found whole is looked for without its
    // last "-part", and so on ("network-wired-symbolic", "network-wired", "network").
    std::optional<Path> find(const std::string& name, int pixels);
    // Whether the themes, or the unthemed folders, have a file for exactly this name, at any size.
    bool has(const std::string& name);

private:
    struct Folder {
        std::string name;  // below the theme's folder, e.g. "48x48/apps"
        int size = 0, minSize = 0, maxSize = 0, threshold = 2;
        enum class Type { fixed, scalable, threshold } type = Type::threshold;
        int distance(int pixels) const;
    };
    struct Copy {
        Path path;  // the theme's folder in one of the search paths
        std::shared_ptr<const IconThemeCache> cache;  // its index, when it has a current one
        std::vector<std::size_t> existing;  // without an index: the folders it has
    };
    struct Theme {
        std::vector<Folder> folders;
        std::map<std::string, std::size_t, std::less<>> byName;
        std::vector<Copy> copies;
        std::vector<std::string> inherits;
    };
    const Theme* theme(const std::string& name);
    std::vector<const Theme*> chain();
    std::optional<Path> inTheme(const Theme& theme, const std::string& name, int pixels) const;
    std::optional<Path> unthemed(const std::string& name) const;

    IconThemeSetup setup_;
    std::map<std::string, std::optional<Theme>> themes_;  // read once, none when no folder has it
};

}  // namespace orrinet::posix
