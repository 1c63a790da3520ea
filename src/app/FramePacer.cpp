#include "app/FramePacer.h"

#include <chrono>

FramePacer::FramePacer(int framesPerSecond) {
    setRate(framesPerSecond);
}

void FramePacer::setRate(int framesPerSecond) {
    rate_ = framesPerSecond > kMaxRate ? kMaxRate : (framesPerSecond < 0 ? 0 : framesPerSecond);
    running_ = false;
}

void FramePacer::frameBegins(uint32_t now) {
    if (limited() && !running_) {
        restart(now);
    }
}

void FramePacer::restart(uint32_t now) {
    running_ = true;
    start_ = now;
    frames_ = 0;
}

uint32_t FramePacer::pauseAfterFrame(uint32_t now, uint32_t minimumMs) {
    if (!limited()) {
        return minimumMs;
    }
    if (!running_) {
        restart(now);
    }
    frames_ += 1;
    // Exact in whole milliseconds: frame k of a second ends at floor(k * 1000 / N), and the
    // N-th at the next whole second, where the count starts again.
    const uint32_t deadline = start_ + static_cast<uint32_t>(frames_ * 1000 / rate_);
    if (frames_ == rate_) {
        start_ += 1000;
        frames_ = 0;
    }
    // Unsigned subtraction, then signed: right across a wrap of the counter.
    const int32_t ahead = static_cast<int32_t>(deadline - now);
    if (ahead < -static_cast<int32_t>(kMaxLagMs)) {
        // Too far behind to catch up without a rush of frames: a new run begins when this
        // frame's pause ends.
        restart(now + minimumMs);
        return minimumMs;
    }
    return ahead > static_cast<int32_t>(minimumMs) ? static_cast<uint32_t>(ahead) : minimumMs;
}

uint32_t FramePacer::steadyMilliseconds() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}
