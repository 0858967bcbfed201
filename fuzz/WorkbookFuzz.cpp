// libFuzzer target for the workbook reader: any bytes either read as a table whose rows end at
// their last cell with text or are refused with the reader's own error, never a crash, hang or
// runaway allocation.
//
// An input that starts as a zip archive is read as it stands. Any other input is the text of a
// workbook's parts, cut at lines "#part": the sheet, the shared strings, the styles, the
// workbook and its relationships, in that order (a part left out gets a plain one, or none).
// The harness packs them into an archive itself: every mutation of a whole archive breaks its
// checksums, so without this the fuzzer would hardly ever reach the XML readers.
#include <zip.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/import/Spreadsheet.h"

namespace {

constexpr std::string_view cut = "\n#part\n";

struct Part {
    const char* path;
    const char* standard; // nullptr: left out of the archive when the input does not give it
};

constexpr std::array<Part, 5> parts = {{
    {"xl/worksheets/sheet1.xml", nullptr},
    {"xl/sharedStrings.xml", nullptr},
    {"xl/styles.xml", nullptr},
    {"xl/workbook.xml", R"(<workbook xmlns:r="r"><sheets><sheet name="Data" r:id="rId1"/></sheets></workbook>)"},
    {"xl/_rels/workbook.xml.rels",
     R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>)"},
}};

/// The archive of the parts written in `text`, members stored uncompressed; empty when libzip
/// fails, which is no fault of the reader.
std::string archiveOf(std::string_view text) {
    std::vector<std::string> given;
    for (std::size_t start = 0; given.size() < parts.size();) {
        const std::size_t end = text.find(cut, start);
        given.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + cut.size();
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = buffer != nullptr ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (archive == nullptr) {
        if (buffer != nullptr) zip_source_free(buffer);
        return {};
    }
    // The archive takes ownership of each member's source; the buffer source outlives it.
    zip_source_keep(buffer);
    bool added = true;
    for (std::size_t i = 0; i < parts.size() && added; ++i) {
        if (i >= given.size() && parts[i].standard == nullptr) continue;
        const std::string_view bytes = i < given.size() ? std::string_view(given[i]) : parts[i].standard;
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = source != nullptr ? zip_file_add(archive, parts[i].path, source, 0) : -1;
        if (index < 0) {
            if (source != nullptr) zip_source_free(source);
            added = false;
        } else {
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        }
    }
    // A failed close leaves the archive open.
    if (!added || zip_close(archive) != 0) {
        zip_discard(archive);
        zip_source_free(buffer);
        return {};
    }
    std::string bytes;
    if (zip_source_open(buffer) == 0) {
        char chunk[4096];
        for (zip_int64_t read; (read = zip_source_read(buffer, chunk, sizeof chunk)) > 0;) {
            bytes.append(chunk, static_cast<std::size_t>(read));
        }
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    return bytes;
}

void readWorkbook(std::string_view bytes) {
    try {
        const kelvo::Spreadsheet::SheetTable read = kelvo::Spreadsheet::table(bytes);
        for (const auto& row : read.table.rows) {
            if (row.empty() || row.back().empty()) std::abort();
        }
    } catch (const kelvo::Spreadsheet::ReadError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.starts_with("PK")) {
        readWorkbook(bytes);
    } else if (const std::string archive = archiveOf(bytes); !archive.empty()) {
        readWorkbook(archive);
    }
    return 0;
}
