// The second cave: a tunnel three to four rows high that winds up and down. Where the first
// cave moves one surface at a time, here the roof and the floor move together: the roof goes
// first where the tunnel climbs and the floor first where it dives, so each bend squeezes the
// way to three rows for a column or two before it opens again. A staircase climbs half a row
// at a time, a dive drops two rows, a deep passage climbs three rows into a high hall hung
// with curves, and the tunnel dips once more before the seam. Every slope and cliff of the
// floor and of the roof appears on the way; the last column joins the first.
//
// Heights are in half rows from the top; the comments give the columns and the new height.
#include "level_1.h"

#include "text_files.h"

namespace asset_gen {

const CavePlan& levelOnePlan() {
    using S = Shape;
    static const CavePlan plan = [] {
        CavePlan p;
        p.ceiling = 4;  // two rows of rock above, two below: four rows open at the start
        p.floor = 12;
        p.ceilingSteps = {
            flat(7),                 // 0-6, the start
            fall(S::SlopeModerate),  // 7: 6, the dive, roof first
            flat(3),                 // 8-10
            fall(S::SlopeGradual),   // 11: 7, a squeeze
            flat(2),                 // 12-13
            rise(S::SlopeSteep),     // 14: 6, the staircase up
            flat(2),                 // 15-16
            rise(S::CliffSteep),     // 17: 5
            flat(2),                 // 18-19
            rise(S::SlopeSteep),     // 20: 4
            flat(5),                 // 21-25
            fall(S::CliffSteep),     // 26: 6, the deep dive, floor first
            flat(3),                 // 27-29
            fall(S::SlopeSteep),     // 30: 8, the deep passage
            flat(3),                 // 31-33
            rise(S::CliffGradual),   // 34: 6, the climb to the hall, roof first
            flat(3),                 // 35-37
            rise(S::SlopeGradual),   // 38: 4
            flat(3),                 // 39-41
            rise(S::SlopeModerate),  // 42: 2, the high hall
            flat(5),                 // 43-47
            fall(S::SlopeGradual),   // 48: 3, down from the hall
            flat(2),                 // 49-50
            fall(S::CliffGradual),   // 51: 4
            flat(2),                 // 52-53
            fall(S::SlopeGradual),   // 54: 5, the last dip
            flat(2),                 // 55-56
            fall(S::CliffGradual),   // 57: 6
            flat(3),                 // 58-60
            rise(S::CliffGradual),   // 61: 4, back to the start
            flat(2),                 // 62-63
        };
        p.floorSteps = {
            flat(8),                 // 0-7, the start
            fall(S::SlopeSteep),     // 8: 14, the dive
            flat(3),                 // 9-11
            rise(S::SlopeSteep),     // 12: 13, the squeeze, three rows
            flat(2),                 // 13-14
            rise(S::CliffSteep),     // 15: 12, the staircase up, floor after roof
            flat(2),                 // 16-17
            rise(S::SlopeSteep),     // 18: 11
            flat(2),                 // 19-20
            rise(S::CliffSteep),     // 21: 10
            flat(3),                 // 22-24
            fall(S::CliffSteep),     // 25: 12, the deep dive
            flat(3),                 // 26-28
            fall(S::SlopeModerate),  // 29: 14
            flat(5),                 // 30-34, the deep passage
            rise(S::CliffGradual),   // 35: 12
            flat(3),                 // 36-38
            rise(S::SlopeModerate),  // 39: 10
            flat(7),                 // 40-46, the high hall
            fall(S::CliffGradual),   // 47: 11
            flat(2),                 // 48-49
            fall(S::SlopeGradual),   // 50: 12
            flat(2),                 // 51-52
            fall(S::CliffGradual),   // 53: 13, the last dip, floor first
            flat(2),                 // 54-55
            fall(S::SlopeGradual),   // 56: 14
            flat(3),                 // 57-59
            rise(S::SlopeGradual),   // 60: 12
            flat(3),                 // 61-63
        };
        p.ornaments = {
            {44, 1, tileName(S::CurveConvex, 2)},   // hanging from the roof of the hall
            {46, 4, tileName(S::CurveConcave, 0)},  // on the floor of the hall
        };
        p.keepClear = kLevelOneStart;
        return p;
    }();
    return plan;
}

std::string levelOneText() {
    return levelText(buildCave(levelOnePlan()));
}

}  // namespace asset_gen
