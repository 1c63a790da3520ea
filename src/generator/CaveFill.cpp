#include "generator/CaveFill.h"

#include "generator/CaveDesign.h"

namespace generator {

namespace {

// Where the search for each grade begins, in tightness: found by generating many caves of each.
int32_t firstTightness(pilot::Grade grade) {
    switch (grade) {
        case pilot::Grade::Easy:
            return 150;
        case pilot::Grade::Fair:
            return 450;
        case pilot::Grade::Hard:
            return 700;
        case pilot::Grade::Expert:
            return 950;
    }
    return 0;
}

// Designs of one seed are steered until the bracket is this narrow; then the next seed.
constexpr int32_t kNarrowestBracket = 60;
// A crash this many columns before an author's column, or in it, is a crash at the author's
// rock.
constexpr int32_t kNearTheAuthorsRock = 2;
// Designs that don't fit together before a seed is given up.
constexpr int32_t kDesignTries = 64;

uint64_t designSeed(uint64_t seed, int32_t round, int32_t attempt) {
    Random mix(seed ^ (0x5851f42d4c957f2dull * static_cast<uint64_t>(round + 1)) ^
               (static_cast<uint64_t>(attempt) << 40));
    return mix.next();
}

}  // namespace

CaveFill::CaveFill(const Physics& physics, const Entity& robot, const Cave& author, uint64_t seed,
                   pilot::Grade grade)
    : physics_(physics),
      robot_(pilot::robotShape(robot)),
      author_(author),
      seed_(seed),
      grade_(grade),
      tighter_(kTightest),
      tightness_(firstTightness(grade)) {
    outcome_.cave = author;
    const int32_t closed = closedColumn(author);
    if (closed >= 0) {
        finish(false, closed);
        return;
    }
    nextDesign();
}

CaveFill::~CaveFill() = default;

void CaveFill::finish(bool filled, int32_t blockedColumn) {
    outcome_.filled = filled;
    outcome_.blockedColumn = filled ? -1 : blockedColumn;
    if (!filled) {
        outcome_.cave = author_;
    }
    proof_.reset();
    done_ = true;
}

void CaveFill::nextDesign() {
    for (int32_t attempt = 0; attempt < kDesignTries; ++attempt) {
        const Design design = designCave(author_, designSeed(seed_, round_, attempt), tightness_);
        if (design.troubleColumn >= 0) {
            lastCrashColumn_ = design.troubleColumn;
        }
        if (design.blockedColumn >= 0) {
            finish(false, design.blockedColumn);
            return;
        }
        if (design.made) {
            candidate_ = design.cave;
            everyStart_ = false;
            proof_ = std::make_unique<pilot::LevelProof>(physics_, robot_, levelOf(candidate_),
                                                         false);
            return;
        }
    }
    // No design of this seed fits the author's columns at this tightness: a looser one may.
    if (tightness_ == 0) {
        finish(false, lastCrashColumn_);
        return;
    }
    tighter_ = tightness_;
    tightness_ = looser_;
    looser_ = 0;
    nextDesign();
}

bool CaveFill::advance(int32_t frames) {
    if (done_) {
        return true;
    }
    if (!proof_->advance(frames)) {
        return false;
    }
    const pilot::ProofResult& result = proof_->result();
    ++outcome_.designsProved;
    if (everyStart_ && result.passable) {
        outcome_.cave = candidate_;
        outcome_.proof = result;
        finish(true, -1);
        return true;
    }
    judgePlainProof();
    return done_;
}

int32_t CaveFill::authorsColumnFrom(int32_t column) const {
    if (column < 0) {
        return -1;
    }
    for (int32_t k = 0; k <= kNearTheAuthorsRock; ++k) {
        const int32_t c = (column + k) % kColumns;
        if (!author_.columnEmpty(c)) {
            return c;
        }
    }
    return -1;
}

void CaveFill::judgePlainProof() {
    const pilot::ProofResult& result = proof_->result();
    const bool graded = result.passable && !everyStart_;
    if (graded && result.person.grade == grade_) {
        // The grade asked for, from a round's plain start: now every way a round can begin.
        everyStart_ = true;
        proof_ = std::make_unique<pilot::LevelProof>(physics_, robot_, levelOf(candidate_), true);
        return;
    }
    // Where the flights crash, or most of a person's flights: at the author's own rock, the
    // fill may not be to blame.
    const int32_t trouble = result.passable ? result.person.tightestColumn : result.failed.crashColumn;
    const int32_t authors = authorsColumnFrom(trouble);
    lastCrashColumn_ = authors >= 0 ? authors : trouble;
    const bool tooHard = !graded || static_cast<int>(result.person.grade) > static_cast<int>(grade_);
    if (tooHard && authors >= 0 && tightness_ == 0) {
        // Even the roomiest fill is too hard or blocked at the author's rock.
        finish(false, authors);
        return;
    }
    const bool tooEasy = graded && static_cast<int>(result.person.grade) < static_cast<int>(grade_);
    if (tooEasy) {
        looser_ = tightness_;
    } else {
        tighter_ = tightness_;
    }
    if (outcome_.designsProved >= kMostDesigns) {
        finish(false, lastCrashColumn_);
        return;
    }
    if (tighter_ - looser_ < kNarrowestBracket) {
        // This seed's shapes skip over the grade: the next seed, from the grade's own start.
        ++round_;
        looser_ = 0;
        tighter_ = kTightest;
        tightness_ = firstTightness(grade_);
    } else if (tooHard && authors >= 0) {
        tightness_ = 0;  // the trouble is at the author's rock: would the roomiest fill do?
    } else if (!result.passable && looser_ == 0) {
        tightness_ = tightness_ / 3;  // blocked: straight down toward the roomiest
    } else {
        tightness_ = (looser_ + tighter_) / 2;
    }
    nextDesign();
}

FillOutcome fillCave(const Physics& physics, const Entity& robot, const Cave& author,
                     uint64_t seed, pilot::Grade grade) {
    CaveFill fill(physics, robot, author, seed, grade);
    while (!fill.advance(1 << 20)) {
    }
    return fill.outcome();
}

FillOutcome generateCave(const Physics& physics, const Entity& robot, uint64_t seed,
                         pilot::Grade grade) {
    return fillCave(physics, robot, Cave{}, seed, grade);
}

}  // namespace generator
