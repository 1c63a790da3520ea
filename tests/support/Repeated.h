// A text written `times` times over, for files longer than a reader reads.
#pragma once

#include <string>

inline std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}
