#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "pilot/Proof.h"
#include "readers/ReadProblem.h"

// The level check's words: what a problem a reader found means for a level author, and the
// pilot's verdict. (Each problem's line and the report's printing: format and print, declared
// with the report in LevelCheck.h.)
namespace level_check {

// Keeps a problem a reader hands over, unless it has it already: every cell reads its tile's
// file, and every column that scrolls back in reads its tiles again.
void keepOnce(std::vector<ReadProblem>& kept, const ReadProblem& problem);

// The text in double quotes.
std::string quoted(const std::string& text);

// What a problem a reader found means for a level author, when nothing more is known of it.
std::string described(const ReadProblem& problem);

// The verdict on a level flown through: three times round, and once round from each of the
// `startCount` ways a round can begin when there is more than one; its narrowest column and,
// where graded, what it asks of a person.
std::string passableVerdict(const pilot::ProofResult& proof, size_t startCount);

// The verdict on a level no flight gets through: where the last flight crashed, in which of the
// ways a round can begin when not the plain one, and why in the studio's words (`reason`, left
// out when empty).
std::string impassableVerdict(const pilot::ProofResult& proof, const std::string& reason);

}  // namespace level_check
