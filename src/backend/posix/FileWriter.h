#pragma once
// One file written on a thread of its own, so that a burst of changes (a slider dragged end to
// end) never waits for the disk on the main thread. Each write is whole, atomic and durable
// (writeFileAtomically); a write that is waiting is replaced by a newer one, so the file only
// ever moves forward and the last text given is the one that stays. The thread starts with the
// first write and sleeps while there is nothing to write.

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
    // `failed` runs on the writer's thread with why the first write of a failing streak failed;
    // the next writes that fail say nothing until one succeeds.
    FileWriter(std::filesystem::path file, std::function<void(const std::string& why)> failed);
    // Writes what is waiting, then stops.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void write(std::string text);
    // Waits until every text given so far is on disk or failed; true when the last one is on disk.
    bool flush();

private:
    void run();

    const std::filesystem::path file_;
    const std::function<void(const std::string&)> failed_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::optional<std::string> waiting_;
    std::uint64_t given_ = 0;    // texts given
    std::uint64_t settled_ = 0;  // of those, the last one written or failed
    bool lastSaved_ = true;
    bool failing_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts and stops while everything above exists
};

}  // namespace orrinet::posix
