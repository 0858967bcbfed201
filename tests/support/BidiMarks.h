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

/// `text` laid out as one right-to-left paragraph and read from the left, as the eye meets its
/// characters on screen, the direction controls left out: a number that reads as typed shows in
/// it as typed ("47-3816205"), one the layout turned round does not ("3816205-47").
inline QString rightToLeftVisual(const QString& text) {
    UErrorCode status = U_ZERO_ERROR;
    UBiDi* bidi = ubidi_openSized(static_cast<int32_t>(text.size()), 0, &status);
    ubidi_setPara(bidi, reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()), UBIDI_RTL,
                  nullptr, &status);
    QString shown(text.size(), QChar());
    const int32_t written =
        ubidi_writeReordered(bidi, reinterpret_cast<UChar*>(shown.data()), static_cast<int32_t>(shown.size()),
                             UBIDI_REMOVE_BIDI_CONTROLS, &status);
    ubidi_close(bidi);
    return U_SUCCESS(status) ? shown.left(written) : QString();
}

} // namespace kelvo::test
