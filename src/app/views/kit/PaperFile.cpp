#include "app/views/kit/PaperFile.h"

#include <stdexcept>

#include "core/platform/FileError.h"
#include "core/platform/FileIO.h"

namespace kelvo::PaperFile {

std::string failure(const std::filesystem::path& path, const std::exception& error) {
    const auto* file = dynamic_cast<const FileError*>(&error);
    std::string cause = file ? file->cause() : std::string(error.what());
    while (!cause.empty() && (cause.back() == '.' || cause.back() == ' ')) cause.pop_back();
    if (cause.empty()) return "Couldn\u2019t write the PDF to " + path.string() + ".";
    return "Couldn\u2019t write the PDF to " + path.string() + ": " + cause + ".";
}

void writePDF(const std::filesystem::path& path, const std::string& bytes) {
    try {
        writeFileAtomically(path, bytes);
    } catch (const std::exception& error) {
        throw std::runtime_error(failure(path, error));
    }
}

} // namespace kelvo::PaperFile
