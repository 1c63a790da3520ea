#include "generator/CaveFill.h"

#include <algorithm>

#include "flight/Flight.h"
#include "generator/CaveDesign.h"

namespace generator {

namespace {

// Where the search for each grade begins, in tightness: found by generating many caves of each.
int32_t firstTightness(pilot::Grade grade) {
    switch (grade) {
        case pilot::Grade::Easy:
            return 150;
        case pilot::Grade::Fair:
            return 550;
        case pilot::Grade::Hard:
            return 750;
        case pilot::Grade::Expert:
            return 920;
    }
    return 0;
}

// Designs of one seed are steered within this much of the grade's start, until the bracket is
// this narrow; then the next seed.
constexpr int32_t kBracket = 250;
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
      robot_(flight::robotAtStart(pilot::robotShape(robot))),
      author_(author),
      seed_(seed),
      grade_(grade) {
    outcome_.cave = author;
    startRound();
    const int32_t closed = closedColumn(author);
    if (closed >= 0) {
        finish(false, closed);
        return;
    }
    bool anyEmpty = false;
    for (int32_t c = 0; c < kColumns; ++c) {
        anyEmpty = anyEmpty || author.columnEmpty(c);
    }
    if (!anyEmpty) {
        finish(false, -1);  // nothing to fill
        return;
    }
    nextDesign();
}

CaveFill::~CaveFill() = default;

void CaveFill::startRound() {
    looser_ = std::max(0, firstTightness(grade_) - kBracket);
    tighter_ = std::min(kTightest, firstTightness(grade_) + kBracket);
    tightness_ = firstTightness(grade_);
}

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
    while (!done_) {
        bool made = false;
        for (int32_t attempt = 0; attempt < kDesignTries && !made; ++attempt) {
            const Design design =
                designCave(author_, designSeed(seed_, round_, attempt), tightness_);
            if (design.troubleColumn >= 0) {
                trouble_ = design.troubleColumn;
            }
            if (design.blockedColumn >= 0) {
                finish(false, design.blockedColumn);
                return;
            }
            if (design.made) {
                candidate_ = design.cave;
                made = true;
            }
        }
        if (!made) {
            // No design of this seed fits the author's columns at this tightness: a looser one
            // may; none at all at the roomiest.
            if (tightness_ == 0) {
                finish(false, trouble_);
                return;
            }
            tighter_ = tightness_;
            tightness_ = 0;
            continue;
        }
        // A design seen before (tightness moves the shapes in steps) is judged as it was.
        const auto seen = std::find_if(seen_.begin(), seen_.end(),
                                       [this](const Seen& s) { return s.cave == candidate_; });
        if (seen == seen_.end()) {
            everyStart_ = false;
            proof_ =
                std::make_unique<pilot::LevelProof>(physics_, robot_, levelOf(candidate_), false);
            return;
        }
        judge(seen->verdict);
    }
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
    Verdict verdict;
    verdict.passable = result.passable;
    verdict.grade = result.person.grade;
    verdict.trouble = result.passable ? result.person.tightestColumn : result.failed.crashColumn;
    if (!everyStart_ && result.passable && verdict.grade == grade_) {
        // The grade asked for, from a round's plain start: now every way a round can begin.
        everyStart_ = true;
        proof_ = std::make_unique<pilot::LevelProof>(physics_, robot_, levelOf(candidate_), true);
        return false;
    }
    seen_.push_back({candidate_, verdict});
    judge(verdict);
    if (!done_) {
        nextDesign();
    }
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

void CaveFill::judge(const Verdict& verdict) {
    // Where the flights crash, or most of a person's flights: at the author's own rock, the
    // fill may not be to blame.
    const int32_t authors = authorsColumnFrom(verdict.trouble);
    trouble_ = authors >= 0 ? authors : verdict.trouble;
    const bool tooEasy =
        verdict.passable && static_cast<int>(verdict.grade) < static_cast<int>(grade_);
    if (!tooEasy && authors >= 0 && tightness_ == 0) {
        // Even the roomiest fill is too hard, or blocked, at the author's rock.
        finish(false, authors);
        return;
    }
    if (++judged_ >= kMostDesigns) {
        finish(false, trouble_);
        return;
    }
    (tooEasy ? looser_ : tighter_) = tightness_;
    if (!tooEasy && authors >= 0) {
        tightness_ = 0;  // the trouble is at the author's rock: would the roomiest fill do?
        looser_ = 0;
    } else if (tighter_ - looser_ < kNarrowestBracket) {
        // This seed's shapes skip over the grade: the next seed, from the grade's own start.
        ++round_;
        startRound();
    } else {
        tightness_ = (looser_ + tighter_) / 2;
    }
}

FillOutcome fillCave(const Physics& physics, const Entity& robot, const Cave& author, uint64_t seed,
                     pilot::Grade grade) {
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
