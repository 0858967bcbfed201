#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/l10n/AppLanguage.h"
#include "app/views/paper/model/DesignSample.h"
#include "app/views/paper/model/PaperPage.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Brand.h"

namespace kelvo {

// The record the invoice design page edits, the business profile or one brand, read from the
// books and written back through one edit. Plain functions without a display; the page reads
// them afresh after every change of the books, so it keeps no copy of its own.

/// The tabs of the design page's controls column.
enum class DesignTab : std::uint8_t { look, layout, text };

/// What the design page shows when it opens: its tab, the sample's kind, state and language
/// (empty: the default language), the page of the preview and whether the full-size sheet is
/// open. The program opens the defaults; the snapshot renderer opens each state it shows.
struct DesignOpening {
    DesignTab tab = DesignTab::look;
    SampleKind kind = SampleKind::invoice;
    SampleState state = SampleState::unpaid;
    std::string language;
    int page = 0;
    bool fullSize = false;
};

/// The four design values an edit of the page changes in place.
struct DesignValues {
    InvoiceStyle style;
    InvoiceTemplate templateDesign = InvoiceTemplate::classic;
    std::optional<std::string> accent;
    std::optional<std::string> footer;
};

/// What the design page shows of the record being designed, resolved once from the books.
struct DesignRecord {
    /// The brand designed: the stored choice while the books still hold that brand; none is the
    /// business itself.
    std::optional<Brand> brand;
    /// The brand's name, else the books'.
    std::string name;
    /// The brand's own style (not the business's), else the profile's; the empty style when none.
    InvoiceStyle style;
    InvoiceTemplate templateDesign = InvoiceTemplate::classic;
    /// The brand's colour; for the business its accent, else its logo colour.
    std::optional<std::string> accent;
    std::optional<std::string> footer;
    std::optional<BinaryData> logoData;
    /// Width over height of the logo; none without a readable image of some height.
    std::optional<double> logoAspect;
    /// A symbol is chosen (for the business also: an app icon exists).
    bool hasIcon = false;

    [[nodiscard]] std::optional<Uuid> brandID() const { return brand ? std::optional<Uuid>(brand->id) : std::nullopt; }
    /// The logo as the header prints it under this style.
    [[nodiscard]] ResolvedLogo resolvedLogo() const { return kelvo::resolvedLogo(style, logoAspect, hasIcon); }

    /// The record `stored` (the store's design brand) names in `books`.
    [[nodiscard]] static DesignRecord of(const Workspace& books, const std::optional<Uuid>& stored);
};

namespace InvoiceDesign {

/// The one write of the page: runs `body` on the design values of the brand `brandID` (when
/// the books hold it) or else of the business profile, and stores them back. An empty style is
/// stored as none; the business's template and accent are always written, so an accent shown
/// from the logo colour is kept by the first edit of any kind.
void apply(Workspace& books, const std::optional<Uuid>& brandID, const std::function<void(DesignValues&)>& body);

/// The default of each optional style choice, which the controls store as none.
[[nodiscard]] constexpr LogoMode defaultOf(LogoMode) { return LogoMode::automatic; }
[[nodiscard]] constexpr Density defaultOf(Density) { return Density::comfortable; }
[[nodiscard]] constexpr Details defaultOf(Details) { return Details::besideCustomer; }
[[nodiscard]] constexpr Discounts defaultOf(Discounts) { return Discounts::column; }
[[nodiscard]] constexpr Separators defaultOf(Separators) { return Separators::language; }
[[nodiscard]] constexpr CurrencyDisplay defaultOf(CurrencyDisplay) { return CurrencyDisplay::symbol; }

/// The choice a style field shows: its value, or the default when unset.
template <typename T>
[[nodiscard]] T shown(const InvoiceStyle& style, std::optional<T> InvoiceStyle::* field) {
    return (style.*field).value_or(defaultOf(T{}));
}

/// The edit that stores `value` in `field`: none for the default, else the value.
template <typename T>
[[nodiscard]] std::function<void(DesignValues&)> choose(std::optional<T> InvoiceStyle::* field, T value) {
    return [field, value](DesignValues& values) {
        values.style.*field = value == defaultOf(T{}) ? std::nullopt : std::optional<T>(value);
    };
}

/// The language the sample prints in at first: the profile's document language when it names
/// one, else the app's, resolved to a concrete language; its code.
[[nodiscard]] std::string defaultLanguage(const Workspace& books);
/// The concrete language of `code`; the app's language for a code that names none.
[[nodiscard]] AppLanguage languageOf(std::string_view code);

/// The page width left in sight when an open chat panel lies `chatOverlap` over the trailing
/// side of the content: the settings page width of what it leaves, never narrower than the
/// 340 of the controls column; the settings page width when nothing lies over it.
[[nodiscard]] double visiblePageWidth(double contentWidth, double chatOverlap) noexcept;
/// The controls column and the preview card stand side by side from a page width of 696.
[[nodiscard]] bool sideBySide(double pageWidth) noexcept;
/// The zoom of the sample pages in the preview card: the room beside (or under) the controls
/// less 32, over 595, between 0.3 and 0.72.
[[nodiscard]] double previewScale(double pageWidth) noexcept;

/// The English hint of the logo group for the record's logo.
[[nodiscard]] std::string_view logoHint(const DesignRecord& record);
/// The English line under the check box.
[[nodiscard]] std::string_view nameNote(const InvoiceStyle& style, ResolvedLogo logo);
/// The English note under the layout tab's page group, for where business details print.
[[nodiscard]] std::string_view detailsNote(const InvoiceStyle& style);

} // namespace InvoiceDesign

} // namespace kelvo
