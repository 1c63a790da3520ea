// The studio's keys come from one table: --help prints the studio's own from it, and every
// hand-written list of the studio's keys (the manual page, the browser page's key panels,
// docs/studio.md) names every key of it. The documents are read from the source tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "editor/StudioKeys.h"

namespace {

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

// Every key of the table by its names, split at ", ".
std::vector<std::string> tableKeys(bool studioOwnOnly) {
    std::vector<std::string> names;
    for (const studio_keys::StudioKey& key : studio_keys::kStudioKeys) {
        if (studioOwnOnly && key.gameToo) {
            continue;
        }
        std::set<std::string> split;
        addKeys(split, key.keys);
        names.insert(names.end(), split.begin(), split.end());
    }
    return names;
}

// The manual page: the tags of its CONTROLS sections (.B and .BR lines, their words joined as
// troff joins them).
std::set<std::string> manualKeys(const std::string& page) {
    std::set<std::string> keys;
    const size_t from = page.find("\n.SH CONTROLS\n");
    const size_t to = page.find("\n.SH ", page.find("\n.SS CONTROLS IN THE STUDIO"));
    std::istringstream lines(page.substr(from, to - from));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind(".B ", 0) != 0 && line.rfind(".BR ", 0) != 0) {
            continue;
        }
        // The words, a quoted one as one; .B sets them apart, .BR runs them together.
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

// docs/studio.md: the first cells of the rows of its "Keys and buttons" table.
std::set<std::string> guideKeys(const std::string& guide) {
    std::set<std::string> keys;
    const size_t from = guide.find("## Keys and buttons");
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

// The browser page: the terms (<dt>) of the studio's panel and of the controls panel, which
// shows in the studio as well, their tags left out and "<kbd>Ctrl</kbd> + <kbd>C</kbd>" read
// as "Ctrl+C".
std::set<std::string> pageKeys(const std::string& page) {
    std::set<std::string> keys;
    const size_t from = page.find("<section class=\"panel studio-only\"");
    const size_t to = page.find("</section>", page.find("id=\"controls-title\""));
    const std::string panels = page.substr(from, to - from);
    for (size_t at = panels.find("<dt>"); at != std::string::npos;
         at = panels.find("<dt>", at + 1)) {
        const size_t end = panels.find("</dt>", at);
        std::string term;
        bool inTag = false;
        for (const char c : panels.substr(at + 4, end - at - 4)) {
            if (c == '<' || c == '>') {
                inTag = c == '<';
            } else if (!inTag) {
                term += c;
            }
        }
        addKeys(keys, replaced(term, " + ", "+"));
    }
    return keys;
}

}  // namespace

TEST(StudioKeysListed, EveryListOfTheStudiosKeysNamesEveryKeyOfTheTable) {
    const struct {
        const char* file;
        std::set<std::string> (*keysOf)(const std::string&);
    } lists[] = {
        {"dist/zephlark.6.in", manualKeys},
        {"docs/studio.md", guideKeys},
        {"web/shell.html", pageKeys},
    };
    for (const auto& list : lists) {
        const std::string text = fileText(list.file);
        ASSERT_FALSE(text.empty()) << list.file;
        const std::set<std::string> listed = list.keysOf(text);
        for (const std::string& key : tableKeys(false)) {
            EXPECT_EQ(listed.count(key), 1u) << list.file << " leaves out " << key;
        }
    }
}

TEST(StudioKeysListed, TheBrowsersPanelNamesTheWayThePilotAndTheNewKeys) {
    const std::set<std::string> listed = pageKeys(fileText("web/shell.html"));
    for (const char* key : {"w", "a", "m", "shift+right button", "ctrl+c", "ctrl+x", "ctrl+v"}) {
        EXPECT_EQ(listed.count(key), 1u) << key;
    }
    // A list that leaves a key out is caught.
    EXPECT_EQ(pageKeys("<section class=\"panel studio-only\"><dt><kbd>W</kbd></dt></section>"
                       "<section id=\"controls-title\"></section>")
                  .count("a"),
              0u);
}

TEST(StudioKeysListed, HelpNamesTheStudiosOwnKeysFromTheTableWithinEightyColumns) {
    const std::string help = cli::usage();
    const size_t studio = help.find("In the studio (--edit)");
    ASSERT_NE(studio, std::string::npos);
    const std::string part = help.substr(studio, help.find("\nExit status") - studio);
    for (const studio_keys::StudioKey& key : studio_keys::kStudioKeys) {
        const bool listed = part.find("\n  " + std::string(key.keys)) != std::string::npos;
        EXPECT_EQ(listed, !key.gameToo) << key.keys;
        // Every line of what it does, as the table words it.
        std::istringstream lines(key.help);
        std::string line;
        while (std::getline(lines, line)) {
            EXPECT_EQ(part.find(line) != std::string::npos, !key.gameToo) << line;
        }
    }
    std::istringstream lines(help);
    std::string line;
    while (std::getline(lines, line)) {
        EXPECT_LE(line.size(), 80u) << line;
    }
}
