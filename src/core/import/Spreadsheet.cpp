/*
 * Reads Excel workbooks from memory into tables of text cells. Archive inflates single members of
 * the zip through libzip, XMLWalker streams each member through expat, and Workbook puts the two
 * together: its constructor collects the sheet list, shared strings and date styles, which read()
 * then needs to turn a sheet's cells into text. The free functions open a Workbook per call and
 * choose the sheet. Limits on inflated members and on the table's memory are checked while
 * reading, and failures to open, find or hold a sheet leave as ReadError.
 */
#include "core/import/Spreadsheet.h"

#include <dlfcn.h>
#include <expat.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <unordered_map>

#include "core/base/Decimal.h"
#include "core/base/UnicodeText.h"
#include "core/dates/LocalDate.h"
#include "core/platform/FileIO.h"

namespace kelvo::Spreadsheet {

namespace {

// Zero-based, like the result of column(); the one-based count is one higher.
constexpr std::size_t lastColumn = 16383;

using Attributes = std::unordered_map<std::string, std::string>;

// Drops a namespace prefix, so "x:row" and "row" are handled alike. Attribute names do not pass
// through here and keep their prefix, as in "r:id".
std::string_view localName(std::string_view name) {
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Walks one XML document with expat, namespaces unprocessed, handing out local element names.
// A document that is not well-formed, or that declares a document type or entities, stops the
// walk where that happens; what the callbacks gathered up to there stands.
class XMLWalker {
public:
    using Start = std::function<void(std::string_view, const Attributes&)>;
    using Text = std::function<void(std::string_view, std::string_view)>;
    using End = std::function<void(std::string_view)>;

    // Keeps a view, so the bytes must outlive the walk.
    explicit XMLWalker(std::string_view data) : data_(data) {}

    // Reports no failure: a parse error ends the walk early and the caller goes on with what its
    // callbacks gathered. Callers that need to know whether something was found have to look at
    // their own results.
    void walk(Start start, Text text, End end) {
        start_ = std::move(start);
        text_ = std::move(text);
        end_ = std::move(end);
        std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr), &XML_ParserFree);
        if (!parser) return;
        parser_ = parser.get();
        XML_SetUserData(parser_, this);
        XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
        XML_SetElementHandler(parser_, &XMLWalker::onStart, &XMLWalker::onEnd);
        XML_SetCharacterDataHandler(parser_, &XMLWalker::onText);
        XML_SetStartDoctypeDeclHandler(parser_, &XMLWalker::onDoctype);
        XML_SetEntityDeclHandler(parser_, &XMLWalker::onEntity);
        // Feed in slices so an int length never overflows.
        constexpr std::size_t slice = 1u << 20;
        // The test for zero gives an empty document one pass too, with the final flag set. A
        // document of 2.5 MiB goes in as two slices of 1 MiB and a last one of 0.5 MiB, and only
        // that last call tells expat that the input ends.
        for (std::size_t at = 0; at < data_.size() || at == 0; at += slice) {
            const std::size_t length = std::min(slice, data_.size() - std::min(at, data_.size()));
            const bool last = at + length >= data_.size();
            if (XML_Parse(parser_, data_.data() + at, static_cast<int>(length), last ? XML_TRUE : XML_FALSE) !=
                XML_STATUS_OK) {
                break;
            }
            if (last) break;
        }
        // The parser is freed on return, so the member must not keep pointing at it.
        parser_ = nullptr;
    }

private:
    static void XMLCALL onStart(void* self, const XML_Char* name, const XML_Char** attributes) {
        auto* walker = static_cast<XMLWalker*>(self);
        Attributes map;
        // Expat passes names and values by turns in one array that ends with a null pointer.
        for (std::size_t i = 0; attributes[i] != nullptr && attributes[i + 1] != nullptr; i += 2) {
            map[attributes[i]] = attributes[i + 1];
        }
        walker->stack_.emplace_back(localName(name));
        walker->start_(walker->stack_.back(), map);
    }
    static void XMLCALL onEnd(void* self, const XML_Char* name) {
        auto* walker = static_cast<XMLWalker*>(self);
        // The callback runs before the pop, so the stack still holds the element while its end is
        // handled.
        walker->end_(localName(name));
        if (!walker->stack_.empty()) walker->stack_.pop_back();
    }
    // Hands over the innermost open element with each piece of text. Expat may split one run of
    // text over several calls, so the callbacks must append and act on the whole at the element's
    // end.
    static void XMLCALL onText(void* self, const XML_Char* text, int length) {
        auto* walker = static_cast<XMLWalker*>(self);
        if (!walker->stack_.empty()) {
            walker->text_(walker->stack_.back(), std::string_view(text, static_cast<std::size_t>(length)));
        }
    }
    static void XMLCALL onDoctype(void* self, const XML_Char*, const XML_Char*, const XML_Char*, int) {
        // XML_FALSE makes the stop final rather than a pause: XML_Parse then returns an error and
        // walk() leaves its loop.
        XML_StopParser(static_cast<XMLWalker*>(self)->parser_, XML_FALSE);
    }
    static void XMLCALL onEntity(void* self, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                                 const XML_Char*, const XML_Char*, const XML_Char*) {
        XML_StopParser(static_cast<XMLWalker*>(self)->parser_, XML_FALSE);
    }

    std::string_view data_;
    Start start_;
    Text text_;
    End end_;
    std::vector<std::string> stack_;
    XML_Parser parser_ = nullptr;
};

// The whole text has to be one number: "12" reads, while "", " 12", "12a" and a value too large
// for 64 bits give none.
std::optional<std::int64_t> attributeNumber(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The built-in number format ids that are dates.
bool builtInDate(std::int64_t id) {
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || id == 45 || id == 46 || id == 47 ||
           (id >= 50 && id <= 58);
}

// libzip's functions, looked up when the first workbook is read: the library (and the crypto
// library under it, the largest the programs load) then loads only in a process that reads a
// workbook, not at the start of every program that could. Kept for the life of the process;
// all null when the library cannot be loaded, and every workbook then reads as no archive.
struct ZipLibrary {
    decltype(&zip_error_init) errorInit = nullptr;
    decltype(&zip_error_fini) errorFini = nullptr;
    decltype(&zip_source_buffer_create) sourceBufferCreate = nullptr;
    decltype(&zip_source_free) sourceFree = nullptr;
    decltype(&zip_open_from_source) openFromSource = nullptr;
    decltype(&zip_discard) discard = nullptr;
    decltype(&zip_fopen) fopen = nullptr;
    decltype(&zip_fread) fread = nullptr;
    decltype(&zip_fclose) fclose = nullptr;

    // The functions are looked up in order and fclose is the last, so its presence stands for all
    // of them. A function added to the table must keep that true.
    [[nodiscard]] bool loaded() const noexcept { return fclose != nullptr; }

    static const ZipLibrary& get() {
        // A function-local static is set up once, even when several threads ask for it first at
        // the same time.
        static const ZipLibrary library = [] {
            ZipLibrary found;
            void* handle = ::dlopen(KELVO_LIBZIP_SONAME, RTLD_NOW | RTLD_LOCAL);
            if (handle == nullptr) return found;
            // Deduces the pointer type from the member it fills, so each address is cast to the
            // signature that zip.h declares.
            const auto look = [handle](auto& function, const char* name) {
                function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(handle, name));
                return function != nullptr;
            };
            ZipLibrary all;
            if (look(all.errorInit, "zip_error_init") && look(all.errorFini, "zip_error_fini") &&
                look(all.sourceBufferCreate, "zip_source_buffer_create") && look(all.sourceFree, "zip_source_free") &&
                look(all.openFromSource, "zip_open_from_source") && look(all.discard, "zip_discard") &&
                look(all.fopen, "zip_fopen") && look(all.fread, "zip_fread") && look(all.fclose, "zip_fclose"))
                return all;
            // Returns the untouched table instead of the partly filled one, so a library that
            // lacks one function counts as not loaded.
            return found;
        }();
        return library;
    }
};

// An opened zip archive in memory.
class Archive {
public:
    // The zero passed with the buffer tells libzip not to free it, and libzip reads from it as
    // members are opened. The bytes must therefore outlive the Archive, not just this constructor.
    // When opening fails, archive_ stays null and member() finds nothing.
    explicit Archive(std::string_view bytes) : zip_(ZipLibrary::get()) {
        if (!zip_.loaded()) return;
        zip_error_t error;
        zip_.errorInit(&error);
        zip_source_t* source = zip_.sourceBufferCreate(bytes.data(), bytes.size(), 0, &error);
        if (source != nullptr) {
            archive_ = zip_.openFromSource(source, ZIP_RDONLY, &error);
            // An opened archive takes over the source; after a failed open it still belongs to the
            // caller and has to be freed here.
            if (archive_ == nullptr) zip_.sourceFree(source);
        }
        zip_.errorFini(&error);
    }
    ~Archive() {
        // Discarding closes the archive without writing anything back.
        if (archive_ != nullptr) zip_.discard(archive_);
    }
    // A copy would discard the same archive a second time.
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    // The member's bytes; none when it is absent, cannot be inflated, is empty or inflates
    // past `memberLimit`.
    [[nodiscard]] std::optional<std::string> member(const std::string& path) const {
        if (archive_ == nullptr) return std::nullopt;
        zip_file_t* file = zip_.fopen(archive_, path.c_str(), 0);
        if (file == nullptr) return std::nullopt;
        std::string bytes;
        std::array<char, 65536> buffer{};
        bool ok = true;
        for (;;) {
            const zip_int64_t read = zip_.fread(file, buffer.data(), buffer.size());
            if (read < 0) {
                ok = false;
                break;
            }
            if (read == 0) break;
            // Counts the bytes as they are inflated instead of relying on a size stated in the
            // archive, and checks before appending, so the string never grows past the limit.
            if (bytes.size() + static_cast<std::size_t>(read) > memberLimit) {
                ok = false;
                break;
            }
            bytes.append(buffer.data(), static_cast<std::size_t>(read));
        }
        zip_.fclose(file);
        if (!ok || bytes.empty()) return std::nullopt;
        return bytes;
    }

private:
    const ZipLibrary& zip_;
    zip_t* archive_ = nullptr;
};

struct Sheet {
    std::string name;
    std::string path;
};

// One opened workbook: its sheets, shared strings and which cell formats are dates.
class Workbook {
public:
    // Gathers all that the sheets share before any of them is read. The relations are walked first
    // because a sheet entry names its member only through a relation id. The workbook and
    // relations members are required; without shared strings or styles the matching lists stay
    // empty and reading goes on.
    explicit Workbook(std::string_view bytes) : archive_(bytes) {
        const auto workbook = archive_.member("xl/workbook.xml");
        const auto relations = archive_.member("xl/_rels/workbook.xml.rels");
        if (!workbook || !relations) throw ReadError::unreadable();

        std::map<std::string, std::string> targets;
        XMLWalker(*relations)
            .walk(
                [&](std::string_view name, const Attributes& attributes) {
                    if (name != "Relationship") return;
                    const auto id = attributes.find("Id");
                    const auto target = attributes.find("Target");
                    if (id != attributes.end() && target != attributes.end()) targets[id->second] = target->second;
                },
                [](std::string_view, std::string_view) {}, [](std::string_view) {});

        XMLWalker(*workbook).walk(
            [&](std::string_view name, const Attributes& attributes) {
                if (name == "workbookPr") {
                    if (const auto found = attributes.find("date1904"); found != attributes.end()) {
                        uses1904_ = found->second == "1" || found->second == "true";
                    }
                } else if (name == "sheet") {
                    const auto sheetName = attributes.find("name");
                    if (sheetName == attributes.end()) return;
                    auto id = attributes.find("r:id");
                    if (id == attributes.end()) {
                        // A file may bind the relationships namespace to another prefix, so any
                        // attribute whose name ends in ":id" will do.
                        id = std::find_if(attributes.begin(), attributes.end(),
                                          [](const auto& a) { return a.first.ends_with(":id"); });
                    }
                    if (id == attributes.end()) return;
                    const auto target = targets.find(id->second);
                    // A sheet whose relation is missing has no member to read and is left out of
                    // the list.
                    if (target == targets.end()) return;
                    const std::string& path = target->second;
                    // Targets are relative to xl/ unless they start with a slash:
                    // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml", and
                    // "/xl/worksheets/sheet1.xml" just loses its slash, since member names have
                    // none.
                    sheets_.push_back({sheetName->second, path.starts_with('/') ? path.substr(1) : "xl/" + path});
                }
            },
            [](std::string_view, std::string_view) {}, [](std::string_view) {});

        if (const auto shared = archive_.member("xl/sharedStrings.xml")) {
            // Cells name shared strings by position, so each si element adds exactly one entry,
            // even an empty one. A string with several formatted runs has several t elements,
            // which are joined.
            std::optional<std::string> current;
            XMLWalker(*shared).walk(
                [&](std::string_view name, const Attributes&) {
                    if (name == "si") current.emplace();
                },
                [&](std::string_view element, std::string_view text) {
                    if (element == "t" && current) *current += text;
                },
                [&](std::string_view name) {
                    if (name == "si" && current) {
                        strings_.push_back(std::move(*current));
                        current.reset();
                    }
                });
        }

        if (const auto styles = archive_.member("xl/styles.xml")) {
            std::map<std::int64_t, std::string> codes;
            std::vector<std::int64_t> formats;
            // Styles also list xf elements outside cellXfs, for named styles. A cell's style
            // number counts just those inside it, so the others must not be added.
            bool inCellFormats = false;
            XMLWalker(*styles).walk(
                [&](std::string_view name, const Attributes& attributes) {
                    const auto id = attributes.find("numFmtId");
                    if (name == "numFmt") {
                        const auto code = attributes.find("formatCode");
                        if (id == attributes.end() || code == attributes.end()) return;
                        if (const auto number = attributeNumber(id->second)) codes[*number] = code->second;
                    } else if (name == "cellXfs") {
                        inCellFormats = true;
                    } else if (name == "xf" && inCellFormats) {
                        // An entry without a readable id still adds a 0, which keeps the later
                        // entries at their positions.
                        formats.push_back(id == attributes.end() ? 0 : attributeNumber(id->second).value_or(0));
                    }
                },
                [](std::string_view, std::string_view) {},
                [&](std::string_view name) {
                    if (name == "cellXfs") inCellFormats = false;
                });
            for (const std::int64_t id : formats) {
                const auto code = codes.find(id);
                // A format code given in the workbook comes before the built-in meaning of its id.
                dateStyles_.push_back(code != codes.end() ? isDateFormat(code->second) : builtInDate(id));
            }
        }
    }

    [[nodiscard]] const std::vector<Sheet>& sheets() const { return sheets_; }

    // Streams one sheet and keeps the open row in a map until its end tag, when the row's width is
    // known. Throws when the member cannot be read or the table would take too much memory; a
    // sheet without text gives a table without rows.
    [[nodiscard]] CSVTable read(const Sheet& sheet) const {
        const auto bytes = archive_.member(sheet.path);
        if (!bytes) throw ReadError::unreadable();

        CSVTable table;
        // Sorted by column, so cells written out of order still land in their places.
        std::map<std::size_t, std::string> row;
        // The column for a cell without a reference: the one after the last cell stored. After a
        // cell in C, index 2, such a cell goes to index 3, D.
        std::size_t next = 0;
        std::optional<std::size_t> cellColumn;
        std::string type;
        std::int64_t style = 0;
        std::string text;
        // The memory the kept rows and the open row's cells take; past `tableByteLimit` the
        // rest of the sheet is passed over and the sheet refused. Counted before a cell's text
        // is copied, so a shared string named by many cells costs its bytes once per cell only
        // while they fit.
        std::size_t used = 0;
        std::size_t open = 0;
        // A flag rather than a throw, because the callbacks run inside expat's C code; the error
        // is raised once the walk has ended.
        bool tooLarge = false;

        XMLWalker(*bytes).walk(
            [&](std::string_view name, const Attributes& attributes) {
                if (tooLarge) return;
                if (name == "row") {
                    // Starts each row afresh, so cells without references count from the first
                    // column again.
                    row.clear();
                    open = 0;
                    next = 0;
                } else if (name == "c") {
                    const auto reference = attributes.find("r");
                    cellColumn =
                        reference == attributes.end() ? std::optional<std::size_t>(next) : column(reference->second);
                    const auto typeAttribute = attributes.find("t");
                    // A cell without a type is a number.
                    type = typeAttribute == attributes.end() ? "n" : typeAttribute->second;
                    const auto styleAttribute = attributes.find("s");
                    style = styleAttribute == attributes.end() ? 0 : attributeNumber(styleAttribute->second).value_or(0);
                    text.clear();
                }
            },
            [&](std::string_view element, std::string_view chunk) {
                if (tooLarge) return;
                // Takes the stored value or the inline text; the text of a formula, in its own
                // element, is passed over.
                if (element == "v" || element == "t") text += chunk;
            },
            [&](std::string_view name) {
                if (tooLarge) return;
                if (name == "c") {
                    // A cell past the last column a workbook can have is left out.
                    if (cellColumn && *cellColumn <= lastColumn) {
                        // Looks up the size alone, so a long shared string is weighed before it is
                        // copied.
                        const std::size_t size = cellSize(text, type);
                        open += CSVTable::cellBytes(size);
                        if (used + open > tableByteLimit) {
                            tooLarge = true;
                            return;
                        }
                        row[*cellColumn] = cell(text, type, style);
                        next = *cellColumn + 1;
                    }
                } else if (name == "row" && !row.empty()) {
                    // The row ends at its last cell with text; empty cells before it are padding.
                    std::size_t width = 0;
                    // The map runs in column order, so the last assignment gives the width. With
                    // "a" in A, " b " in C and a blank in D, the width is 3 and the row reads "a",
                    // "", "b".
                    for (auto& [at, value] : row) {
                        value = std::string(UnicodeText::trimmingBlanks(value));
                        if (!value.empty()) width = at + 1;
                    }
                    // A row with nothing but blanks adds no row to the table, so positions in
                    // table.rows can differ from the row numbers in the sheet.
                    if (width > 0) {
                        // The padding is paid for as well: one value at index 9999 alone needs
                        // 10000 string objects. The loop below takes sizeof(std::string) off each
                        // cell because the width already counts it, and the limit is checked
                        // before the vector is made.
                        used += sizeof(std::vector<std::string>) + width * sizeof(std::string);
                        for (const auto& [at, value] : row) {
                            if (at < width) used += CSVTable::cellBytes(value.size()) - sizeof(std::string);
                        }
                        if (used > tableByteLimit) {
                            tooLarge = true;
                            return;
                        }
                        std::vector<std::string> cells(width);
                        for (auto& [at, value] : row) {
                            if (at < width) cells[at] = std::move(value);
                        }
                        table.rows.push_back(std::move(cells));
                    }
                    row.clear();
                    // The row's cells are now counted in used, so their open share is given up.
                    open = 0;
                }
            });
        if (tooLarge) throw ReadError::tooLarge();
        return table;
    }

private:
    // The size a cell's text will have, without making it: a shared string's own size.
    [[nodiscard]] std::size_t cellSize(const std::string& text, const std::string& type) const {
        // Must follow the same index checks as cell(): an index that does not read or is out of
        // range counts 0 here and gives an empty text there.
        if (type == "s") {
            const auto index = attributeNumber(text);
            if (!index || *index < 0 || static_cast<std::size_t>(*index) >= strings_.size()) return 0;
            return strings_[static_cast<std::size_t>(*index)].size();
        }
        return text.size();
    }

    // Turns a cell's raw text into what the table shows, by type first and, for numbers, by style.
    // The raw text is the fallback wherever a number or date does not read.
    [[nodiscard]] std::string cell(const std::string& text, const std::string& type, std::int64_t style) const {
        if (type == "s") {
            const auto index = attributeNumber(text);
            if (!index || *index < 0 || static_cast<std::size_t>(*index) >= strings_.size()) return {};
            return strings_[static_cast<std::size_t>(*index)];
        }
        if (type == "b") return text == "1" ? "TRUE" : "FALSE";
        // An ISO date and time keeps just its day: "2024-03-09T08:30:00" gives "2024-03-09".
        if (type == "d") return text.substr(0, 10);
        if (type == "inlineStr" || type == "str" || type == "e") return text;

        const char* begin = text.c_str();
        char* end = nullptr;
        const double number = std::strtod(begin, &end);
        // The number must take up the whole text; anything left over means the cell is kept as
        // written.
        if (text.empty() || end != begin + text.size()) return text;
        // A style number outside the list counts as no date.
        if (style >= 0 && static_cast<std::size_t>(style) < dateStyles_.size() &&
            dateStyles_[static_cast<std::size_t>(style)]) {
            // A serial that gives no day keeps the cell's text.
            return dateText(number, uses1904_).value_or(text);
        }
        // Parsed again from the text, not taken from the double, so a value such as 0.1 brings no
        // binary rounding into the table.
        const std::optional<Decimal> value = Decimal::parse(text);
        return value ? value->toString() : text;
    }

    // Stays open after the constructor, since read() inflates a sheet when it is asked for.
    Archive archive_;
    std::vector<Sheet> sheets_;
    std::vector<std::string> strings_;
    // Indexed by a cell's style number: whether that format shows a date.
    std::vector<bool> dateStyles_;
    bool uses1904_ = false;
};

} // namespace

ReadError::ReadError(Case errorCase, std::string sheet, const std::string& sentence)
    : WrittenError(sentence), case_(errorCase), sheet_(std::move(sheet)) {}

ReadError ReadError::noSheet(const std::string& name) {
    return ReadError(Case::noSheet, name, "There\u2019s no sheet named \u201C" + name + "\u201D in the workbook.");
}

ReadError ReadError::unreadable() {
    return ReadError(Case::unreadable, {},
                     "This isn\u2019t an Excel workbook Kelvo can read. Save it as .xlsx or CSV and try again.");
}

// Shifting right by 20 turns the limit from bytes into the MB of the sentence, so the text follows
// the constant.
ReadError ReadError::tooLarge() {
    return ReadError(Case::tooLarge, {},
                     "This workbook holds more than Kelvo can read at once: its cells would take over " +
                         std::to_string(tableByteLimit >> 20) +
                         " MB. Save a shorter period as .xlsx or CSV and try again.");
}

// Judges by the file's extension alone, in any letter case, so "Report.XLSX" counts; the contents
// are not opened.
bool isExcel(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".xlsx" || extension == ".xlsm";
}

// Lists the sheets in the order the workbook gives them, without reading their cells. Throws as
// the Workbook constructor does when the bytes are no workbook.
std::vector<std::string> sheets(std::string_view workbook) {
    std::vector<std::string> names;
    const Workbook opened(workbook);
    for (const Sheet& sheet : opened.sheets()) names.push_back(sheet.name);
    return names;
}

// A named sheet is matched without regard to letter case and returned even when it is empty; a
// name that matches none is an error. Without a name, sheets are read in order until one has rows.
// The result carries the name as the workbook spells it.
SheetTable table(std::string_view bytes, const std::optional<std::string>& sheet) {
    const Workbook workbook(bytes);
    if (sheet) {
        for (const Sheet& candidate : workbook.sheets()) {
            if (UnicodeText::equalIgnoringCase(candidate.name, *sheet)) {
                return {workbook.read(candidate), candidate.name};
            }
        }
        throw ReadError::noSheet(*sheet);
    }
    for (const Sheet& candidate : workbook.sheets()) {
        CSVTable read = workbook.read(candidate);
        if (!read.rows.empty()) return {std::move(read), candidate.name};
    }
    // No sheet holds a row: an empty table goes out under the first sheet's name, or under an
    // empty name when the workbook lists none.
    return {CSVTable(), workbook.sheets().empty() ? std::string() : workbook.sheets().front().name};
}

SheetTable table(const std::filesystem::path& path, const std::optional<std::string>& sheet) {
    std::string bytes;
    try {
        bytes = readFile(path);
    } catch (const std::exception&) {
        // A file that cannot be read is reported the same way as one that is no workbook.
        throw ReadError::unreadable();
    }
    // The local bytes outlive the call, which matters because the archive reads from them without
    // a copy.
    return table(std::string_view(bytes), sheet);
}

// Looks for date letters once quoted text and bracketed parts are left out, or the "d" in
// "[Red]0.00" would make it a date. A "d" or "y" is enough; an "m" counts only without a "0", so
// "h:mm" passes and "0.00" does not.
bool isDateFormat(std::string_view code) {
    bool quoted = false;
    bool bracketed = false;
    std::string kept;
    for (const char c : code) {
        if (c == '"')
            quoted = !quoted;
        else if (c == '[')
            bracketed = true;
        else if (c == ']')
            bracketed = false;
        else if (!quoted && !bracketed)
            kept += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return kept.find('d') != std::string::npos || kept.find('y') != std::string::npos ||
           (kept.find('m') != std::string::npos && kept.find('0') == std::string::npos);
}

// Reads the leading letters as a number in base 26 with A as 1, and returns it less one: "AB12"
// gives 1 * 26 + 2 = 28, so index 27. A reference without leading letters gives column 0.
std::optional<std::size_t> column(std::string_view reference) {
    std::size_t number = 0;
    for (const char c : reference) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (upper < 'A' || upper > 'Z') break;
        number = number * 26 + static_cast<std::size_t>(upper - 'A' + 1);
        // Checked at each letter, so a long run of letters stops here before the number can
        // overflow. "XFD" comes to 24 * 676 + 6 * 26 + 4 = 16384 and passes; "XFE" gives none.
        if (number > lastColumn + 1) return std::nullopt;
    }
    return number == 0 ? 0 : number - 1;
}

// Adds the serial to the base day and writes the result as year, month and day. Serial 45000 on
// the 1900 base is 45000 - 25569 = 19431 days after 1970-01-01, so "2023-03-15". A time of day is
// dropped: 45000.75 gives the same text.
std::optional<std::string> dateText(double serial, bool uses1904) {
    // Days from 1970-01-01 to the base day: 30 December 1899, or 1 January 1904.
    const std::int64_t base = uses1904 ? -24107 : -25569;
    constexpr double maxDays = 3'000'000; // beyond the year 9999 either way
    // Has to come before the cast below, because converting a NaN or a double beyond the integer's
    // range is undefined.
    if (!std::isfinite(serial) || std::fabs(serial) > maxDays) return std::nullopt;
    LocalDate day;
    try {
        // Floor rather than truncation, so a negative serial such as -0.5 falls on the day before
        // the base, not on the base itself.
        day = LocalDate::fromDaysSinceUnixEpoch(base + static_cast<std::int64_t>(std::floor(serial)));
    } catch (const std::exception&) {
        return std::nullopt; // before the year 0
    }
    // Keeps the year to the four digits of the format; the limit on the serial alone is wider than
    // that.
    if (day.year() > 9999) return std::nullopt;
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02d", day.year(), day.month(), day.day());
    return std::string(text.data());
}

} // namespace kelvo::Spreadsheet
