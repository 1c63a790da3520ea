// The player's best distance on each level, kept between games in a small text file in the
// player's state folder: $XDG_STATE_HOME/zephlark/best, or ~/.local/state/zephlark/best. One line
// per level, "<columns> <level name>". Only the player's game (--play) reads or writes it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace play {

// The best file for these values of XDG_STATE_HOME and HOME (either may be null): in the game's
// state folder by the XDG base directory rules (xdg::stateFolder). Empty when there is no home
// folder either.
std::string bestFileName(const char* stateHome, const char* home);

// The same, from the environment.
std::string bestFileName();

// Reads the file's text into `bests`. False when a line is not "<columns> <level name>" (a whole
// number from 0 to 2147483647, one space, a name): the text is then no best file of the game's.
bool readBests(std::string_view text, std::map<std::string, int32_t>& bests);

// The file's text for `bests`, one line per level in the order of their names. A name holding a
// line end can't be kept and is left out.
std::string bestsText(const std::map<std::string, int32_t>& bests);

// Replaces the file with `text` all at once (files::FileReplacement): the text goes into a new
// file beside it, is flushed to the disk, and the new file is renamed over the old one, so the
// file holds either the old text or the new, never a part. The folders on the way are made (mode
// 0700) when missing. Returns an empty text, or the reason it could not.
std::string writeAtomically(const std::string& fileName, const std::string& text);

// The bests of one game: read once at the start, written again after each round that changed
// one. A file that can't be read or isn't a best file is left out, and so is a write that fails:
// the game says so once, through `warn`, and plays on with the bests it has.
class Bests {
public:
    using Warn = std::function<void(const std::string& line)>;

    // `fileName` empty: nothing is read or written, the bests last as long as the game.
    Bests(std::string fileName, Warn warn);

    // Whether the level has a best yet.
    bool has(const std::string& level) const { return bests_.count(level) != 0; }

    // The best on the level so far; 0 when it has none.
    int32_t best(const std::string& level) const;

    // A round on the level ended `columns` columns in. True when that is the level's first round
    // or goes further than its best: the best becomes it, and the file is written.
    bool take(const std::string& level, int32_t columns);

    const std::string& fileName() const { return fileName_; }

private:
    void warnOnce(const std::string& line);

    std::string fileName_;
    Warn warn_;
    std::map<std::string, int32_t> bests_;
    bool warned_ = false;
};

}  // namespace play
