// qpdf's part of the kit, in a file of its own: qpdf's headers compile under clang only as
// C++17 (see views/paper/PDFEncryption.cpp), so this file compiles as C++17
// (src/app/CMakeLists.txt) and includes nothing of ours but its own header and the plain map
// model.
#include "app/views/kit/PDFTextMaps.h"

#include "app/views/kit/model/ToUnicodeMap.h"

// qpdf 11 without its old pointer type.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace kelvo::PDFTextMaps {

std::string corrected(std::string pdf, const FontGlyphs& fonts) {
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        document.processMemoryFile("painted.pdf", pdf.data(), pdf.size());
        // Each map once, however many fonts share it; qpdf reads the objects as asked, and only
        // the fonts' maps are decoded.
        std::set<QPDFObjGen> seen;
        bool changed = false;
        for (QPDFObjectHandle object : document.getAllObjects()) {
            if (!object.isDictionary() || !object.getKey("/Type").isNameAndEquals("/Font")) continue;
            QPDFObjectHandle map = object.getKey("/ToUnicode");
            if (!map.isStream() || !seen.insert(map.getObjGen()).second) continue;
            const std::shared_ptr<Buffer> data = map.getStreamData(qpdf_dl_generalized);
            ToUnicodeMap::SameGlyph sameGlyph;
            if (QPDFObjectHandle name = object.getKey("/BaseFont"); fonts && name.isName()) {
                // A subset's name starts with its tag, "QMAAAA+".
                std::string font = name.getName().substr(1);
                if (const std::size_t plus = font.find('+'); plus == 6) font.erase(0, plus + 1);
                sameGlyph = fonts(font);
            }
            const std::optional<std::string> text = ToUnicodeMap::corrected(
                std::string_view(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()), sameGlyph);
            if (!text) continue;
            map.replaceStreamData(*text, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
            changed = true;
        }
        if (!changed) return pdf;
        QPDFWriter writer(document);
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
    } catch (const std::exception&) {
        // The painted file stands: its pages are right, only its text may read as look-alikes.
        return pdf;
    }
}

} // namespace kelvo::PDFTextMaps
