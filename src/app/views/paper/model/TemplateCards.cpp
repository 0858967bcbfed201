#include "app/views/paper/model/TemplateCards.h"

#include "core/base/TextKey.h"

namespace kelvo::TemplateCards {

const char* title(InvoiceTemplate design) {
    switch (design) {
    case InvoiceTemplate::classic: return textKey("Classic");
    case InvoiceTemplate::bold: return textKey("Bold");
    case InvoiceTemplate::minimal: return textKey("Minimal");
    case InvoiceTemplate::modern: return textKey("Modern");
    case InvoiceTemplate::formal: return textKey("Formal");
    }
    return textKey("Classic");
}

const char* description(InvoiceTemplate design) {
    switch (design) {
    case InvoiceTemplate::classic: return textKey("Ruled and neutral");
    case InvoiceTemplate::bold: return textKey("Brand colour band");
    case InvoiceTemplate::minimal: return textKey("Serif, lots of space");
    case InvoiceTemplate::modern: return textKey("Compact, many lines");
    case InvoiceTemplate::formal: return textKey("Boxed, amount in words");
    }
    return textKey("Ruled and neutral");
}

int spacing(bool compact, double cardWidth) {
    if (compact) return 6;
    return cardWidth < 134 ? 8 : 10;
}

std::optional<std::string> shownAccent(const std::optional<std::string>& accent,
                                       const std::optional<std::string>& logoColor) {
    return accent ? accent : logoColor;
}

} // namespace kelvo::TemplateCards
