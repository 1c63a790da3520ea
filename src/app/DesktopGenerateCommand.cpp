/*
 * Carries out --generate on the desktop. It finds where the new level would be saved and refuses
 * any name already taken by a level of the player's or the game's. It then reads the robot without
 * reporting problems and generates a cave from the given seed, or one from the clock, at the grade
 * asked for. Finally it writes the level file, prints the file, seed and grade, and hands the
 * level to the level checker, whose verdict sets the exit code.
 */
#include <sys/stat.h>

#include <chrono>
#include <ostream>

#include "app/GenerateCommand.h"
#include "checker/CheckRun.h"
#include "flight/Flight.h"
#include "generator/CaveFill.h"
#include "readers/EntityReader.h"
#include "readers/LevelFiles.h"
#include "readers/LevelWriter.h"
#include "readers/Printable.h"
#include "world/DataFolder.h"
#include "world/Playfield.h"

namespace {

// True when stat succeeds on the path, so a folder of that name counts as taken too; a stat that
// fails for any reason counts as no file.
bool exists(const std::string& name) {
    struct stat status;
    return ::stat(name.c_str(), &status) == 0;
}

// A seed from the clock, for a command line that gives none: printed, so that the level can be
// made again.
uint64_t seedFromTheClock() {
    // Microseconds since the clock's epoch, so two runs a microsecond apart already get different
    // seeds.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

}  // namespace

int runGenerateCommand(const cli::Options& options, std::ostream& out, std::ostream& err) {
    const std::string& name = options.level;
    const std::string file = levelFileToSave(name);
    if (file.empty()) {
        err << "zephlark: no home folder to keep your levels in (set HOME or XDG_DATA_HOME)\n";
        return 1;
    }
    // A level of that name anywhere (the player's own or the game's) is never replaced.
    const std::string existing = levelFileToRead(name);
    // Both the path it would save to and the path it would read from are checked through
    // data_folder::path; either one found stops with the usage error code rather than 1.
    for (const std::string& taken : {file, existing}) {
        if (exists(data_folder::path(taken))) {
            err << printable("zephlark: the level " + name + " exists already (" + taken +
                             "): --generate makes only new levels")
                << '\n';
            return cli::kUsageError;
        }
    }

    EntityReader reader;
    // Read problems are dropped here; a robot box with no positive width or height stands for a
    // failed read, and --check is named as the way to see why.
    reader.problems = [](const ReadProblem&) {};
    Entity robot = reader.getEntity("robot");
    if (robot.box.w <= 0 || robot.box.h <= 0) {
        err << "zephlark: no robot to fly the new level with: run --check on any level to see "
               "why\n";
        return 1;
    }
    flight::putAtStart(robot);
    const Physics& physics = kPlayfieldPhysics;
    // The seed is printed with the file below, so a clock seed can be given again with --seed to
    // make the same cave.
    const uint64_t seed = options.seedGiven ? options.seed : seedFromTheClock();
    const generator::FillOutcome made =
        generator::generateCave(physics, robot, seed, options.grade);
    if (!made.filled) {
        err << "zephlark: no " << pilot::gradeName(options.grade) << " cave found from seed "
            << seed << '\n';
        return 1;
    }
    // The level's folder is made first, and the writer runs only once it exists; a reason from
    // either step stops with exit code 1 and nothing printed on standard output.
    std::string why = makeLevelFolderFor(file);
    if (why.empty()) {
        why = LevelWriter().save(file, generator::caveText(made.cave));
    }
    if (!why.empty()) {
        err << printable("zephlark: " + file + " can't be written: " + why) << '\n';
        return 1;
    }
    out << printable(file) << '\n'
        << "seed " << seed << ", grade " << pilot::gradeName(options.grade) << '\n';
    // The level checker's verdict on the file as written, with its grade for a person.
    const level_check::Setup setup{physics, playfield::kLevelRows, playfield::kLevelColumns};
    // The checker reads the level by its name, as the game will, not by the file's path; only a
    // sound verdict exits 0, and any other exits 1 with the file left written.
    return level_check::run(name, "", setup, out, err) == level_check::kSound ? 0 : 1;
}
