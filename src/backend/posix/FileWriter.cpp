#include "backend/posix/FileWriter.h"

#include "backend/posix/SafeFiles.h"

namespace orrinet::posix {

FileWriter::FileWriter(std::filesystem::path file, std::function<void(const std::string&)> failed)
    : file_(std::move(file)), failed_(std::move(failed)) {}

FileWriter::~FileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void FileWriter::write(std::string text) {
    {
        std::lock_guard lock(mutex_);
        waiting_ = std::move(text);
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
        std::string text = std::move(*waiting_);
        waiting_.reset();
        const std::uint64_t number = given_;
        lock.unlock();

        const char* failure = !createFolders(file_.parent_path())  ? "cannot create the folder of "
                              : !writeFileAtomically(file_, text) ? "cannot write "
                                                                  : nullptr;
        if (failure && !failing_ && failed_) failed_(failure + file_.string());

        lock.lock();
        failing_ = failure != nullptr;
        if (number == given_) lastSaved_ = !failure;
        settled_ = number;
        done_.notify_all();
    }
}

}  // namespace orrinet::posix
