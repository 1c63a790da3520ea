/*
 * Builds an Entity from an entity file's text: a name word, then the box's four numbers, then the
 * block records through readBlocks, reporting where the header stops short.
 */
#include "readers/EntityReader.h"

#include "readers/BlockGrammar.h"
#include "readers/TextScanner.h"

Entity EntityReader::getEntity(const std::string& path) {
    std::string fileName;
    // When the file can't be read, an entity without blocks is returned and no text is parsed.
    if (!readContentFile(kEntityDirectory, path, kEntityExtension, fileName, contents_, problems)) {
        return Entity();
    }
    return readEntity(contents_, fileName);
}

Entity EntityReader::readEntity(std::string_view text, const std::string& fileName) {
    TextScanner in(text);
    std::string name;
    int32_t box[4] = {0, 0, 0, 0};
    bool whole = in.readWord(name);
    if (!whole) {
        ReadProblem problem;
        problem.kind = ProblemKind::ReadingStops;
        problem.file = fileName;
        problem.at = in.position();
        problem.what = "the entity's name";
        problems(problem);
    }
    // Each description is what a problem names as expected when that number is missing.
    static const char* const kBox[4] = {"the entity's x", "the entity's y", "the entity's width",
                                        "the entity's height"};
    // `whole` stops at the first missing number: with only x and y read, width and height stay 0
    // and no blocks are read.
    for (int i = 0; i < 4 && whole; ++i) {
        whole = readNumber(in, box[i], fileName, kBox[i], "", problems);
    }
    Entity result(box[0], box[1], box[2], box[3]);
    if (whole) {
        readBlocks(in, line, RectangleForm::WidthAndHeight, result, fileName, recentFrames_,
                   problems);
    }
    return result;
}
