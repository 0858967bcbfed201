#pragma once

// The Unicode direction marks the text tests expect around isolated pieces, by their short
// names, for comparing a model's text with the characters a right-to-left sentence needs.

#include <QChar>
#include <QString>

namespace kelvo::test {

/// Left-to-right isolate: what follows reads left to right, apart from the sentence.
inline const QString lri(QChar(0x2066));
/// First-strong isolate: what follows takes the direction of its first strong letter.
inline const QString fsi(QChar(0x2068));
/// Pop directional isolate: ends the last isolate.
inline const QString pdi(QChar(0x2069));
/// Left-to-right mark.
inline const QString lrm(QChar(0x200E));

} // namespace kelvo::test
