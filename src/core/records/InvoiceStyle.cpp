/*
 * Gives printed-document styles and logo crops their JSON keys and compiles both codings here. The
 * two differ in strictness: a style may lack keys, a crop may not.
 */
#include "core/records/InvoiceStyle.h"

namespace kelvo {

constexpr auto InvoiceStyle::jsonFields() {
    using S = InvoiceStyle;
    return jsonFieldList(jsonDefaulted<&S::logoMode>("logoMode"), jsonDefaulted<&S::showsName>("showsName"),
                         jsonDefaulted<&S::density>("density"), jsonDefaulted<&S::details>("details"),
                         jsonDefaulted<&S::discounts>("discounts"), jsonDefaulted<&S::separators>("separators"),
                         jsonDefaulted<&S::currencyDisplay>("currencyDisplay"), jsonDefaulted<&S::titles>("titles"));
}

// An absent edge or size does not fall back to the member's initial value, since that would
// silently describe a different cut.
constexpr auto LogoCrop::jsonFields() {
    return jsonFieldList(jsonRequired<&LogoCrop::x>("x"), jsonRequired<&LogoCrop::y>("y"),
                         jsonRequired<&LogoCrop::width>("width"), jsonRequired<&LogoCrop::height>("height"),
                         jsonRequired<&LogoCrop::padding>("padding"),
                         jsonRequired<&LogoCrop::removeWhite>("removeWhite"));
}

template struct RecordCoding<InvoiceStyle>;
template struct RecordCoding<LogoCrop>;

} // namespace kelvo
