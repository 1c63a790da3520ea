/*
 * Keeps each list's frames in one heap block: a Storage header with a reference count, size and
 * capacity, followed directly by the rectangles. Copies share a block and only raise its count,
 * and release lowers it and frees the block when the last holder lets go. Every change first calls
 * own, which gives this list a block of its own with enough room, so lists still sharing the old
 * block keep their frames. An empty list may hold no block at all, and size, data and the
 * comparisons count a null block as zero frames.
 */
#include "world/FrameList.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

namespace {

constexpr size_t kFirstCapacity = 4;

// Lists of different lengths differ at once. At equal lengths std::equal compares frame by frame,
// and at length 0 it compares nothing, so two empty lists are equal.
bool sameFrames(const Rect* a, size_t aSize, const Rect* b, size_t bSize) {
    return aSize == bSize && std::equal(a, a + aSize, b);
}

}  // namespace

FrameList::Storage* FrameList::allocate(size_t capacity) {
    // The new block counts one holder, its caller, and holds no frames yet.
    void* memory = ::operator new(sizeof(Storage) + capacity * sizeof(Rect));
    return new (memory) Storage{1, 0, capacity};
}

void FrameList::release(Storage* s) {
    if (s != nullptr && --s->references == 0) {
        ::operator delete(s);  // Storage and Rect need no destruction
    }
}

FrameList::FrameList(std::initializer_list<Rect> frames)
    : FrameList(frames.begin(), frames.size()) {}

FrameList::FrameList(const std::vector<Rect>& frames) : FrameList(frames.data(), frames.size()) {}

FrameList::FrameList(const Rect* frames, size_t count) {
    // With no frames the list keeps no block, rather than one without room.
    if (count == 0) {
        return;
    }
    storage_ = allocate(count);
    std::uninitialized_copy(frames, frames + count, framesOf(storage_));
    storage_->size = count;
}

FrameList::FrameList(const FrameList& other) noexcept : storage_(other.storage_) {
    if (storage_ != nullptr) {
        ++storage_->references;
    }
}

FrameList::FrameList(FrameList&& other) noexcept
    : storage_(std::exchange(other.storage_, nullptr)) {}

FrameList& FrameList::operator=(const FrameList& other) noexcept {
    if (other.storage_ != nullptr) {
        ++other.storage_->references;  // first, so that assigning a list to itself keeps it
    }
    release(storage_);
    storage_ = other.storage_;
    return *this;
}

FrameList& FrameList::operator=(FrameList&& other) noexcept {
    if (this != &other) {
        release(storage_);
        storage_ = std::exchange(other.storage_, nullptr);
    }
    return *this;
}

FrameList::~FrameList() {
    release(storage_);
}

void FrameList::own(size_t capacity) {
    // A sole holder that already has room keeps its block. Otherwise the frames are copied into a
    // new block, and the other holders keep the old one untouched.
    if (storage_ != nullptr && storage_->references == 1 && storage_->capacity >= capacity) {
        return;
    }
    const size_t count = size();
    Storage* fresh = allocate(capacity);
    if (count > 0) {
        std::uninitialized_copy(begin(), end(), framesOf(fresh));
    }
    fresh->size = count;
    // The old block is let go only after its frames have been copied out of it.
    release(storage_);
    storage_ = fresh;
}

void FrameList::push_back(const Rect& frame) {
    const size_t count = size();
    size_t capacity = storage_ == nullptr ? 0 : storage_->capacity;
    if (count == capacity) {
        // Room grows 4, 8, 16 and so on: a full list of 4 frames asks own for 8.
        capacity = std::max(kFirstCapacity, 2 * capacity);
    }
    own(capacity);
    new (framesOf(storage_) + count) Rect(frame);
    storage_->size = count + 1;
}

void FrameList::set(size_t i, const Rect& frame) {
    own(size());
    framesOf(storage_)[i] = frame;
}

void FrameList::clear() {
    // A shared block is let go rather than emptied, because its other holders still need their
    // frames.
    if (storage_ != nullptr && storage_->references == 1) {
        storage_->size = 0;  // keeps its room, as a vector does
        return;
    }
    release(storage_);
    storage_ = nullptr;
}

bool operator==(const FrameList& a, const FrameList& b) {
    return sameFrames(a.data(), a.size(), b.data(), b.size());
}

bool operator==(const FrameList& a, const std::vector<Rect>& b) {
    return sameFrames(a.data(), a.size(), b.data(), b.size());
}

bool operator==(const std::vector<Rect>& a, const FrameList& b) {
    return b == a;
}
