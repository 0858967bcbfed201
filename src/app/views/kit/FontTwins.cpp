#include "app/views/kit/FontTwins.h"

#include <QFontDatabase>
#include <QRawFont>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kelvo::FontTwins {

namespace {

// `text` with its letters and digits alone, in lower case: "Noto Sans CJK SC" and the
// "NotoSansCJKsc" of "NotoSansCJKsc-Regular" alike.
std::string compact(std::string_view text) {
    std::string kept;
    for (const char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) kept += c;
        else if (c >= 'A' && c <= 'Z') kept += static_cast<char>(c - 'A' + 'a');
    return kept;
}

unsigned bigEndian(const QByteArray& bytes, qsizetype at) {
    return (static_cast<unsigned char>(bytes[at]) << 8) | static_cast<unsigned char>(bytes[at + 1]);
}

// The PostScript name the font's naming table gives it (name 6, in Windows' UTF-16 or the Mac's
// single bytes); empty without one.
std::string postScriptNameOf(const QRawFont& font) {
    const QByteArray table = font.fontTable("name");
    if (table.size() < 6) return {};
    const unsigned count = bigEndian(table, 2);
    const unsigned strings = bigEndian(table, 4);
    for (unsigned i = 0; i < count; ++i) {
        const qsizetype record = 6 + 12 * static_cast<qsizetype>(i);
        if (record + 12 > table.size()) break;
        if (bigEndian(table, record + 6) != 6) continue;
        const unsigned platform = bigEndian(table, record);
        const qsizetype length = bigEndian(table, record + 8);
        const qsizetype at = strings + bigEndian(table, record + 10);
        if (at + length > table.size()) continue;
        std::string name;
        if (platform == 3 || platform == 0) {
            for (qsizetype k = 0; k + 1 < length; k += 2)
                if (const unsigned unit = bigEndian(table, at + k); unit < 0x80) name += static_cast<char>(unit);
        } else if (platform == 1) {
            name = table.mid(at, length).toStdString();
        }
        if (!name.empty()) return name;
    }
    return {};
}

// An installed face and, made when first asked, the lowest common unified ideograph it draws
// with each of its glyphs.
struct Face {
    QRawFont font;
    std::optional<std::unordered_map<quint32, char32_t>> ideographs;

    std::optional<char32_t> twin(char32_t code) {
        const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&code, 1));
        if (glyphs.size() != 1 || glyphs.front() == 0) return std::nullopt;
        if (!ideographs) {
            constexpr char16_t first = 0x4E00;
            constexpr char16_t last = 0x9FFF;
            std::vector<QChar> chars;
            for (char32_t c = first; c <= last; ++c) chars.emplace_back(static_cast<char16_t>(c));
            std::vector<quint32> drawn(chars.size());
            int count = static_cast<int>(drawn.size());
            ideographs.emplace();
            if (font.glyphIndexesForChars(chars.data(), static_cast<int>(chars.size()), drawn.data(), &count))
                for (int i = 0; i < count; ++i)
                    if (drawn[static_cast<std::size_t>(i)] != 0)
                        ideographs->try_emplace(drawn[static_cast<std::size_t>(i)], first + static_cast<char32_t>(i));
        }
        const auto found = ideographs->find(glyphs.front());
        if (found == ideographs->end()) return std::nullopt;
        return found->second;
    }
};

// The installed face named `name`: among the styles of the families whose name its name starts
// with, the one whose naming table gives that name.
std::shared_ptr<Face> installed(const std::string& name) {
    const std::string wanted = compact(name.substr(0, name.find('-')));
    for (const QString& family : QFontDatabase::families()) {
        const std::string own = compact(family.toStdString());
        if (own.empty() || wanted.compare(0, own.size(), own) != 0) continue;
        for (const QString& style : QFontDatabase::styles(family)) {
            QRawFont font = QRawFont::fromFont(QFontDatabase::font(family, style, 12));
            if (font.isValid() && postScriptNameOf(font) == name) return std::make_shared<Face>(Face{font, std::nullopt});
        }
    }
    return nullptr;
}

} // namespace

ToUnicodeMap::SameGlyph of(std::string_view postScriptName) {
    // Raw fonts belong to the thread that made them.
    thread_local std::map<std::string, std::shared_ptr<Face>, std::less<>> faces;
    auto found = faces.find(postScriptName);
    if (found == faces.end()) found = faces.emplace(std::string(postScriptName), installed(std::string(postScriptName))).first;
    const std::shared_ptr<Face> face = found->second;
    if (!face) return {};
    return [face](char32_t code) { return face->twin(code); };
}

} // namespace kelvo::FontTwins
