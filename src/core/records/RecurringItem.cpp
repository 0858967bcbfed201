#include "core/records/RecurringItem.h"

namespace kelvo {

RepeatingInvoice RepeatingInvoice::make(std::optional<DocumentKind> kind, std::optional<Uuid> contactID,
                                        std::vector<DocumentLine> lines, std::int64_t dueDays,
                                        std::optional<std::string> memo, std::optional<std::string> language,
                                        std::optional<std::string> sourceNumber) {
    RepeatingInvoice result;
    // Invoices are stored without a kind so that only bills carry the key.
    result.kind = kind == DocumentKind::bill ? std::optional(DocumentKind::bill) : std::nullopt;
    result.contactID = contactID;
    result.lines = std::move(lines);
    result.dueDays = dueDays;
    result.memo = std::move(memo);
    result.language = std::move(language);
    result.sourceNumber = std::move(sourceNumber);
    return result;
}

template struct RecordCoding<frequency::Weekly>;
template struct RecordCoding<frequency::Monthly>;
template struct RecordCoding<frequency::Quarterly>;
template struct RecordCoding<frequency::Yearly>;
template struct RecordCoding<frequency::Daily>;
template struct RecordCoding<RepeatingInvoice>;
template struct RecordCoding<RecurringItem>;

} // namespace kelvo
