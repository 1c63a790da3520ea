#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "readers/ReadProblem.h"
#include "readers/TextScanner.h"
#include "world/Entity.h"
#include "world/Rect.h"

// The body of entity and tile files: BLOCK, ANIMATION and ENDBLOCK records, each keyword alone
// on its line. Entity files give every rectangle as x, y, width and height; tile files give
// squares as x, y and one side.
enum class RectangleForm { WidthAndHeight, Square };

// What one file may give, far beyond the game's own content (a tile has one block of two
// frames, the robot two blocks of four frames at most). Every cell of the level holds its own
// copy of its tile, read from its file, so these bound the level's memory too. Blocks copied by
// repeated ENDBLOCK lines share their frames and count only as blocks.
constexpr size_t kMaxBlocks = 64;              // blocks of one entity or tile
constexpr size_t kMaxAnimationsPerBlock = 16;  // animations of one block
constexpr size_t kMaxFrames = 4096;            // frames read from one file, all blocks together

// The frames of the latest reading of each file, so that a file read again with the same frames
// shares them instead of storing them once more: every cell of the level reads its tile's file,
// and every column that scrolls back in reads its tiles again. Frames are compared, never
// assumed: a file that has changed gets its new frames. Readers keep one each; it changes
// nothing in what they read.
class RecentFrames {
public:
    static constexpr size_t kMaxFiles = 64;  // files remembered (the game reads 38)

    std::vector<Rect> scratch;  // where the reader collects an animation's frames

    // Starts the reading of `fileName`; its animations follow in file order.
    void beginFile(const std::string& fileName);

    // The list holding the frames in `scratch`, for the next animation of the file: the one its
    // latest reading had in that place when the frames are the same, or else a new one.
    FrameList frameList();

    // Ends the reading of the file: animations of its latest reading past the last one read
    // this time are forgotten.
    void endFile();

private:
    struct FileFrames {
        std::string fileName;
        std::vector<FrameList> lists;  // one per animation, in file order
    };
    static constexpr size_t kNone = static_cast<size_t>(-1);

    std::vector<FileFrames> files_;
    size_t current_ = kNone;  // the file being read in files_, kNone when not remembered
    size_t next_ = 0;         // the place of its next animation
};

// Reads a number of the file `fileName`. When none stands there, hands `problems` a
// ReadingStops saying that `what` was expected, in the record `record` ("" in a header), and
// what stands there instead, and returns false.
bool readNumber(TextScanner& in, int32_t& value, const std::string& fileName, const char* what,
                const char* record, const ProblemSink& problems);

// A frame as a file gives it, and where its first number stands.
struct PlacedFrame {
    Rect frame;
    TextPosition at;
};

// Reads records until the end of the text or the first unreadable number, adding each block
// to `entity` at its ENDBLOCK. `line` receives every line read. What lies beyond a limit is
// ignored and handed to `problems` once per limit (OverLimit), naming `fileName`: a block past
// the last one ends the reading, frames and animations past theirs are read over and dropped.
// A number that isn't there ends the reading too (ReadingStops). When `placed` is given, every
// frame kept is added to it, in file order.
void readBlocks(TextScanner& in, std::string& line, RectangleForm form, Entity& entity,
                const std::string& fileName, RecentFrames& recent, const ProblemSink& problems,
                std::vector<PlacedFrame>* placed = nullptr);
