#pragma once

// Parts of the business profile and brands with every choice set, for the tests of their
// coding and of the books file.

#include <cstdint>
#include <vector>

#include "core/records/BusinessProfile.h"
#include "core/records/InvoiceStyle.h"
#include "support/Values.h"

namespace kelvo::test {

/// A few bytes that start like a PNG image.
inline BinaryData png() { return BinaryData(std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 0, 0xFF}); }

/// An invoice style with every choice away from its default and a custom title kept.
inline InvoiceStyle fullStyle() {
    InvoiceStyle style;
    style.logoMode = LogoMode::automatic;
    style.showsName = false;
    style.density = Density::compact;
    style.details = Details::footer;
    style.discounts = Discounts::underLine;
    style.separators = Separators::spaceComma;
    style.currencyDisplay = CurrencyDisplay::code;
    style.titles = {{{"de", {{"invoice", "Rechnung"}, {"custom", "kept"}}}}};
    return style;
}

/// Payment details with every field set, under `id(1)`.
inline PaymentDetails fullDetails() {
    return PaymentDetails{id(1), CurrencyCode::eur(), "Pay within 14 days", "Bank", "Kelvo Ltd", "123", "DE89"};
}

/// A business profile with every field set.
inline BusinessProfile fullProfile() {
    BusinessProfile profile;
    profile.logoPNG = png();
    profile.logoSource = BinaryData(std::vector<std::uint8_t>{1, 2, 3});
    profile.logoCrop = LogoCrop{0.1, 0.2, 0.5, 0.25, 0.05, true};
    profile.appIconPNG = png();
    profile.logoSymbol = "leaf";
    profile.logoColor = "#336699";
    profile.legalName = "Kelvo Ltd";
    profile.address = "1 Road\nTown";
    profile.email = "a@b.c";
    profile.phone = "+1";
    profile.website = "kelvo.example";
    profile.taxID = "T1";
    profile.registrationNumber = "R1";
    profile.taxIDOnInvoices = false;
    profile.openingDate = day("2026-01-01");
    profile.paymentDetails = std::vector<PaymentDetails>{fullDetails()};
    profile.documentLanguage = "de";
    profile.invoiceTemplate = InvoiceTemplate::modern;
    profile.invoiceAccent = "#000000";
    profile.invoiceFooter = "Thanks";
    profile.invoiceStyle = fullStyle();
    return profile;
}

} // namespace kelvo::test
