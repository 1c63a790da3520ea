/*
 * Turns a ReadProblem into the line the game prints. gameMessage picks the text by kind, and
 * limitMessage supplies the tail that TooLong and OverLimit share. printProblem escapes the whole
 * message through printable(), including the file name, and prints nothing when gameMessage
 * returns empty.
 */
#include "readers/ReadProblem.h"

#include <cstdio>
#include <cstring>

#include "readers/Printable.h"

bool operator==(const ReadProblem& a, const ReadProblem& b) {
    // what and record are compared by their text, not their address, so both must point to valid
    // strings, never null.
    return a.kind == b.kind && a.file == b.file && a.at == b.at && a.word == b.word &&
           a.why == b.why && std::strcmp(a.what, b.what) == 0 &&
           std::strcmp(a.record, b.record) == 0 && a.count == b.count;
}

std::string limitMessage(const ReadProblem& problem) {
    if (problem.kind == ProblemKind::TooLong) {
        return "longer than " + std::to_string(problem.count) + " bytes; the rest is ignored.";
    }
    return "more than " + std::to_string(problem.count) + " " + problem.what +
           "; the rest is ignored.";
}

std::string gameMessage(const ReadProblem& problem) {
    switch (problem.kind) {
        case ProblemKind::CantOpen:
            return "Unable to open " + problem.file;
        case ProblemKind::UnknownType:
            return "Unable to open " + problem.file + ". TYPE \"" + problem.word + "\" unknown.";
        case ProblemKind::TooLong:
        case ProblemKind::OverLimit:
            return problem.file + ": " + limitMessage(problem);
        case ProblemKind::ReadingStops:
        case ProblemKind::NotATileName:
        case ProblemKind::WordsRunOut:
        case ProblemKind::WordBeyondLastCell:
            // These kinds fall through to the empty message below, which printProblem leaves
            // unprinted.
            break;
    }
    return {};
}

void printProblem(const ReadProblem& problem) {
    const std::string message = gameMessage(problem);
    if (!message.empty()) {
        std::printf("%s\n", printable(message).c_str());
    }
}
