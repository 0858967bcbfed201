#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/views/kit/model/PaperSize.h"
#include "core/base/RecordList.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Brand.h"
#include "core/records/BusinessDocument.h"
#include "core/records/BusinessProfile.h"
#include "core/records/Contact.h"

namespace kelvo {

/// The texts and spacing of the template cards, without widgets.
namespace TemplateCards {

/// The line under the title of a full-size card, an English source text ("Ruled and neutral").
[[nodiscard]] const char* description(InvoiceTemplate design);
/// The space between two cards: 6 for compact cards, else 8 below a card width of 134, else 10.
[[nodiscard]] int spacing(bool compact, double cardWidth);
/// Everything the cards' thumbnails print from: the invoice shown (the books' latest, none for
/// the cards' own sample), how it is dressed, what a printed page reads of the books, and the
/// interface language and number style its texts and numbers follow. Building five pages is the
/// costly part of showing the cards, so the picker draws them again only when this changes.
struct Thumbnails {
    std::optional<BusinessDocument> latest;
    std::optional<std::string> accent;
    std::optional<Brand> previewBrand;
    PaperSize paper = PaperSize::a4;
    double cardWidth = 0;
    LocalDate today;
    std::string booksName;
    CurrencyCode reporting = CurrencyCode::usd();
    BusinessProfile profile;
    RecordList<Brand> brands;
    /// The shown invoice's customer, whose name, address and language it prints.
    std::optional<Contact> customer;
    std::string language;
    std::string numberLocale;
    friend bool operator==(const Thumbnails&, const Thumbnails&) = default;
};

/// What the cards of `books` on `today` print with `accent` (already `shownAccent`) and
/// `previewBrand`, `cardWidth` wide on `paper`.
[[nodiscard]] Thumbnails thumbnails(const Workspace& books, const std::optional<std::string>& accent,
                                    const std::optional<Brand>& previewBrand, PaperSize paper, double cardWidth,
                                    LocalDate today);

/// The accent the cards print with and the colour row rings: the picked accent, else the
/// colour of the logo; none when neither is set.
[[nodiscard]] std::optional<std::string> shownAccent(const std::optional<std::string>& accent,
                                                     const std::optional<std::string>& logoColor);

} // namespace TemplateCards

} // namespace kelvo
