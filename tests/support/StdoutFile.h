// Standard output sent into a file while the object lives, for tests of what the game has put
// out at a given moment. The file is read directly, without flushing anything on the way: text
// still waiting in a stream's buffer has not reached it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

class StdoutFile {
public:
    StdoutFile() {
        std::cout.flush();
        std::fflush(stdout);
        char name[] = "/tmp/zephlark-stdout.XXXXXX";
        file_ = mkstemp(name);
        EXPECT_GE(file_, 0) << "no temporary file for standard output";
        unlink(name);
        saved_ = dup(STDOUT_FILENO);
        dup2(file_, STDOUT_FILENO);
    }
    StdoutFile(const StdoutFile&) = delete;
    StdoutFile& operator=(const StdoutFile&) = delete;
    ~StdoutFile() {
        restore();
        close(file_);
    }

    // Everything that has reached standard output so far.
    std::string reached() const {
        std::string text;
        char buffer[4096];
        for (off_t at = 0;;) {
            const ssize_t n = pread(file_, buffer, sizeof buffer, at);
            if (n <= 0) {
                return text;
            }
            text.append(buffer, static_cast<size_t>(n));
            at += n;
        }
    }

    // Lets the streams hand over what they still hold, into the file, and puts standard output
    // back where it was. Nothing the code under test wrote reaches the test log.
    void restore() {
        if (saved_ < 0) {
            return;
        }
        std::cout.flush();
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
        saved_ = -1;
    }

private:
    int file_ = -1;
    int saved_ = -1;
};
