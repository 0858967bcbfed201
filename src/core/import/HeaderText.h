#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

/// A label a title may name (`HeaderText::names`), cut into its words once: a detection looks
/// for the same labels in every column's title.
struct HeaderLabel {
    explicit HeaderLabel(std::string_view text);
    /// The label as given, lower case.
    std::string text;
    /// Its characters, as a reader counts them.
    std::size_t characters = 0;
    /// Its words, cut as titles are.
    std::vector<std::string> words;
};

/// A column title as the column detections read it: a lower-cased key, and the title cut into
/// lower-case words at blanks, punctuation and the start of a capitalised word ("TradePrice" is
/// "trade price", "IBCommission" is "ib commission"). A plain value, made once per title.
class HeaderText {
public:
    explicit HeaderText(std::string_view title);

    /// The title lower-cased, without blanks, line breaks and punctuation at either end.
    [[nodiscard]] const std::string& key() const { return key_; }
    /// The title's words, lower case, in order.
    [[nodiscard]] const std::vector<std::string>& words() const { return words_; }

    /// Whether the title is `word` exactly (its key).
    [[nodiscard]] bool is(std::string_view word) const { return key_ == word; }

    /// Whether the title names `word`, a lower-case label of one or more words: the title is
    /// the label; or, for labels of three characters or more, the label's words stand in the title
    /// as whole words, side by side ("Debit Amount" names "debit", "Transaction ID" does not name
    /// "action"); or a label word of five characters or more ends one of the title's words, as
    /// compound words do ("Buchungsdatum" names "datum").
    [[nodiscard]] bool names(std::string_view word) const;
    /// The same for a label cut into words beforehand.
    [[nodiscard]] bool names(const HeaderLabel& label) const;

    /// The words of a text cut as titles are.
    [[nodiscard]] static std::vector<std::string> wordsOf(std::string_view text);

private:
    std::string key_;
    std::vector<std::string> words_;
};

} // namespace kelvo
