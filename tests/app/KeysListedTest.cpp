// Every screen's keys come from its one table (src/input/Bindings.h): --help and the manual page
// print every line of it, the welcome pictures draw it (tests/tools/PicturesTest.cpp), the
// browser page shows it (tests/web). The guides written by hand name every key of it. And no
// table gives one key two meanings on one screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "input/Bindings.h"

namespace {

struct Screen {
    const char* name;
    input::Bindings bindings;
};
const Screen kScreens[] = {
    {"game", input::kGameBindings},
    {"studio", input::kStudioBindings},
    {"player's game", input::kPlayBindings},
};

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    const size_t last = text.find_last_not_of(" \t");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The keys a list names in one of its entries: "Left arrow, Right arrow", "Escape or Alt+F4",
// "Ctrl+Z / Ctrl+Y", in lower case.
void addKeys(std::set<std::string>& keys, std::string entry) {
    entry = replaced(replaced(entry, " or ", ","), " / ", ",");
    std::istringstream parts(entry);
    std::string part;
    while (std::getline(parts, part, ',')) {
        if (!trimmed(part).empty()) {
            keys.insert(lower(trimmed(part)));
        }
    }
}

// Every key a table names, split at ", "; the studio's own lines alone with `ownOnly`.
std::set<std::string> tableKeys(const input::Bindings& bindings, bool ownOnly = false) {
    std::set<std::string> keys;
    for (const input::Binding& binding : bindings) {
        if (!(ownOnly && binding.gameToo)) {
            addKeys(keys, binding.keys);
        }
    }
    return keys;
}

// The tags of a section of the manual page, from its heading to the next (.B and .BR lines, their
// words joined as troff joins them).
std::set<std::string> manualKeys(const std::string& page, const std::string& heading) {
    std::set<std::string> keys;
    const size_t from = page.find("\n" + heading + "\n");
    if (from == std::string::npos) {
        return keys;
    }
    const size_t to = page.find("\n.S", from + heading.size() + 2);
    std::istringstream lines(page.substr(from, to - from));
    std::string line;
    std::string last;
    while (std::getline(lines, line)) {
        // A tag is the line after .TP.
        if (last != ".TP" || (line.rfind(".B ", 0) != 0 && line.rfind(".BR ", 0) != 0)) {
            last = line;
            continue;
        }
        last = line;
        std::vector<std::string> words(1);
        bool quoted = false;
        for (const char c : line.substr(line.find(' ') + 1)) {
            if (c == '"') {
                quoted = !quoted;
            } else if (c == ' ' && !quoted) {
                words.emplace_back();
            } else {
                words.back() += c;
            }
        }
        const std::string between = line.rfind(".BR ", 0) == 0 ? "" : " ";
        std::string joined;
        for (const std::string& word : words) {
            joined += (joined.empty() ? "" : between) + word;
        }
        addKeys(keys, replaced(joined, "\\-", "-"));
    }
    return keys;
}

// A guide's table of keys: the first cells of the rows under its heading.
std::set<std::string> guideKeys(const std::string& guide, const std::string& heading) {
    std::set<std::string> keys;
    const size_t from = guide.find(heading);
    if (from == std::string::npos) {
        return keys;
    }
    const size_t to = guide.find("\n## ", from + 1);
    std::istringstream lines(guide.substr(from, to - from));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("| ", 0) == 0 && line.rfind("| Input |", 0) != 0) {
            addKeys(keys, line.substr(2, line.find(" |", 1) - 2));
        }
    }
    return keys;
}

}  // namespace

TEST(KeysListed, HelpPrintsEveryLineOfEveryTableWithinEightyColumns) {
    const std::string help = cli::usage();
    const struct {
        const char* heading;
        input::Bindings bindings;
        bool ownOnly;
    } parts[] = {
        {"In the game (without --play or --edit):", input::kGameBindings, false},
        {"In the player's game (--play):", input::kPlayBindings, false},
        {"In the studio (--edit)", input::kStudioBindings, true},
    };
    for (const auto& part : parts) {
        const size_t from = help.find(part.heading);
        ASSERT_NE(from, std::string::npos) << part.heading;
        const std::string text = help.substr(from, help.find("\n\n", from) - from);
        for (const input::Binding& binding : part.bindings) {
            const bool listed = !(part.ownOnly && binding.gameToo);
            EXPECT_EQ(text.find("\n  " + std::string(binding.keys)) != std::string::npos, listed)
                << part.heading << " " << binding.keys;
            // Every line of what it does, as the table words it.
            std::istringstream lines(binding.help);
            std::string line;
            while (std::getline(lines, line)) {
                EXPECT_EQ(text.find(line) != std::string::npos, listed) << line;
            }
        }
    }
    std::istringstream lines(help);
    std::string line;
    while (std::getline(lines, line)) {
        EXPECT_LE(line.size(), 80u) << line;
    }
}

TEST(KeysListed, TheManualPageListsEveryKeyOfEveryTableInItsSection) {
    const std::string page = fileText(ZEPHLARK_MANUAL_PAGE);
    ASSERT_FALSE(page.empty()) << ZEPHLARK_MANUAL_PAGE;
    EXPECT_EQ(manualKeys(page, ".SH CONTROLS"), tableKeys(input::kGameBindings));
    EXPECT_EQ(manualKeys(page, ".SS CONTROLS IN THE PLAYER'S GAME"),
              tableKeys(input::kPlayBindings));
    EXPECT_EQ(manualKeys(page, ".SS CONTROLS IN THE STUDIO"),
              tableKeys(input::kStudioBindings, true));
    // What the page says under a key is the table's.
    EXPECT_NE(page.find("Step the brush once a press; held longer than 0.4 s, eight times a second."),
              std::string::npos);
    // The page's own markup, not the table's marker, stands where the keys go.
    EXPECT_EQ(page.find(".\\\" keys:"), std::string::npos);
}

TEST(KeysListed, TheGuidesNameEveryKeyOfTheirScreens) {
    const struct {
        const char* file;
        const char* heading;
        input::Bindings bindings;
    } guides[] = {
        {"README.md", "## Controls", input::kGameBindings},
        {"docs/studio.md", "## Keys and buttons", input::kStudioBindings},
        {"docs/playing.md", "## Keys", input::kPlayBindings},
    };
    for (const auto& guide : guides) {
        const std::string text = fileText(guide.file);
        ASSERT_FALSE(text.empty()) << guide.file;
        const std::set<std::string> listed = guideKeys(text, guide.heading);
        for (const std::string& key : tableKeys(guide.bindings)) {
            EXPECT_EQ(listed.count(key), 1u) << guide.file << " leaves out " << key;
        }
    }
    // A table that leaves a key out is caught.
    EXPECT_EQ(guideKeys("## Keys\n| Input | Action |\n| W | the way |\n", "## Keys").count("a"), 0u);
}

TEST(KeysListed, NoKeyHasTwoMeaningsOnOneScreen) {
    for (const Screen& screen : kScreens) {
        std::set<std::string> seen;
        for (const input::Binding& binding : screen.bindings) {
            for (const input::Use& use : binding.uses) {
                if (use.action == input::Action::None) {
                    continue;
                }
                const input::Input& in = use.input;
                // Joystick button 3 both starts and climbs, as Enter and Space do.
                if (in.device == input::Device::Joystick && in.code == input::kJoystickStart) {
                    continue;
                }
                const std::string what = std::to_string(static_cast<int>(in.device)) + ":" +
                                         std::to_string(in.code) + ":" +
                                         std::to_string(static_cast<int>(in.with));
                EXPECT_TRUE(seen.insert(what).second)
                    << screen.name << ": " << binding.keys << " binds an input bound before";
            }
        }
    }
}

TEST(KeysListed, EveryLinesWordsFitWhereTheyArePrinted) {
    for (const Screen& screen : kScreens) {
        for (const input::Binding& binding : screen.bindings) {
            SCOPED_TRACE(std::string(screen.name) + ": " + binding.keys);
            std::istringstream lines(binding.help);
            std::string line;
            while (std::getline(lines, line)) {
                EXPECT_LE(line.size(), 56u) << line;
            }
            EXPECT_NE(*binding.manual, '\0');
            // A line the welcome picture shows says what it does there.
            EXPECT_TRUE(*binding.caps == '\0' || *binding.picture != '\0');
        }
    }
}
