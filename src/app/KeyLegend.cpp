#include "app/KeyLegend.h"

#include "input/BindingWords.h"

namespace {

std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\n': out += ' '; break;
        default: out += c;
        }
    }
    return out;
}

// One key's name: "Ctrl+S" as two keys with " + " between them; a mouse button is named in
// words, not as a key.
std::string keyTerm(const std::string& name) {
    std::string term;
    std::string::size_type from = 0;
    for (;;) {
        const std::string::size_type plus = name.find('+', from);
        const std::string part = name.substr(from, plus - from);
        if (!term.empty()) {
            term += " + ";
        }
        term += part.find("button") != std::string::npos ? escaped(part)
                                                          : "<kbd>" + escaped(part) + "</kbd>";
        if (plus == std::string::npos) {
            return term;
        }
        from = plus + 1;
    }
}

std::string keysTerm(const std::string& keys) {
    std::string term;
    for (const std::string& name : input::keyNamesOf(keys)) {
        term += (term.empty() ? "" : ", ") + keyTerm(name);
    }
    return term;
}

}  // namespace

std::string keyLegendHtml(const input::Bindings& bindings, bool ownOnly) {
    std::string html;
    for (const input::Binding& line : bindings) {
        if (line.caps[0] == '\0' || (ownOnly && line.gameToo)) {
            continue;  // not on the picture (Alt+F4, the joystick), or in the game's own list
        }
        html += "<dt>" + keysTerm(line.keys) + "</dt><dd>" + escaped(line.help) + "</dd>\n";
    }
    return html;
}
