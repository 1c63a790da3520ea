/*
 * Builds the text a level author reads: what each reader problem means, the pilot's verdicts, each
 * problem's "file:line:column: message" line, and the exit code. `described` picks its wording by
 * problem kind and adds near-name suggestions for unknown keywords and tile names. `print` writes
 * every problem and then the verdict, but the verdict only when the level was flown.
 */
#include "checker/ReportText.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "checker/LevelCheck.h"
#include "checker/NearNames.h"
#include "flight/Flight.h"
#include "readers/Printable.h"

namespace level_check {

void keepOnce(std::vector<ReadProblem>& kept, const ReadProblem& problem) {
    // Relies on `ReadProblem`'s equality: a problem handed over again from another cell or a
    // re-read column is dropped, and the rest keep the order they were first found in.
    if (std::find(kept.begin(), kept.end(), problem) == kept.end()) {
        kept.push_back(problem);
    }
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// What a problem a reader found means for a level author, when nothing more is known of it.
std::string described(const ReadProblem& problem) {
    // An empty word means the reader ran out of text rather than meeting a wrong word.
    const std::string found = problem.word.empty() ? "the end of the file" : quoted(problem.word);
    switch (problem.kind) {
        case ProblemKind::CantOpen:
            return "can't be opened (" + problem.why + ")";
        case ProblemKind::TooLong:
        case ProblemKind::OverLimit:
            return limitMessage(problem);
        case ProblemKind::UnknownType:
            return "unknown type keyword " + quoted(problem.word) +
                   ": the tile is read as EMPTY, neither solid nor drawn" +
                   didYouMean(nearTypeKeywords(problem.word));
        case ProblemKind::ReadingStops:
            // An empty record name gets the shorter message, which names no record and says
            // nothing of the rest of the file.
            if (*problem.record == '\0') {
                return std::string("expected ") + problem.what + ", found " + found +
                       ": the reader stops here";
            }
            return std::string("expected ") + problem.what + " in the " + problem.record +
                   " record, found " + found +
                   ": the reader stops here and drops the rest of the file";
        case ProblemKind::NotATileName:
            return quoted(problem.word) + " is no tile name" +
                   didYouMean(nearTileNames(problem.word));
        case ProblemKind::WordsRunOut:
            return "the file ends after " + std::to_string(problem.count) + " words";
        case ProblemKind::WordBeyondLastCell:
            return "this word and the rest of the file are never read";
    }
    // Reached only for a kind value outside the listed cases, and gives an empty text.
    return {};
}

std::string passableVerdict(const pilot::ProofResult& proof, size_t startCount) {
    const pilot::Flightplan& flight = proof.flight;
    std::string narrowest;
    // A negative frame means no narrowest column was noted, and that part of the message is left
    // out.
    if (flight.narrowestFrame >= 0) {
        narrowest = "; narrowest at column " + std::to_string(flight.narrowestColumn) + ", with " +
                    std::to_string(flight.narrowestFlights) + " different flights alive there";
    }
    const std::string others = startCount > 1
                                   ? ", and once round from each of the " +
                                         std::to_string(startCount) + " ways a round can begin"
                                   : "";
    return "passable: flown three times round" + others + narrowest +
           (proof.person.graded ? "; for a person: " + pilot::describe(proof.person) : "");
}

std::string impassableVerdict(const pilot::ProofResult& proof, const std::string& reason) {
    const pilot::Flightplan* failed = &proof.failed;
    const pilot::Start failedStart = proof.failedStart;
    std::string message = "impassable: every flight has crashed by frame " +
                          std::to_string(failed->crashFrame) + ", at column " +
                          std::to_string(failed->crashColumn);
    if (!proof.failedAtPlainStart) {
        // The climb accumulator divided by one step and rounded gives whole frames. The scroll
        // remainder is negated to count pixels, so a remainder of -5 reads as 5 pixels.
        const int frames =
            static_cast<int>(std::lround(failedStart.climbAccumulator / flight::kClimbStep));
        message += " (in a round that begins " + std::to_string(frames) +
                   " frames into the climb rule's six and " +
                   std::to_string(-failedStart.scrollRemainder) + " pixels into a tile's scroll)";
    }
    if (!reason.empty()) {
        message += "; " + reason;
    }
    return message;
}

std::string format(const Problem& problem) {
    std::string text = problem.file;
    // A line of 0 or less marks a problem of the whole file, printed as "level.txt: message"
    // rather than "level.txt:3:7: message".
    if (problem.line > 0) {
        text += ":" + std::to_string(problem.line) + ":" + std::to_string(problem.column);
    }
    return printable(text + ": " + problem.message);
}

void print(const Report& report, std::ostream& out) {
    for (const Problem& problem : report.problems) {
        out << format(problem) << '\n';
    }
    if (report.flown) {
        out << format(report.verdict) << '\n';
    }
    out.flush();
}

int exitCode(const Report& report) {
    // Any problem, or a level never flown, outranks the verdict. Only a flown level with no
    // problems gets kSound or kImpassable.
    if (!report.problems.empty() || !report.flown) {
        return kFileProblems;
    }
    return report.passable ? kSound : kImpassable;
}

}  // namespace level_check
