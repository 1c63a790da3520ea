#include "app/CommandLine.h"

#include <ostream>

#ifndef ZEPHLARK_VERSION
#define ZEPHLARK_VERSION "unknown"
#endif

namespace cli {

namespace {

// The longest name the readers take: data/levels/ + name + .lvl within 255 characters.
constexpr std::size_t kMaxLevelName = 255 - sizeof("data/levels/") + 1 - sizeof(".lvl") + 1;

Options refused(std::string why) {
    Options options;
    options.action = Action::Refused;
    options.error = std::move(why);
    return options;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

std::string levelNameProblem(const std::string& name) {
    if (name.empty()) {
        return "the level name is empty";
    }
    if (name.find('/') != std::string::npos) {
        return "a level name can't hold a slash: levels are read from data/levels/";
    }
    if (name == "." || name == ".." || name.find("..") != std::string::npos) {
        return "a level name can't hold \"..\": levels are read from data/levels/";
    }
    if (name.size() > kMaxLevelName) {
        return "the level name is longer than " + std::to_string(kMaxLevelName) + " characters";
    }
    return {};
}

Options parse(const std::vector<std::string>& args) {
    Options options;
    bool help = false;
    bool showVersion = false;
    std::string problem;  // the first one found; reported unless help or version is asked for

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            if (i + 1 < args.size() && problem.empty()) {
                problem = "unexpected argument '" + args[i + 1] + "'";
            }
            break;
        }
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--version") {
            showVersion = true;
        } else if (arg == "--level" || startsWith(arg, "--level=")) {
            std::string name;
            if (arg == "--level") {
                // A following option is taken for a forgotten name, not for the name itself.
                if (i + 1 >= args.size() || startsWith(args[i + 1], "-")) {
                    if (problem.empty()) {
                        problem = "option '--level' needs a level name";
                    }
                    continue;
                }
                name = args[++i];
            } else {
                name = arg.substr(sizeof("--level=") - 1);
            }
            const std::string why = levelNameProblem(name);
            if (!why.empty() && problem.empty()) {
                problem = "invalid level name '" + name + "': " + why;
            }
            options.level = name;
        } else if (startsWith(arg, "-")) {
            if (problem.empty()) {
                problem = "unknown option '" + arg + "'";
            }
        } else if (problem.empty()) {
            problem = "unexpected argument '" + arg + "'";
        }
    }

    if (help) {
        options.action = Action::Help;
    } else if (showVersion) {
        options.action = Action::Version;
    } else if (!problem.empty()) {
        return refused(problem);
    }
    return options;
}

Options parse(int argc, const char* const argv[]) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return parse(args);
}

std::string usage() {
    return "Usage: zephlark [options]\n"
           "A side-scrolling flight game with a tile editor built in. Run it from the folder\n"
           "that holds data/.\n"
           "\n"
           "Options:\n"
           "  --level NAME   play data/levels/NAME.lvl instead of level_0; every round reads\n"
           "                 it again. A level that doesn't exist yet starts empty.\n"
           "  -h, --help     show this help and exit\n"
           "  --version      show the version and exit\n"
           "\n"
           "In the game, Ctrl+S saves the edited level to its file (the previous version\n"
           "stays beside it as NAME.lvl.bak); Ctrl+Z and Ctrl+Y undo and redo the mouse's\n"
           "edits of the current round.\n"
           "\n"
           "Exit status: 0 when the game ends normally, 1 when SDL can't start, 2 when the\n"
           "command line is wrong.\n";
}

std::string version() {
    return std::string("zephlark ") + ZEPHLARK_VERSION + "\n";
}

int answer(const Options& options, std::ostream& out, std::ostream& err) {
    switch (options.action) {
        case Action::Help:
            out << usage();
            return 0;
        case Action::Version:
            out << version();
            return 0;
        case Action::Refused:
            err << "zephlark: " << options.error << "\n\n" << usage();
            return kUsageError;
        case Action::Play:
            break;
    }
    return 0;
}

}  // namespace cli
