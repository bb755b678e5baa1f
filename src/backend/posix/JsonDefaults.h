#pragma once
// The user-defaults store on Linux: one JSON document, `defaults.json` in Orrinet's
// configuration folder, read once at start. A save reads the file again and writes into what it
// holds then only the keys set since their last save, so that an edit made by hand (or by
// another program) while Orrinet runs stays, unknown keys included.
//
// JSON true/false read as Booleans, numbers as doubles, strings as strings, arrays holding only
// strings as string lists; anything else reads as OtherValue and is written back unchanged.
// A file that cannot be used (unreadable, not JSON, not an object, too big) is moved aside as
// `defaults.json.corrupt-<UTC time>` and the store starts empty; it is never overwritten. One
// found so at a save is moved aside too, and the save writes every key the store holds.
// Writes are atomic and durable, and happen on a thread of their own (FileWriter): a change is
// on disk once `flush` returns, and at the latest when the store is destroyed. A write that fails
// leaves the value in memory for the session, and `saveFailing` says so until a save works. A number
// that cannot be read (1e999, NaN) reads as null: its key is absent and the rest is kept. A file
// set aside and a failing save each write one line to stderr.

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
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

    // Hands a task to the main thread, from the writer's.
    using ToMainThread = std::function<void(std::function<void()>)>;

    // Loads `<folder>/defaults.json`; the folder is created only when something is written.
    // Observers of saveFailing run through `toMain` (on the writer's thread without it).
    explicit JsonDefaults(Path folder, ToMainThread toMain = nullptr);
    ~JsonDefaults() override;

    std::optional<DefaultsValue> objectForKey(const std::string& key) const override;
    // An OtherValue carries nothing to write; it is stored as null.
    void setObject(const std::string& key, const DefaultsValue& value) override;
    // Waits until every change made so far is on disk; false when the last save failed.
    bool flush();
    bool saveFailing() const override;
    Subscription observeSaveFailing(std::function<void()> changed) override;

    const Path& file() const { return file_; }
    // Where an unusable file was moved at load, if one was.
    const std::optional<Path>& keptAside() const { return keptAside_; }

    struct Shared;

private:
    void load();
    void savingChanged(bool failing);

    Path folder_;
    Path file_;
    // With the writer's thread, which reads it as it saves.
    std::shared_ptr<Shared> shared_;
    std::optional<Path> keptAside_;
    ToMainThread toMain_;
    // The main thread's (the writer's without `toMain`).
    std::atomic<bool> saveFailing_ = false;
    std::map<int, std::function<void()>> observers_;
    int nextObserver_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    FileWriter writer_;  // last: its thread stops before the rest goes
};

}  // namespace orrinet::posix
