#include "app/views/paper/model/FileName.h"

#include "core/base/UnicodeText.h"

namespace kelvo {

std::string safeFileName(std::string_view text) {
    std::string out;
    for (const char character : text) {
        const unsigned char byte = static_cast<unsigned char>(character);
        const bool reserved = std::string_view("/:\\?%*|\"<>").find(character) != std::string_view::npos;
        // Control characters other than line breaks would make names no file manager shows.
        const bool control = byte < 0x20 && character != '\n' && character != '\r' && character != '\t';
        out += reserved || control || byte == 0x7F ? '-' : character;
    }
    return std::string(UnicodeText::trimmingWhitespace(out));
}

} // namespace kelvo
