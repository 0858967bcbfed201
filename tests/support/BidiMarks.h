#pragma once

// The Unicode direction marks the text tests expect around isolated pieces, by their short
// names, for comparing a model's text with the characters a right-to-left sentence needs.

#include <QChar>
#include <QString>

#include <unicode/ubidi.h>

namespace kelvo::test {

/// Left-to-right isolate: what follows reads left to right, apart from the sentence.
inline const QString lri(QChar(0x2066));
/// First-strong isolate: what follows takes the direction of its first strong letter.
inline const QString fsi(QChar(0x2068));
/// Pop directional isolate: ends the last isolate.
inline const QString pdi(QChar(0x2069));
/// Left-to-right mark.
inline const QString lrm(QChar(0x200E));

/// The embedding level the bidirectional algorithm gives the character at `at` of `text` laid
/// out as one right-to-left paragraph, as a right-to-left label lays it: odd runs right to left
/// (1 for the sentence's own Arabic and punctuation), even left to right (2 for a Latin run
/// inside it). -1 when ICU cannot lay it out.
inline int rightToLeftLevel(const QString& text, qsizetype at) {
    UErrorCode status = U_ZERO_ERROR;
    UBiDi* bidi = ubidi_openSized(static_cast<int32_t>(text.size()), 0, &status);
    ubidi_setPara(bidi, reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()), UBIDI_RTL,
                  nullptr, &status);
    const int level = U_SUCCESS(status) ? ubidi_getLevelAt(bidi, static_cast<int32_t>(at)) : -1;
    ubidi_close(bidi);
    return level;
}

} // namespace kelvo::test
