/*
 * Checks that keyLegendHtml turns a binding table into an HTML definition list with one term and
 * one description for each binding whose caps is non-empty. Keys are wrapped in kbd tags, and
 * mouse buttons are named in words. The count and listsTerm helpers search the generated text.
 * Passing true as the second argument drops the game's own lines from the studio's list, and all
 * text is HTML-escaped.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/KeyLegend.h"

namespace {

int32_t count(const std::string& text, const std::string& part) {
    int32_t n = 0;
    // Searching again from at + 1 also counts overlapping matches, so "aaa" holds "aa" twice.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// A term of the list and what follows it: "<dt>TERM</dt><dd>...".
bool listsTerm(const std::string& html, const std::string& term) {
    return html.find("<dt>" + term + "</dt><dd>") != std::string::npos;
}

TEST(KeyLegendTest, TheGamesListHasATermForEveryLineOnItsPicture) {
    const std::string html = keyLegendHtml(input::kGameBindings);
    int32_t onPicture = 0;
    for (const input::Binding& line : input::kGameBindings) {
        // The bool adds 1 for each line with non-empty caps and 0 otherwise.
        onPicture += line.caps[0] != '\0';
    }
    EXPECT_EQ(count(html, "<dt>"), onPicture);
    EXPECT_EQ(count(html, "<dd>"), onPicture);
    const struct {
        const char* term;
    } cases[] = {
        {"<kbd>Enter</kbd>"},
        {"<kbd>Ctrl</kbd> + <kbd>S</kbd>"},
        {"<kbd>Ctrl</kbd> + <kbd>Z</kbd>, <kbd>Ctrl</kbd> + <kbd>Y</kbd>"},
        {"<kbd>Ctrl</kbd> + left button"},  // a button is named in words
        {"Middle button"},
        {"<kbd>Comma</kbd>, <kbd>Period</kbd>"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(listsTerm(html, c.term)) << c.term << " in\n" << html;
    }
    // Lines the picture leaves out stay off the page: Alt+F4 would close the browser's tab.
    EXPECT_EQ(html.find("F4"), std::string::npos);
    // "oystick" matches both "Joystick" and "joystick".
    EXPECT_EQ(html.find("oystick"), std::string::npos);
}

TEST(KeyLegendTest, SaysWhatAKeyDoesInTheHelpsWordsOnOneLine) {
    const std::string html = keyLegendHtml(input::kGameBindings);
    EXPECT_NE(html.find("<dd>the brush a tile back, forward (held: about eight types a second)</dd>"),
              std::string::npos)
        << html;
}

TEST(KeyLegendTest, TheStudiosOwnListLeavesOutTheGamesLines) {
    const std::string own = keyLegendHtml(input::kStudioBindings, true);
    EXPECT_TRUE(listsTerm(own, "<kbd>Tab</kbd>"));
    EXPECT_TRUE(listsTerm(own, "<kbd>W</kbd>, <kbd>A</kbd>"));
    EXPECT_TRUE(listsTerm(own, "<kbd>Shift</kbd> + right button"));
    // Ctrl + S stays in the studio's full list and is dropped only when true is passed.
    EXPECT_FALSE(listsTerm(own, "<kbd>Ctrl</kbd> + <kbd>S</kbd>")) << "the game's own line";
    EXPECT_TRUE(listsTerm(keyLegendHtml(input::kStudioBindings), "<kbd>Ctrl</kbd> + <kbd>S</kbd>"));
}

TEST(KeyLegendTest, EscapesWhatHtmlWouldRead) {
    static constexpr input::Binding lines[] = {
        {"<&>", "X", "x", "a < b & c > d", "", {}},
    };
    // The pointer and count 1 make a one-line table.
    const std::string html = keyLegendHtml(input::Bindings{lines, 1});
    // The characters <, & and > are escaped in both the term and the description, and the single
    // line gives exactly one pair ending in a newline.
    EXPECT_EQ(html, "<dt><kbd>&lt;&amp;&gt;</kbd></dt><dd>a &lt; b &amp; c &gt; d</dd>\n");
}

}  // namespace
