#include "backend/posix/FileWriter.h"

#include "backend/posix/SafeFiles.h"

namespace orrinet::posix {

FileWriter::FileWriter(std::filesystem::path file, std::function<void(const std::optional<std::string>&)> changed)
    : file_(std::move(file)), changed_(std::move(changed)) {}

FileWriter::~FileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void FileWriter::write(std::string text) {
    write([text = std::move(text)](const std::filesystem::path& file) -> std::optional<std::string> {
        if (!createFolders(file.parent_path())) return "cannot create the folder of " + file.string();
        if (!writeFileAtomically(file, text)) return "cannot write " + file.string();
        return std::nullopt;
    });
}

void FileWriter::write(Job job) {
    {
        std::lock_guard lock(mutex_);
        waiting_ = std::move(job);
        ++given_;
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

bool FileWriter::flush() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return settled_ == given_; });
    return lastSaved_;
}

void FileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) return;  // stopping, with everything written
        Job job = std::move(waiting_);
        waiting_ = nullptr;
        const std::uint64_t number = given_;
        lock.unlock();

        const std::optional<std::string> failure = job(file_);
        if (failure.has_value() != failing_ && changed_) changed_(failure);

        lock.lock();
        failing_ = failure.has_value();
        if (number == given_) lastSaved_ = !failure;
        settled_ = number;
        done_.notify_all();
    }
}

}  // namespace orrinet::posix
