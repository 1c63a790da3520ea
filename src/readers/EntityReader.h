#pragma once

#include <string>
#include <string_view>

#include "readers/BlockGrammar.h"
#include "readers/ReadProblem.h"
#include "world/Entity.h"

// Where the game's entities live: data/entities/<name>.ent.
constexpr char kEntityDirectory[] = "data/entities/";
constexpr char kEntityExtension[] = ".ent";

// The file of the entity <name>.
inline std::string entityFileName(const std::string& name) {
    return kEntityDirectory + name + kEntityExtension;
}

// Reads entity files: data/entities/<name>.ent, a header (a name word and the box x, y, w, h)
// followed by BLOCK, ANIMATION and ENDBLOCK records.
class EntityReader {
public:
    std::string line;  // the line last read

    // Where the reader hands what it finds wrong with a file; the game's sink prints it.
    ProblemSink problems = printProblem;

    // Never throws on bad files: a file that can't be opened is reported (CantOpen) and gives
    // an entity without blocks.
    Entity getEntity(const std::string& path);

    // Builds the entity from a file's text; `fileName` is what problems name. A header cut
    // short gives the box numbers read so far (the rest 0) and no blocks; an unreadable number
    // ends the reading there, keeping the blocks completed before it. Where the reading stops
    // early is reported (ReadingStops), for whoever listens: the game says nothing of it.
    Entity readEntity(std::string_view text, const std::string& fileName);

private:
    std::string contents_;
    RecentFrames recentFrames_;  // frames shared with the latest reading of the same file
};
