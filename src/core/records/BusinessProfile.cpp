/*
 * Defines how a business profile and its blocks of bank details map to JSON, by pairing each
 * member with its key text. The two field lists are constexpr functions with a deduced return
 * type, so they must stand above the instantiations and above storedFields(), which use them.
 * Other sources see only their declarations and reach the profile's list through storedFields().
 */
#include "core/records/BusinessProfile.h"

namespace kelvo {

constexpr auto PaymentDetails::jsonFields() {
    using P = PaymentDetails;
    return jsonFieldList(jsonRequired<&P::id>("id"), jsonDefaulted<&P::currency>("currency"),
                         jsonRequired<&P::text>("text"), jsonDefaulted<&P::bank>("bank"),
                         jsonDefaulted<&P::accountName>("accountName"),
                         jsonDefaulted<&P::accountNumber>("accountNumber"), jsonDefaulted<&P::code>("code"));
}

// The key texts are what stored books contain. Renaming a member is harmless if its key stays,
// while a changed key leaves the old value unread.
constexpr auto BusinessProfile::jsonFields() {
    using B = BusinessProfile;
    return jsonFieldList(
        jsonDefaulted<&B::logoPNG>("logoPNG"), jsonDefaulted<&B::logoSource>("logoSource"),
        jsonDefaulted<&B::logoCrop>("logoCrop"), jsonDefaulted<&B::appIconPNG>("appIconPNG"),
        jsonDefaulted<&B::logoSymbol>("logoSymbol"), jsonDefaulted<&B::logoColor>("logoColor"),
        jsonDefaulted<&B::legalName>("legalName"), jsonDefaulted<&B::address>("address"),
        jsonDefaulted<&B::email>("email"), jsonDefaulted<&B::phone>("phone"), jsonDefaulted<&B::website>("website"),
        jsonDefaulted<&B::taxID>("taxID"), jsonDefaulted<&B::registrationNumber>("registrationNumber"),
        jsonDefaulted<&B::taxIDOnInvoices>("taxIDOnInvoices"), jsonDefaulted<&B::openingDate>("openingDate"),
        jsonDefaulted<&B::paymentDetails>("paymentDetails"), jsonDefaulted<&B::documentLanguage>("documentLanguage"),
        jsonDefaulted<&B::invoiceTemplate>("invoiceTemplate"), jsonDefaulted<&B::invoiceAccent>("invoiceAccent"),
        jsonDefaulted<&B::invoiceFooter>("invoiceFooter"), jsonDefaulted<&B::invoiceStyle>("invoiceStyle"));
}

template struct RecordCoding<PaymentDetails>;
std::span<const detail::JsonFieldEntry> BusinessProfile::storedFields() {
    // Static storage keeps the entries alive after the return; a span over an ordinary local list
    // would dangle.
    static constexpr auto fields = jsonFields();
    return fields.entries;
}

template struct RecordCoding<BusinessProfile>;

} // namespace kelvo
