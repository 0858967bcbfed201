/*
 * Turns a standard exception from the atomic write into a `WriteError` that carries both the full
 * sentence and the bare cause.
 */
#include "app/views/kit/PaperFile.h"

#include <stdexcept>

#include "core/platform/FileError.h"
#include "core/platform/FileIO.h"

namespace kelvo::PaperFile {

namespace {

// The reason of `error` without the file it names.
std::string causeOf(const std::exception& error) {
    if (const auto* file = dynamic_cast<const FileError*>(&error)) return file->cause();
    if (const auto* paper = dynamic_cast<const WriteError*>(&error)) return paper->cause();
    if (const auto* system = dynamic_cast<const std::filesystem::filesystem_error*>(&error)) return system->code().message();
    return error.what();
}

} // namespace

std::string failure(const std::filesystem::path& path, const std::exception& error) {
    // The sentence adds its own full stop, so "Disk full. " ends as "Disk full."; a cause of
    // nothing but stops and spaces counts as none.
    std::string cause = causeOf(error);
    while (!cause.empty() && (cause.back() == '.' || cause.back() == ' ')) cause.pop_back();
    if (cause.empty()) return "Couldn\u2019t write the PDF to " + path.string() + ".";
    return "Couldn\u2019t write the PDF to " + path.string() + ": " + cause + ".";
}

void writePDF(const std::filesystem::path& path, const std::string& bytes) {
    try {
        writeFileAtomically(path, bytes);
    } catch (const std::exception& error) {
        // The cause is passed on untrimmed; `failure` trims it again if a caller rewords this
        // error for another path.
        throw WriteError(failure(path, error), causeOf(error));
    }
}

} // namespace kelvo::PaperFile
