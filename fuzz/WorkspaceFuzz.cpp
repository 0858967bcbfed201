// Fuzz target for the books-file reader, built as a libFuzzer program with clang and as a replay
// program over the seed corpus with any compiler: any bytes must either be refused with one of
// the program's own errors or read as books that write out and read back as the same books.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/base/Error.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JsonCoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    kelvo::Workspace books;
    try {
        books = kelvo::Workspace::decode(bytes, kelvo::LocalDate(2024, 2, 10));
    } catch (const kelvo::Error&) {
        return 0; // refused with a sentence: fine
    }
    // What was read must survive a save and a second read unchanged.
    const std::string text = books.encoded();
    const kelvo::Workspace again = kelvo::Workspace::decode(text);
    books.version = kelvo::Workspace::currentVersion;
    if (!(again == books) || again.encoded() != text) {
        std::abort();
    }
    return 0;
}
