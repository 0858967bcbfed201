/*
 * Reads the design of one brand or of the business out of the books, writes edits back, and works
 * out the widths, zoom and notes that go with it. DesignRecord::of takes a snapshot for display;
 * apply loads the same values afresh, hands them to a callback and stores the result, so both must
 * agree on which record an id means and on what unset values become. The other functions calculate
 * from their arguments, except that the language lookup may also ask for the app's current
 * language.
 */
#include "app/views/paper/model/InvoiceDesign.h"

#include <algorithm>

#include "app/l10n/L10n.h"
#include "app/views/kit/model/Layout.h"
#include "core/base/EnumCases.h"
#include "core/base/TextKey.h"
#include "core/records/Brand.h"
#include "core/worktools/DocumentBrand.h"

namespace kelvo {

DesignRecord DesignRecord::of(const Workspace& books, const std::optional<Uuid>& stored) {
    DesignRecord record;
    const BusinessProfile& profile = books.profile;
    // An id that matches no brand gives a null pointer, and the record then describes the business
    // with `brand` left unset.
    if (const Brand* brand = brandWithID(books, stored)) {
        record.brand = *brand;
        record.name = brand->name;
        // A brand without a style of its own prints the default style, not the business's.
        record.style = brand->style.value_or(InvoiceStyle{});
        record.templateDesign = brand->templateDesign;
        record.accent = brand->color;
        record.footer = brand->footer;
        record.logoData = brand->logoPNG;
        record.hasIcon = brand->logoSymbol.has_value();
    } else {
        record.name = books.name;
        record.style = profile.invoiceStyle.value_or(InvoiceStyle{});
        record.templateDesign = profile.invoiceTemplate.value_or(InvoiceTemplate::classic);
        record.accent = profile.accentHex();
        record.footer = profile.invoiceFooter;
        record.logoData = profile.logoPNG;
        record.hasIcon = profile.logoSymbol.has_value() || profile.appIconPNG.has_value();
    }
    // Measured after the branch, since it reads whichever logo was picked there.
    record.logoAspect = imageAspect(record.logoData);
    return record;
}

namespace InvoiceDesign {

void apply(Workspace& books, const std::optional<Uuid>& brandID, const std::function<void(DesignValues&)>& body) {
    if (brandID) {
        for (std::size_t at = 0; at < books.brands.size(); ++at) {
            if (books.brands[at].id != *brandID) continue;
            // The callback works on a copy, so the stored brand stays as it was until the
            // comparison below. An id that matches no brand runs out of the loop and edits the
            // business profile instead.
            Brand brand = books.brands[at];
            DesignValues values{brand.style.value_or(InvoiceStyle{}), brand.templateDesign, brand.color, brand.footer};
            body(values);
            brand.style = values.style == InvoiceStyle{} ? std::nullopt : std::optional<InvoiceStyle>(values.style);
            brand.templateDesign = values.templateDesign;
            brand.color = values.accent;
            brand.footer = values.footer;
            // Replaced only when changed, so an edit that changes nothing records nothing.
            if (!(brand == books.brands[at])) books.brands.replace(at, std::move(brand));
            return;
        }
    }
    BusinessProfile& profile = books.profile;
    DesignValues values{profile.invoiceStyle.value_or(InvoiceStyle{}),
                        profile.invoiceTemplate.value_or(InvoiceTemplate::classic), profile.accentHex(),
                        profile.invoiceFooter};
    body(values);
    profile.invoiceStyle = values.style == InvoiceStyle{} ? std::nullopt : std::optional<InvoiceStyle>(values.style);
    profile.invoiceTemplate = values.templateDesign;
    profile.invoiceAccent = values.accent;
    profile.invoiceFooter = values.footer;
}

AppLanguage languageOf(std::string_view code) {
    // A parsed code may still be the system choice, so it goes through resolved() as well.
    if (const std::optional<AppLanguage> language = enumFromName<AppLanguage>(code)) return resolved(*language);
    return resolved(L10n::language());
}

std::string defaultLanguage(const Workspace& books) {
    return std::string(enumName(languageOf(books.profile.documentLanguage.value_or(std::string()))));
}

double visiblePageWidth(double contentWidth, double chatOverlap) noexcept {
    if (chatOverlap <= 0) return KitLayout::settingsPageWidth(contentWidth);
    // The floor means the page can reach under the panel when the panel leaves less than 340.
    return std::max(KitLayout::settingsPageWidth(contentWidth - chatOverlap), 340.0);
}

bool sideBySide(double pageWidth) noexcept { return pageWidth >= 696; }

double previewScale(double pageWidth) noexcept {
    // At a width of 696 the columns split: 696 - 340 - 24 leaves 332, and (332 - 32) / 595 gives
    // about 0.50. At 695 the preview has the full width, (695 - 32) / 595 is about 1.11, and the
    // upper limit holds it at 0.72.
    const double available = sideBySide(pageWidth) ? pageWidth - 340 - 24 : pageWidth;
    return std::clamp((available - 32) / 595, 0.3, 0.72);
}

std::string_view logoHint(const DesignRecord& record) {
    // A missing aspect also covers logo data that could not be read as an image, so such a record
    // gets the hints for having no logo.
    if (!record.logoAspect) {
        return record.hasIcon ? textKey("No logo, only an icon. Auto prints the name; Square prints the icon.")
                              : textKey("No logo yet. Invoices print the name.");
    }
    return *record.logoAspect >= InvoiceStyle::wideAspect ? textKey("Auto reads its shape: this logo is wide.")
                                                          : textKey("Auto reads its shape: this logo is square.");
}

std::string_view nameNote(const InvoiceStyle& style, ResolvedLogo logo) {
    if (logo == ResolvedLogo::none) return textKey("Always on when there’s no logo.");
    // This note explains an automatic choice, so it shows only while showsName is unset; an
    // explicit on or off gets the general note below.
    if (logo == ResolvedLogo::wideImage && !style.showsName) return textKey("Off because the logo already shows the name.");
    return textKey("Turn off when your logo already spells the name.");
}

std::string_view detailsNote(const InvoiceStyle& style) {
    return style.businessDetails() == Details::footer
               ? textKey("Address, phone, email and tax numbers print as one small line at the bottom of every page.")
               : textKey("Address, phone, email and tax numbers print under “From”, beside the customer.");
}

} // namespace InvoiceDesign

} // namespace kelvo
