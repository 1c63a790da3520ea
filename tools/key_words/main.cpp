// Writes the manual page with its lists of keys printed from the game's tables of keys
// (src/input/Bindings.h): every line of the page is copied as it is, but for a line that reads
//
//   .\" keys: game        (or play, or studio)
//
// which becomes that screen's keys, a tagged paragraph a line of the table; the studio's list
// leaves out the lines it shares with the game, which the page lists before it.
//
//   key_words <page in> <page out>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "input/BindingWords.h"
#include "input/Bindings.h"

namespace {

std::string quoted(const std::string& word) {
    return word.find(' ') == std::string::npos ? word : "\"" + word + "\"";
}

// The paragraph's tag: the key in bold, or the keys in bold with ", " between them.
std::string tag(const std::string& keys) {
    const std::vector<std::string> names = input::keyNamesOf(keys);
    if (names.size() == 1) {
        return ".B " + names.front();
    }
    std::string line = ".BR";
    for (size_t i = 0; i < names.size(); ++i) {
        line += (i > 0 ? " \", \" " : " ") + quoted(names[i]);
    }
    return line;
}

std::string paragraphs(const input::Bindings& bindings, bool ownOnly) {
    std::string text;
    for (const input::Binding& binding : bindings) {
        if (ownOnly && binding.gameToo) {
            continue;
        }
        text += ".TP\n" + tag(binding.keys) + "\n" + binding.manual + "\n";
    }
    return text;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: key_words <page in> <page out>\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "key_words: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream page;
    for (std::string line; std::getline(in, line);) {
        if (line == ".\\\" keys: game") {
            page << paragraphs(input::kGameBindings, false);
        } else if (line == ".\\\" keys: play") {
            page << paragraphs(input::kPlayBindings, false);
        } else if (line == ".\\\" keys: studio") {
            page << paragraphs(input::kStudioBindings, true);
        } else {
            page << line << "\n";
        }
    }
    std::ofstream out(argv[2]);
    out << page.str();
    out.close();
    if (!out) {
        std::cerr << "key_words: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
