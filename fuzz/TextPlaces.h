// Every place a reader names in a text lies in it, and holds what the reader says stands there:
// a number where it kept a number, the word it quotes where it quotes one. Ends the run when one
// doesn't.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "readers/ReadProblem.h"

class TextPlaces {
public:
    explicit TextPlaces(std::string_view text) : text_(text) {
        lineStarts_.push_back(0);
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                lineStarts_.push_back(i + 1);
            }
        }
    }

    // The byte a place names: within its line, or where the line or the text ends.
    size_t offsetOf(TextPosition at, const char* what) const {
        if (at.line < 1 || static_cast<size_t>(at.line) > lineStarts_.size() || at.column < 1) {
            fail(at, what, "lies outside the text");
        }
        const size_t start = lineStarts_[static_cast<size_t>(at.line) - 1];
        const size_t end = static_cast<size_t>(at.line) < lineStarts_.size()
                               ? lineStarts_[static_cast<size_t>(at.line)] - 1
                               : text_.size();
        const size_t offset = start + static_cast<size_t>(at.column) - 1;
        if (offset > end) {
            fail(at, what, "lies past the end of its line");
        }
        return offset;
    }

    // A number begins at the place.
    void expectNumber(TextPosition at, const char* what) const {
        const size_t offset = offsetOf(at, what);
        const char c = offset < text_.size() ? text_[offset] : '\0';
        if (!(c == '+' || c == '-' || (c >= '0' && c <= '9'))) {
            fail(at, what, "holds no number");
        }
    }

    // `word` stands at the place, up to the next whitespace or the end of the text.
    void expectWord(TextPosition at, std::string_view word, const char* what) const {
        const size_t offset = offsetOf(at, what);
        if (text_.substr(offset, word.size()) != word) {
            fail(at, what, "holds another word");
        }
    }

    // What a problem names is where it says.
    void expectProblem(const ReadProblem& problem) const {
        switch (problem.kind) {
            case ProblemKind::UnknownType:
            case ProblemKind::ReadingStops:
            case ProblemKind::NotATileName:
                expectWord(problem.at, problem.word, "a problem");
                break;
            default:
                break;
        }
    }

private:
    [[noreturn]] static void fail(TextPosition at, const char* what, const char* why) {
        std::fprintf(stderr, "%s at %d:%d %s\n", what, at.line, at.column, why);
        std::abort();
    }

    std::string_view text_;
    std::vector<size_t> lineStarts_;
};
