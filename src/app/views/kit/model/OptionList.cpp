#include "app/views/kit/model/OptionList.h"

#include <algorithm>
#include <cmath>

#include "core/base/UnicodeText.h"

namespace kelvo::OptionListModel {

bool contains(std::string_view field, std::string_view query) {
    return UnicodeText::containsFolded(field, query, false);
}

namespace {

// A query folded once, so a keystroke folds it once rather than once per option and field.
class FoldedQuery {
public:
    explicit FoldedQuery(std::string_view query) : folded_(UnicodeText::folded(query, false)), empty_(query.empty()) {}
    [[nodiscard]] bool empty() const { return empty_; }
    [[nodiscard]] bool in(std::string_view field) const {
        return UnicodeText::folded(field, false).find(folded_) != std::string::npos;
    }
    [[nodiscard]] bool inOptional(const std::optional<std::string>& field) const { return field && in(*field); }
    [[nodiscard]] bool matches(const AnyOption& option) const {
        if (empty_) return true;
        if (in(option.label) || inOptional(option.detail) || inOptional(option.code)) return true;
        return std::any_of(option.keywords.begin(), option.keywords.end(),
                           [this](const std::string& keyword) { return in(keyword); });
    }
    // How well the option answers a typed query, best first: a code (the option's own, or the
    // one an account's label starts with) that begins with the query; then a word of the label
    // that begins with it; then any other match. So "40" puts "4000 · Design" before
    // "1640 · Term deposits", and Return picks what the user means.
    [[nodiscard]] int rank(const AnyOption& option) const {
        if (empty_) return 0;
        const std::string label = UnicodeText::folded(option.label, false);
        if (label.starts_with(folded_)) return 0;
        if (option.code && UnicodeText::folded(*option.code, false).starts_with(folded_)) return 0;
        for (std::size_t at = label.find(folded_, 1); at != std::string::npos; at = label.find(folded_, at + 1)) {
            const char before = label[at - 1];
            if (before == ' ' || before == '-' || before == '(' || before == '/') return 1;
        }
        return 2;
    }
    [[nodiscard]] std::optional<std::string> keywordHint(const AnyOption& option) const {
        if (empty_ || in(option.label) || inOptional(option.code)) return std::nullopt;
        for (const std::string& keyword : option.keywords)
            if (in(keyword)) return keyword;
        return std::nullopt;
    }

private:
    std::string folded_;
    bool empty_;
};

} // namespace

bool detailIsFigures(std::string_view detail) {
    for (const char32_t c : QString::fromUtf8(detail.data(), static_cast<qsizetype>(detail.size())).toUcs4())
        if (QChar::isLetter(c) && !(c >= U'A' && c <= U'Z')) return false;
    return true;
}

bool matches(const AnyOption& option, std::string_view query) { return FoldedQuery(query).matches(option); }

std::vector<Row> rows(std::span<const AnyOption> options, std::string_view query) {
    const FoldedQuery folded(query);
    // The matches, the best answers to the query first, each rank in list order.
    std::vector<std::pair<int, std::size_t>> ranked;
    for (std::size_t i = 0; i < options.size(); ++i)
        if (folded.matches(options[i])) ranked.emplace_back(folded.rank(options[i]), i);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Row> shown;
    const AnyOption* previous = nullptr;
    for (const auto& [rank, i] : ranked) {
        const AnyOption& option = options[i];
        Row row;
        row.option = i;
        if (option.section && (previous == nullptr || previous->section != option.section)) {
            row.header = option.section;
            row.headerTop = previous == nullptr ? 2 : 8;
        }
        row.keywordHint = folded.keywordHint(option);
        shown.push_back(std::move(row));
        previous = &option;
    }
    return shown;
}

std::optional<std::size_t> current(std::span<const AnyOption> options, const QVariant& selection) {
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].value == selection) return i;
    return std::nullopt;
}

std::optional<std::string> shownText(std::span<const AnyOption> options, const QVariant& selection) {
    const std::optional<std::size_t> index = current(options, selection);
    if (!index) return std::nullopt;
    const AnyOption& option = options[*index];
    return option.fieldLabel ? *option.fieldLabel : option.label;
}

double hugWidth(std::string_view text, double cap, bool hasSymbol, const TextMeasurer& measurer) {
    const double allowance = hasSymbol ? 75 : 54;
    if (text.empty()) return std::min(allowance, cap);
    return std::min(cap, allowance + std::ceil(measurer.width(text, 13)) + 2);
}

} // namespace kelvo::OptionListModel
