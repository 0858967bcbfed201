#pragma once

#include <QString>

#include <optional>
#include <vector>

/// Finding what the user types in a search box in the texts a list shows: compared as people
/// read them, ignoring case and accents, with every blank as a plain space and without the
/// marks only drawing sees (`UnicodeText::readAs`), so "2 173,91" typed with plain spaces finds
/// the amount a French number style draws with narrow ones.
namespace kelvo::SearchText {

/// A text folded for finding, with the place in the original of each of its characters.
struct Folded {
    QString text;
    std::vector<qsizetype> origin;
};

/// `text` folded for finding.
[[nodiscard]] Folded folded(const QString& text);

/// Where the first match of `search` stands in `text` (its start and length in `text`);
/// nothing when `search` folds to nothing or is not found.
struct Match {
    qsizetype start = 0;
    qsizetype length = 0;
};
[[nodiscard]] std::optional<Match> firstMatch(const QString& text, const QString& search);

/// Whether `text` holds `search` as people read both.
[[nodiscard]] bool finds(const QString& text, const QString& search);

} // namespace kelvo::SearchText
