#pragma once

// A FIFO for code that must refuse it without waiting for a writer. Should the code under test
// block opening or reading it, a writer comes after a few seconds and closes again at once, so
// the test ends and fails on hadToUnblock() instead of hanging.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

class UnblockingFifo {
public:
    explicit UnblockingFifo(const std::filesystem::path& path) : path_(path.string()) {
        std::filesystem::create_directories(path.parent_path());
        if (mkfifo(path_.c_str(), 0600) != 0) {
            std::abort();
        }
        watchdog_ = std::thread([this] { watch(); });
    }
    ~UnblockingFifo() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopped_ = true;
        }
        woken_.notify_all();
        watchdog_.join();
    }
    UnblockingFifo(const UnblockingFifo&) = delete;
    UnblockingFifo& operator=(const UnblockingFifo&) = delete;

    bool hadToUnblock() const { return unblocked_; }

private:
    void watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!woken_.wait_for(lock, std::chrono::seconds(5), [this] { return stopped_; })) {
            // Succeeds only while a reader waits on the other end.
            const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                unblocked_ = true;
                close(fd);
            }
        }
    }

    std::string path_;
    std::mutex mutex_;
    std::condition_variable woken_;
    bool stopped_ = false;
    std::atomic<bool> unblocked_{false};
    std::thread watchdog_;
};
