// cave_range: the range of the cave generator, drawn. Generates the caves of many seeds at each
// grade exactly as `zephlark --generate` does, checks every one (filled, graded as asked, every
// tile joining its neighbours, no two alike) and draws, for each grade, a two-dimensional
// histogram of two measures of the caves: the mean opening (rows open between the rock, at
// each column's left edge, averaged round the loop) and how much the way climbs and falls (the
// rows the middle of the opening rises and sinks in a loop, all added up).
//
//   cave_range [--seeds N] [--threads N] OUT.png
//
// Run it from the project root, where data/ lies (the robot is read from there). It prints one
// line per grade (caves, distinct, the slowest and the mean time) and exits 1 when any cave
// fails a check.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "canvas.h"
#include "flight/Flight.h"
#include "generator/CaveFill.h"
#include "glyphs.h"
#include "png/PngWriter.h"
#include "readers/EntityReader.h"

namespace {

using generator::Cave;
using generator::kColumns;
using generator::kHalfRows;

// The two quantities plotted for one cave: x is the opening and y is the climb and fall.
struct Measures {
    double meanOpening = 0.0;   // rows
    double climbAndFall = 0.0;  // rows a loop
};

// Bit h of leftRock is set where half row h is rock. Each column adds its open half rows / 2 /
// kColumns, which averages the opening in rows. The middle is (top + bottom + 1) / 2 in half rows,
// halved again to give rows: open half rows 4 to 7 give a middle of 12 / 4 = 3 and an opening of
// 2. A column with no open half row keeps top = bottom = -1, which gives a middle of -0.25.
Measures measure(const Cave& cave) {
    Measures m;
    double previousMiddle = 0.0;
    double firstMiddle = 0.0;
    for (int32_t c = 0; c < kColumns; ++c) {
        const uint32_t rock = generator::leftRock(cave, c);
        int32_t open = 0;
        int32_t top = -1;
        int32_t bottom = -1;
        for (int32_t h = 0; h < kHalfRows; ++h) {
            if ((rock >> h & 1u) == 0) {
                ++open;
                top = top < 0 ? h : top;
                bottom = h;
            }
        }
        m.meanOpening += open / 2.0 / kColumns;
        const double middle = (top + bottom + 1) / 4.0;
        if (c == 0) {
            firstMiddle = middle;
        } else {
            m.climbAndFall += std::abs(middle - previousMiddle);
        }
        previousMiddle = middle;
    }
    // This closes the loop by adding the step from the last column back to the first. Middles 3,
    // 4, 3 give 1 + 1 + 0 = 2.
    m.climbAndFall += std::abs(firstMiddle - previousMiddle);
    return m;
}

// Results for one grade. The set holds the caveText of each cave that passes its checks, so its
// size counts distinct caves. A failing cave counts toward the times but is not added to the set
// or to measures.
struct GradeRun {
    pilot::Grade grade = pilot::Grade::Fair;
    std::vector<Measures> measures;
    std::set<std::string> caves;
    int32_t failures = 0;
    double slowest = 0.0;  // seconds
    double total = 0.0;
};

// The histogram's ranges and bins.
constexpr double kOpeningFrom = 2.0;
// The x axis covers openings of 2 to 6 rows, the y axis covers 0 to 32 rows of climb and fall, and
// each axis has 24 bins of 8 pixels.
constexpr double kOpeningTo = 6.0;
constexpr double kClimbTo = 32.0;
constexpr int kBins = 24;
constexpr int kCell = 8;
constexpr int kPlot = kBins * kCell;
constexpr int kMarginLeft = 40;
constexpr int kMarginTop = 30;
constexpr int kMarginBottom = 44;
constexpr int kPanelWidth = kMarginLeft + kPlot + 16;
constexpr int kPanelHeight = kMarginTop + kPlot + kMarginBottom;

using asset_gen::Canvas;
using asset_gen::Rgb;

void drawPanel(Canvas& canvas, int x0, const GradeRun& run) {
    const Rgb ink{220, 220, 230};
    const Rgb axis{120, 120, 140};
    std::vector<int> counts(kBins * kBins, 0);
    for (const Measures& m : run.measures) {
        // An opening of 4.0 falls into bin (2 / 4) * 24 = 12. A climb of 40 gives bin 30, which is
        // clamped to 23, so out-of-range values land in the edge bins.
        const int bx =
            static_cast<int>((m.meanOpening - kOpeningFrom) / (kOpeningTo - kOpeningFrom) * kBins);
        const int by = static_cast<int>(m.climbAndFall / kClimbTo * kBins);
        counts[static_cast<size_t>(std::clamp(by, 0, kBins - 1) * kBins +
                                   std::clamp(bx, 0, kBins - 1))]++;
    }
    // The floor of 1 keeps the division below defined when no cave was measured.
    const int most = std::max(1, *std::max_element(counts.begin(), counts.end()));
    const int left = x0 + kMarginLeft;
    const int bottom = kMarginTop + kPlot;
    canvas.fillRect(left, kMarginTop, kPlot, kPlot, Rgb{24, 24, 34});
    for (int by = 0; by < kBins; ++by) {
        for (int bx = 0; bx < kBins; ++bx) {
            const int n = counts[static_cast<size_t>(by * kBins + bx)];
            if (n > 0) {
                // The shade t runs from 0.25 to 1, so a bin holding a single cave still stands out
                // from the empty background. Rows are drawn upward from the bottom.
                const double t = 0.25 + 0.75 * n / most;
                canvas.fillRect(left + bx * kCell, bottom - (by + 1) * kCell, kCell, kCell,
                                asset_gen::mix(Rgb{40, 60, 140}, Rgb{255, 220, 80}, t));
            }
        }
    }
    canvas.frameRect(left - 1, kMarginTop - 1, kPlot + 2, kPlot + 2, axis);
    const std::string title =
        std::string(pilot::gradeName(run.grade)) + " (" + std::to_string(run.measures.size()) + ")";
    asset_gen::drawText(canvas, left + (kPlot - asset_gen::textWidth(title, 2)) / 2, 6, title, 2,
                        ink);
    // The axes: the opening in rows along the bottom, the climb and fall up the left.
    for (int rows = 2; rows <= 6; ++rows) {
        const int x =
            left + static_cast<int>((rows - kOpeningFrom) / (kOpeningTo - kOpeningFrom) * kPlot);
        canvas.line(x, bottom + 1, x, bottom + 4, axis);
        asset_gen::drawText(canvas, x - 4, bottom + 6, std::to_string(rows), 1, ink);
    }
    asset_gen::drawText(canvas, left + (kPlot - asset_gen::textWidth("mean opening, rows", 1)) / 2,
                        bottom + 20, "mean opening, rows", 1, ink);
    for (int rows = 0; rows <= 32; rows += 8) {
        const int y = bottom - static_cast<int>(rows / kClimbTo * kPlot);
        canvas.line(left - 4, y, left - 2, y, axis);
        asset_gen::drawText(canvas, left - 6 - asset_gen::textWidth(std::to_string(rows), 1), y - 4,
                            std::to_string(rows), 1, ink);
    }
    // Only the panel at x0 = 0 carries the caption for the vertical axis.
    if (x0 == 0) {
        asset_gen::drawText(canvas, 2, bottom + 32, "up: climb and fall, rows a loop", 1, ink);
    }
}

int usage() {
    std::fprintf(stderr, "usage: cave_range [--seeds N] [--threads N] OUT.png\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    int seeds = 1000;
    int threads = 2;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option takes the next argument. atoi turns a non-number into 0, which the check below
        // rejects. An unknown option or a second path leads to usage and exit code 2.
        if ((arg == "--seeds" || arg == "--threads") && i + 1 < argc) {
            (arg == "--seeds" ? seeds : threads) = std::atoi(argv[++i]);
        } else if (!arg.empty() && arg[0] != '-' && out.empty()) {
            out = arg;
        } else {
            return usage();
        }
    }
    if (out.empty() || seeds < 1 || threads < 1) {
        return usage();
    }
    EntityReader reader;
    Entity robot = reader.getEntity("robot");
    // A box width of zero or less is taken to mean the robot could not be read.
    if (robot.box.w <= 0) {
        std::fprintf(stderr, "cave_range: no robot: run it from the project root\n");
        return 1;
    }
    flight::putAtStart(robot);
    const Physics& physics = kPlayfieldPhysics;

    std::vector<GradeRun> runs;
    for (const pilot::Grade grade :
         {pilot::Grade::Easy, pilot::Grade::Fair, pilot::Grade::Hard, pilot::Grade::Expert}) {
        GradeRun run;
        run.grade = grade;
        // The mutex guards next and every field of run. Seeds are handed out one at a time, so
        // each seed is generated exactly once, and generation and timing run outside the lock in
        // parallel.
        std::mutex lock;
        int next = 0;
        auto work = [&] {
            for (;;) {
                int seed = 0;
                {
                    std::lock_guard<std::mutex> hold(lock);
                    if (next >= seeds) {
                        return;
                    }
                    seed = next++;
                }
                const auto began = std::chrono::steady_clock::now();
                const generator::FillOutcome made =
                    generator::generateCave(physics, robot, static_cast<uint64_t>(seed), grade);
                const double took =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
                // firstMisjoin reports a column below zero when every tile joins its neighbours.
                const bool sound = made.filled && made.proof.passable &&
                                   made.proof.person.grade == grade &&
                                   generator::firstMisjoin(made.cave).column < 0;
                std::lock_guard<std::mutex> hold(lock);
                run.total += took;
                run.slowest = std::max(run.slowest, took);
                if (!sound) {
                    ++run.failures;
                    std::fprintf(stderr, "cave_range: %s seed %d fails its checks\n",
                                 pilot::gradeName(grade), seed);
                    continue;
                }
                run.caves.insert(generator::caveText(made.cave));
                run.measures.push_back(measure(made.cave));
            }
        };
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t) {
            pool.emplace_back(work);
        }
        for (std::thread& t : pool) {
            t.join();
        }
        // The mean divides the total time by all seeds, failing ones included.
        std::printf("%-6s %d caves, %zu different, %d failing; %.3f s at most, %.3f s on average\n",
                    pilot::gradeName(grade), seeds, run.caves.size(), run.failures, run.slowest,
                    run.total / seeds);
        std::fflush(stdout);
        runs.push_back(std::move(run));
    }

    // Four panels sit side by side, one for each grade in the loop above, in that order.
    Canvas canvas(kPanelWidth * 4, kPanelHeight, Rgb{12, 12, 18});
    for (size_t i = 0; i < runs.size(); ++i) {
        drawPanel(canvas, static_cast<int>(i) * kPanelWidth, runs[i]);
    }
    std::string error;
    // The picture is written before the checks are summed, so it exists even when the run fails.
    if (!png_writer::writeRgb(out, canvas.width(), canvas.height(), canvas.bytes(), error)) {
        std::fprintf(stderr, "cave_range: %s\n", error.c_str());
        return 1;
    }
    bool sound = true;
    for (const GradeRun& run : runs) {
        // The exit code is 0 only when no cave failed and every seed gave a different cave. A
        // duplicate or a failure leaves the set smaller than the seed count.
        sound = sound && run.failures == 0 && run.caves.size() == static_cast<size_t>(seeds);
    }
    return sound ? 0 : 1;
}
