/*
 * Replaces a PDF on disk with a password-protected copy, and supplies the password side: a length
 * check and a random suggestion. The whole file passes through memory, from reading through
 * protectedBytes to the write. The functions share no state, and protect neither trims nor
 * measures the password it gets.
 */
#include "app/views/paper/PDFPassword.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <array>
#include <random>
#include <stdexcept>

#include "core/platform/FileIO.h"

namespace kelvo::PDFPassword {

namespace {

constexpr std::array<const char*, 24> words = {"amber",  "brook",   "cedar",   "delta",  "ember",  "fjord",
                                               "grove",  "harbor",  "indigo",  "juniper", "kestrel", "lagoon",
                                               "maple",  "nectar",  "orchid",  "pepper", "quartz", "river",
                                               "saffron", "tundra", "umber",   "violet", "willow", "zephyr"};

/// Characters as people count them: grapheme clusters, so "é" written as e and an accent is one.
int characters(std::string_view text) {
    const QString source = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, source);
    int count = 0;
    while (finder.toNextBoundary() > 0) ++count;
    return count;
}

} // namespace

bool isLongEnough(std::string_view password) {
    const auto first = password.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    // Cannot be npos here, since a non-blank byte was found. " ab c " gives first 1 and last 4, so
    // the four characters "ab c" count, inner space included.
    const auto last = password.find_last_not_of(" \t");
    return characters(password.substr(first, last - first + 1)) >= minimumLength;
}

void protect(const std::filesystem::path& path, std::string_view password) {
    std::string bytes;
    try {
        bytes = readFile(path);
    } catch (const std::exception&) {
        throw std::runtime_error("Couldn\u2019t open the PDF to protect it.");
    }
    // Encryption finishes before the write begins, so if it throws, the file at path is untouched.
    writeFileAtomically(path, protectedBytes(bytes, password));
}

std::string suggest() {
    std::random_device device;
    std::uniform_int_distribution<std::size_t> first(0, words.size() - 1);
    std::uniform_int_distribution<std::size_t> second(0, words.size() - 2);
    std::uniform_int_distribution<int> number(1000, 9999);
    const std::size_t a = first(device);
    std::size_t b = second(device);
    // Skips the first word so the two always differ, each remaining word equally likely: with a =
    // 3, a drawn 3 becomes 4 and 22 becomes 23, the last index.
    if (b >= a) ++b;
    return std::string(words[a]) + "-" + words[b] + "-" + std::to_string(number(device));
}

} // namespace kelvo::PDFPassword
