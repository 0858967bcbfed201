/*
 * Locates the translation tables and help pages in the source tree and reads them for the tests. A
 * table is read in one forward pass: what a message's start and its source set is kept until its
 * translation arrives and becomes a map entry. Problems are recorded as non-fatal test failures,
 * so reading goes on past a bad message.
 */
#include "l10n/TranslationTable.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <fstream>

#include "support/ProgramPaths.h"

namespace kelvo::test {

namespace fs = std::filesystem;

fs::path translationsFile(std::string_view file) {
    return fs::path(sourceFolder()) / "resources" / "translations" / std::string(file);
}

fs::path tablePath(std::string_view language) { return translationsFile("kelvo_" + std::string(language) + ".ts"); }

void forEachHelpLine(std::string_view language,
                     const std::function<void(const std::string& page, int number, const std::string& line)>& each) {
    std::string tag(language);
    std::replace(tag.begin(), tag.end(), '_', '-');
    // An empty tag leaves this at the Help folder itself; its subfolders are passed over below,
    // since only regular files count.
    const fs::path folder = fs::path(sourceFolder()) / "resources" / "Help" / tag;
    std::vector<fs::path> pages;
    for (const fs::directory_entry& file : fs::directory_iterator(folder))
        if (file.is_regular_file() && file.path().extension() == ".md") pages.push_back(file.path());
    // Directory iteration has no set order, so sorting keeps the pages in the same order on every
    // run.
    std::sort(pages.begin(), pages.end());
    if (pages.empty()) ADD_FAILURE() << "no help pages in " << folder;
    for (const fs::path& page : pages) {
        std::ifstream in(page);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) each(page.filename().string(), number, line);
    }
}

std::map<std::string, TableEntry> readTable(const fs::path& path) {
    std::map<std::string, TableEntry> entries;
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << path;
        return entries;
    }
    QXmlStreamReader xml(&file);
    std::string source;
    int sourcesInMessage = 0;
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"message") {
            sourcesInMessage = 0;
            // Kept for the translation element, which does not carry this attribute itself.
            numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (xml.name() == u"name") {
            EXPECT_EQ(xml.readElementText().toStdString(), "Kelvo") << path;
        } else if (xml.name() == u"source") {
            source = xml.readElementText().toStdString();
            // Qt's tools keep one source per message and drop the others' translations.
            EXPECT_EQ(++sourcesInMessage, 1) << path << " holds a second source in one message: " << source;
        } else if (xml.name() == u"translation") {
            const auto type = xml.attributes().value(QStringLiteral("type"));
            TableEntry entry;
            // Any type, such as "unfinished", marks the entry as not finished, even when it has
            // text.
            entry.finished = type.isEmpty();
            entry.numerus = numerus;
            if (numerus) {
                // Each child must be read to its end, or the loop would stop at that child's end
                // tag instead of the translation's.
                while (xml.readNextStartElement()) {
                    if (xml.name() == u"numerusform")
                        entry.forms.push_back(xml.readElementText().toStdString());
                    else
                        xml.skipCurrentElement();
                }
                // The forms "%ld Tage" and "" leave the entry unfinished; no forms at all needs
                // its own check, as none_of holds for an empty list.
                entry.finished =
                    entry.finished && !entry.forms.empty() &&
                    std::none_of(entry.forms.begin(), entry.forms.end(), [](const auto& f) { return f.empty(); });
            } else {
                entry.translation = xml.readElementText().toStdString();
                entry.finished = entry.finished && !entry.translation.empty();
            }
            // On a duplicate source the first entry stays.
            EXPECT_TRUE(entries.emplace(source, entry).second) << path << " holds twice: " << source;
        }
    }
    // The loop also ends on malformed XML, so this tells a broken table from a complete one.
    EXPECT_FALSE(xml.hasError()) << path << ": " << xml.errorString().toStdString();
    return entries;
}

} // namespace kelvo::test
