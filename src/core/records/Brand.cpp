/*
 * Binds each brand member to its JSON key and compiles the record's coding here.
 */
#include "core/records/Brand.h"

namespace kelvo {

constexpr auto Brand::jsonFields() {
    using B = Brand;
    // The strings are the stored format, so a member can be renamed freely while its key must
    // stay. `templateDesign` already differs from its key.
    return jsonFieldList(jsonRequired<&B::id>("id"), jsonRequired<&B::name>("name"),
                         jsonDefaulted<&B::logoPNG>("logoPNG"), jsonDefaulted<&B::logoSource>("logoSource"),
                         jsonDefaulted<&B::logoCrop>("logoCrop"), jsonDefaulted<&B::logoSymbol>("logoSymbol"),
                         jsonDefaulted<&B::color>("color"), jsonRequired<&B::templateDesign>("template"),
                         jsonDefaulted<&B::email>("email"), jsonDefaulted<&B::phone>("phone"),
                         jsonDefaulted<&B::website>("website"), jsonDefaulted<&B::address>("address"),
                         jsonRequired<&B::prefix>("prefix"), jsonDefaulted<&B::paymentDetails>("paymentDetails"),
                         jsonDefaulted<&B::footer>("footer"), jsonDefaulted<&B::taxIDOnInvoices>("taxIDOnInvoices"),
                         jsonDefaulted<&B::style>("style"));
}

// Stands below `jsonFields`, whose deduced return type is unknown until its body has been seen.
template struct RecordCoding<Brand>;

} // namespace kelvo
