/*
 * Collects what the template cards show: a description line, the gap between cards, the accent and
 * a snapshot of the books for the thumbnails. The snapshot holds copies, so a later one can be
 * compared with it to tell whether the pages must be drawn again.
 */
#include "app/views/paper/model/TemplateCards.h"

#include "app/views/paper/model/DesignSample.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"

namespace kelvo::TemplateCards {

const char* description(InvoiceTemplate design) {
    switch (design) {
    case InvoiceTemplate::classic: return textKey("Ruled and neutral");
    case InvoiceTemplate::bold: return textKey("Brand colour band");
    case InvoiceTemplate::minimal: return textKey("Serif, lots of space");
    case InvoiceTemplate::modern: return textKey("Compact, many lines");
    case InvoiceTemplate::formal: return textKey("Boxed, amount in words");
    }
    // Reached only by a value outside the cases above; with no default label, compilers can warn
    // when a new design lacks its case.
    return textKey("Ruled and neutral");
}

int spacing(bool compact, double cardWidth) {
    if (compact) return 6;
    return cardWidth < 134 ? 8 : 10;
}

Thumbnails thumbnails(const Workspace& books, const std::optional<std::string>& accent,
                      const std::optional<Brand>& previewBrand, PaperSize paper, double cardWidth, LocalDate today) {
    Thumbnails shown;
    // Without an invoice both latest and customer stay empty; customer also stays empty when the
    // invoice names no contact or one the books don't hold.
    if (const BusinessDocument* latest = DesignSample::latestInvoice(books)) {
        shown.latest = *latest;
        if (latest->contactID)
            for (const Contact& contact : books.contacts)
                if (contact.id == *latest->contactID) {
                    shown.customer = contact;
                    break;
                }
    }
    shown.accent = accent;
    shown.previewBrand = previewBrand;
    shown.paper = paper;
    shown.cardWidth = cardWidth;
    shown.today = today;
    shown.booksName = books.name;
    shown.reporting = books.reporting;
    shown.profile = books.profile;
    shown.brands = books.brands;
    const Format::State texts = Format::state();
    shown.language = texts.language;
    shown.numberLocale = texts.locale.identifier();
    return shown;
}

std::optional<std::string> shownAccent(const std::optional<std::string>& accent,
                                       const std::optional<std::string>& logoColor) {
    // Only a missing accent falls back; one that is set but empty still wins.
    return accent ? accent : logoColor;
}

} // namespace kelvo::TemplateCards
