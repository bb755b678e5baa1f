#pragma once
// The user-defaults store on Linux: one JSON document, `defaults.json` in Orrinet's
// configuration folder, read once at start and written whole after every change.
//
// JSON true/false read as Booleans, numbers as doubles, strings as strings, arrays holding only
// strings as string lists; anything else reads as OtherValue and is written back unchanged.
// A file that cannot be used (unreadable, not JSON, not an object, too big) is moved aside as
// `defaults.json.corrupt-<UTC time>` and the store starts empty; it is never overwritten.
// Writes are atomic and durable, and happen on a thread of their own (FileWriter): a change is
// on disk once `flush` returns, and at the latest when the store is destroyed. A write that fails
// leaves the value in memory for the session. A number
// that cannot be read (1e999, NaN) reads as null: its key is absent and the rest is kept. A file
// set aside and a failing save each write one line to stderr.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "backend/posix/FileWriter.h"
#include "platform/UserDefaults.h"

namespace orrinet::posix {

using Path = std::filesystem::path;

class JsonDefaults : public UserDefaults {
public:
    static inline const std::string fileName = "defaults.json";
    // The store holds a few settings and a list of identifiers; a file past this size is not
    // Orrinet's own.
    static constexpr std::size_t maxFileSize = 1 << 20;
    // Nesting deeper than this is refused at load, so writing the document back stays shallow.
    static constexpr int maxDepth = 64;

    // Loads `<folder>/defaults.json`; the folder is created only when something is written.
    explicit JsonDefaults(Path folder);
    ~JsonDefaults() override;

    std::optional<DefaultsValue> objectForKey(const std::string& key) const override;
    // An OtherValue carries nothing to write; it is stored as null.
    void setObject(const std::string& key, const DefaultsValue& value) override;
    // Waits until every change made so far is on disk; false when the last save failed.
    bool flush();

    const Path& file() const { return file_; }
    // Where an unusable file was moved at load, if one was.
    const std::optional<Path>& keptAside() const { return keptAside_; }

private:
    void load();
    void save();

    struct Document;
    Path folder_;
    Path file_;
    std::unique_ptr<Document> document_;
    std::optional<Path> keptAside_;
    // False when an unusable file could not be moved aside: it must not be overwritten.
    bool mayWrite_ = true;
    FileWriter writer_;
};

}  // namespace orrinet::posix
