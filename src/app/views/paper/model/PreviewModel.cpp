/*
 * Turns a document, the workspace and the current zoom into the plain texts, option lists and
 * numbers a preview window shows. The functions keep no state between calls. In the option lists
 * the first part of a pair is the value and the second the text, and an empty value stands for the
 * default choice: the whole invoice, the customer's language or the business itself. An empty
 * scale likewise means fitting the window.
 */
#include "app/views/paper/model/PreviewModel.h"

#include <algorithm>
#include <cmath>

#include "app/l10n/L10n.h"
#include "app/views/kit/model/FileName.h"
#include "app/views/paper/model/PaperFacts.h"
#include "core/documents/DocumentFigures.h"
#include "core/records/Brand.h"
#include "core/money/Format.h"

namespace kelvo::PreviewModel {

std::string title(const BusinessDocument& document, std::optional<std::int64_t> term) {
    std::string shown = document.number.empty() ? L10n::text("Draft") : document.number;
    // Number 2024-7 with term 2 reads "2024-7-2"; a draft without a number gets the term after the
    // translated word.
    if (term) shown += "-" + std::to_string(*term);
    return shown;
}

std::string pageCount(int pages) {
    // A named local, because the span below points at it and needs it alive for the whole call.
    const FormatArgument count(static_cast<std::int64_t>(pages));
    return L10n::countText("%ld pages", "1 page", pages, std::span<const FormatArgument>(&count, 1));
}

std::vector<std::pair<std::optional<std::int64_t>, std::string>> termOptions(const BusinessDocument& document) {
    std::vector<std::pair<std::optional<std::int64_t>, std::string>> options;
    if (!document.hasPlan() || document.status != DocumentStatus::issued) return options;
    options.emplace_back(std::nullopt, L10n::text("Full invoice"));
    const auto count = static_cast<std::int64_t>(document.plan->terms.size());
    for (std::int64_t i = 1; i <= count; ++i) {
        // Terms count from 1: with three terms the second of them has the value 2 and reads "term
        // 2 of 3".
        const std::array<FormatArgument, 2> arguments{i, count};
        options.emplace_back(i, L10n::text("Payment request · term %ld of %ld", arguments));
    }
    return options;
}

std::optional<double> zoomOut(std::optional<double> scale) {
    if (!scale) return 0.75;
    // The floor also catches scales between the steps: 0.6 gives 0.5, not 0.35, and 0.5 stays
    // where it is.
    return std::max(*scale - 0.25, 0.5);
}

std::optional<double> zoomIn(std::optional<double> scale) {
    if (!scale) return 1.25;
    return std::min(*scale + 0.25, 3.0);
}

std::optional<double> zoomToggle(std::optional<double> scale) {
    if (!scale) return 1.0;
    return std::nullopt;
}

std::string zoomLabel(std::optional<double> scale) {
    if (!scale) return L10n::text("Fit");
    // Rounds rather than cuts, since a product such as 0.57 * 100 falls just under 57 in floating
    // point and would show 56.
    return Format::percentFigure(Decimal(static_cast<std::int64_t>(std::lround(*scale * 100))), 0);
}

std::string exportName(const std::string& title) { return safeFileName(title) + ".pdf"; }

AppLanguage defaultPrintLanguage(const Workspace& books, const std::optional<Uuid>& contactID) {
    return PaperFacts::of(books, std::nullopt, contactID, books.reporting, std::nullopt).language;
}

std::vector<std::pair<std::optional<std::string>, std::string>> languageOptions(const Workspace& books,
                                                                                const BusinessDocument& document) {
    std::vector<std::pair<std::optional<std::string>, std::string>> options;
    const FormatArgument name(nativeName(defaultPrintLanguage(books, document.contactID)));
    options.emplace_back(std::nullopt, L10n::text("Customer’s · %@", std::span<const FormatArgument>(&name, 1)));
    for (const EnumCase<AppLanguage>& language : enumCases(AppLanguage{})) {
        if (language.value == AppLanguage::system) continue;
        options.emplace_back(std::string(language.name), nativeName(language.value));
    }
    return options;
}

bool offersBrands(const Workspace& books, const BusinessDocument& document) {
    return document.kind == DocumentKind::invoice && !document.isCreditNote() && books.brands.size() > 0;
}

std::vector<std::pair<std::optional<Uuid>, std::string>> brandOptions(const Workspace& books) {
    std::vector<std::pair<std::optional<Uuid>, std::string>> options;
    options.emplace_back(std::nullopt, books.name);
    for (const Brand& brand : books.brands) options.emplace_back(brand.id, brand.name);
    return options;
}

} // namespace kelvo::PreviewModel
