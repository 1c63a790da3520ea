/*
 * Escapes a byte string for a terminal: it keeps bytes 0x20 to 0x7e and writes each other byte as
 * \x followed by two lower-case hex digits.
 */
#include "readers/Printable.h"

std::string printable(std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
            shown += c;
        } else {
            shown += "\\x";
            // The high nibble comes first, so byte 0x1b gives \x1b.
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xf];
        }
    }
    return shown;
}
