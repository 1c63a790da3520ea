#include "readers/BlockGrammar.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "world/AnimatedSprite.h"
#include "world/Animation.h"

namespace {

// The block being read. Before any BLOCK it is the default sprite at offset (0, 0), so an
// ENDBLOCK there adds that sprite with the animations read so far.
struct PendingBlock {
    AnimatedSprite sprite;
    int32_t xOff = 0;
    int32_t yOff = 0;
};

// The reading of one file: its pending block, what it has taken so far against the limits, and
// which limits it has already reported.
struct BlockReading {
    TextScanner& in;
    RectangleForm form;
    const std::string& fileName;
    RecentFrames& recent;
    const ProblemSink& problems;
    std::vector<PlacedFrame>* placed;
    PendingBlock pending;
    size_t framesKept = 0;
    bool framesReported = false;
    bool animationsReported = false;

    // Reports the limit once per file ("<file>: more than <limit> <what>; the rest is ignored.").
    void reportOnce(bool& reported, size_t limit, const char* what) {
        if (!reported) {
            ReadProblem problem;
            problem.kind = ProblemKind::OverLimit;
            problem.file = fileName;
            problem.count = limit;
            problem.what = what;
            problems(problem);
            reported = true;
        }
    }

    bool readNumber(int32_t& value, const char* record) {
        return ::readNumber(in, value, fileName, "a number", record, problems);
    }

    // Reads a rectangle in the file's form; a square's side is both its width and its height.
    // `at` gets where its first number stands.
    bool readRectangle(Rect& r, const char* record, TextPosition& at) {
        if (!readNumber(r.x, record)) {
            return false;
        }
        at = in.lastStart();
        if (!readNumber(r.y, record) || !readNumber(r.w, record)) {
            return false;
        }
        if (form == RectangleForm::Square) {
            r.h = r.w;
            return true;
        }
        return readNumber(r.h, record);
    }

    bool readBlockHeader() {
        Rect dst;
        int32_t xOff = 0;
        int32_t yOff = 0;
        int32_t frameRate = 0;
        TextPosition dstAt;
        if (!readRectangle(dst, "BLOCK", dstAt) || !readNumber(xOff, "BLOCK") ||
            !readNumber(yOff, "BLOCK") || !readNumber(frameRate, "BLOCK")) {
            return false;
        }
        pending.sprite = AnimatedSprite(dst.x, dst.y, dst.w, dst.h, frameRate);
        pending.xOff = xOff;
        pending.yOff = yOff;
        return true;
    }

    // Frames are read as they come: the count only bounds the loop, so a huge count in a short
    // file costs no more than the file's own frames. Frames past the file's limit, and whole
    // animations past a block's, are read over so that the records after them stay in step.
    bool readAnimation() {
        int32_t count = 0;
        if (!readNumber(count, "ANIMATION")) {
            return false;
        }
        const bool kept = pending.sprite.animations.size() < kMaxAnimationsPerBlock;
        if (!kept) {
            reportOnce(animationsReported, kMaxAnimationsPerBlock, "animations in a block");
        }
        std::vector<Rect>& frames = recent.scratch;
        frames.clear();
        for (int32_t i = 0; i < count; ++i) {
            Rect frame;
            TextPosition frameAt;
            if (!readRectangle(frame, "ANIMATION", frameAt)) {
                return false;
            }
            if (!kept) {
                continue;
            }
            if (framesKept == kMaxFrames) {
                reportOnce(framesReported, kMaxFrames, "frames");
                continue;
            }
            frames.push_back(frame);
            ++framesKept;
            if (placed != nullptr) {
                placed->push_back(PlacedFrame{frame, frameAt});
            }
        }
        if (kept) {
            Animation animation;
            animation.frames = recent.frameList();
            pending.sprite.push_animation(std::move(animation));
        }
        return true;
    }
};

void readRecords(BlockReading& reading, std::string& line, Entity& entity) {
    TextScanner& in = reading.in;
    while (in.readLine(line)) {
        bool readable = true;
        if (line == "BLOCK") {
            readable = reading.readBlockHeader();
        } else if (line == "ANIMATION") {
            readable = reading.readAnimation();
        } else if (line == "ENDBLOCK") {
            if (entity.blocks.size() >= kMaxBlocks) {
                // Nothing later in the file can change the entity any more.
                bool reported = false;
                reading.reportOnce(reported, kMaxBlocks, "blocks");
                return;
            }
            entity.addSprite(reading.pending.sprite, reading.pending.xOff, reading.pending.yOff);
        }
        if (!readable) {
            return;
        }
    }
}

}  // namespace

bool readNumber(TextScanner& in, int32_t& value, const std::string& fileName, const char* what,
                const char* record, const ProblemSink& problems) {
    if (in.readInt(value)) {
        return true;
    }
    ReadProblem problem;
    problem.kind = ProblemKind::ReadingStops;
    problem.file = fileName;
    problem.at = in.position();
    problem.word.assign(in.wordAhead());
    problem.what = what;
    problem.record = record;
    problems(problem);
    return false;
}

void RecentFrames::beginFile(const std::string& fileName) {
    next_ = 0;
    for (current_ = 0; current_ < files_.size(); ++current_) {
        if (files_[current_].fileName == fileName) {
            return;
        }
    }
    if (files_.size() < kMaxFiles) {
        files_.push_back(FileFrames{fileName, {}});
        current_ = files_.size() - 1;
    } else {
        current_ = kNone;
    }
}

FrameList RecentFrames::frameList() {
    if (current_ == kNone) {
        return FrameList(scratch);
    }
    std::vector<FrameList>& lists = files_[current_].lists;
    const size_t place = next_++;
    if (place < lists.size()) {
        if (lists[place] != scratch) {
            lists[place] = FrameList(scratch);
        }
        return lists[place];
    }
    lists.push_back(FrameList(scratch));
    return lists.back();
}

void RecentFrames::endFile() {
    if (current_ != kNone) {
        std::vector<FrameList>& lists = files_[current_].lists;
        lists.erase(lists.begin() + static_cast<std::ptrdiff_t>(std::min(next_, lists.size())),
                    lists.end());
    }
    current_ = kNone;
}

void readBlocks(TextScanner& in, std::string& line, RectangleForm form, Entity& entity,
                const std::string& fileName, RecentFrames& recent, const ProblemSink& problems,
                std::vector<PlacedFrame>* placed) {
    BlockReading reading{in, form, fileName, recent, problems, placed, PendingBlock{}};
    recent.beginFile(fileName);
    readRecords(reading, line, entity);
    recent.endFile();
}
