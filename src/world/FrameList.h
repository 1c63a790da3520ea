#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "world/Rect.h"

// The frames of an animation, in order: a list of rectangles with the value semantics of a
// vector, whose copies share one stored list until one of them is changed (copy on write).
// Tiles and blocks are copied freely (a tile file's repeated ENDBLOCK lines, every cell of the
// level, every column that scrolls back in); their frames are never changed once read, so all
// those copies cost one list. Reading never copies: indexing is only offered on a const list,
// and the changes (push_back, set, clear) are explicit. The counts are not atomic: frame lists
// belong to the game's one thread.
class FrameList {
public:
    using value_type = Rect;
    using const_iterator = const Rect*;
    using iterator = const Rect*;

    FrameList() = default;
    FrameList(std::initializer_list<Rect> frames);
    explicit FrameList(const std::vector<Rect>& frames);
    FrameList(const FrameList& other) noexcept;
    FrameList(FrameList&& other) noexcept;
    FrameList& operator=(const FrameList& other) noexcept;
    FrameList& operator=(FrameList&& other) noexcept;
    ~FrameList();

    size_t size() const { return storage_ == nullptr ? 0 : storage_->size; }
    bool empty() const { return size() == 0; }
    const Rect* data() const { return storage_ == nullptr ? nullptr : framesOf(storage_); }
    const Rect* begin() const { return data(); }
    const Rect* end() const { return data() + size(); }
    const Rect& operator[](size_t i) const { return framesOf(storage_)[i]; }

    // True when both lists are one stored list: a copy that neither side has changed since.
    bool sharesWith(const FrameList& other) const {
        return storage_ != nullptr && storage_ == other.storage_;
    }

    void push_back(const Rect& frame);
    void set(size_t i, const Rect& frame);
    void clear();

private:
    struct Storage {
        size_t references;
        size_t size;
        size_t capacity;
        // `capacity` rectangles follow in the same allocation.
    };

    FrameList(const Rect* frames, size_t count);

    static Rect* framesOf(Storage* s) { return reinterpret_cast<Rect*>(s + 1); }
    static Storage* allocate(size_t capacity);
    static void release(Storage* s);

    // Makes the stored list this copy's own, with room for at least `capacity` frames.
    void own(size_t capacity);

    Storage* storage_ = nullptr;
};

bool operator==(const FrameList& a, const FrameList& b);
bool operator==(const FrameList& a, const std::vector<Rect>& b);
bool operator==(const std::vector<Rect>& a, const FrameList& b);
inline bool operator!=(const FrameList& a, const FrameList& b) {
    return !(a == b);
}
inline bool operator!=(const FrameList& a, const std::vector<Rect>& b) {
    return !(a == b);
}
inline bool operator!=(const std::vector<Rect>& a, const FrameList& b) {
    return !(a == b);
}
