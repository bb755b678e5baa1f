#pragma once
// One file written on a thread of its own, so that a burst of changes (a slider dragged end to
// end) never waits for the disk on the main thread. A write is a job run on that thread, which
// may read the file as it is then before it replaces it (whole, atomic and durable:
// writeFileAtomically); a job that is waiting is replaced by a newer one, so the file only ever
// moves forward and the last job given is the one that stays. The thread starts with the first
// write and sleeps while there is nothing to write.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace orrinet::posix {

class FileWriter {
public:
    // Runs on the writer's thread: why it could not write the file, or none once it is written.
    using Job = std::function<std::optional<std::string>(const std::filesystem::path& file)>;
    // `changed` runs on the writer's thread when saving starts to fail, with why the first write
    // of the streak failed, and when it works again, with none; the writes between say nothing.
    FileWriter(std::filesystem::path file, std::function<void(const std::optional<std::string>& failure)> changed);
    // Writes what is waiting, then stops.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void write(Job job);
    // The whole file, replaced by `text`.
    void write(std::string text);
    // Waits until every text given so far is on disk or failed; true when the last one is on disk.
    bool flush();

private:
    void run();

    const std::filesystem::path file_;
    const std::function<void(const std::optional<std::string>&)> changed_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    Job waiting_;
    std::uint64_t given_ = 0;    // texts given
    std::uint64_t settled_ = 0;  // of those, the last one written or failed
    bool lastSaved_ = true;
    bool failing_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts and stops while everything above exists
};

}  // namespace orrinet::posix
