/*
 * Lists the JSON fields of recurring items, their calendar patterns and their document templates,
 * and builds such templates. A recurring item holds one pattern and, when it makes documents, a
 * template, so its JSON nests theirs. The instantiations come last because the field lists have
 * deduced return types.
 */
#include "core/records/RecurringItem.h"

namespace kelvo {

// These fields sit inside the object named by the case, so a run every Monday reads
// {"weekly":{"weekday":2}}.
constexpr auto frequency::Weekly::jsonFields() { return jsonFieldList(jsonRequired<&Weekly::weekday>("weekday")); }

constexpr auto frequency::Monthly::jsonFields() { return jsonFieldList(jsonRequired<&Monthly::day>("day")); }

constexpr auto frequency::Quarterly::jsonFields() {
    return jsonFieldList(jsonRequired<&Quarterly::startMonth>("startMonth"), jsonRequired<&Quarterly::day>("day"));
}

constexpr auto frequency::Yearly::jsonFields() {
    return jsonFieldList(jsonRequired<&Yearly::month>("month"), jsonRequired<&Yearly::day>("day"));
}

// With no field to deduce the record type from, it is named explicitly; the case is coded as an
// empty object.
constexpr auto frequency::Daily::jsonFields() { return jsonFieldList<Daily>(); }

constexpr auto RepeatingInvoice::jsonFields() {
    using R = RepeatingInvoice;
    return jsonFieldList(jsonDefaulted<&R::kind>("kind"), jsonDefaulted<&R::contactID>("contactID"),
                         jsonRequired<&R::lines>("lines"), jsonRequired<&R::dueDays>("dueDays"),
                         jsonDefaulted<&R::memo>("memo"), jsonDefaulted<&R::language>("language"),
                         jsonDefaulted<&R::sourceNumber>("sourceNumber"), jsonDefaulted<&R::brandID>("brandID"),
                         jsonDefaulted<&R::reference>("reference"));
}

// The defaulted keys are exactly the optional members. An absent "interval" stays unset here, and
// `every()` turns it into 1.
constexpr auto RecurringItem::jsonFields() {
    using R = RecurringItem;
    return jsonFieldList(
        jsonRequired<&R::id>("id"), jsonRequired<&R::name>("name"), jsonRequired<&R::frequency>("frequency"),
        jsonRequired<&R::shift>("shift"), jsonRequired<&R::start>("start"), jsonDefaulted<&R::end>("end"),
        jsonRequired<&R::amount>("amount"), jsonRequired<&R::rate>("rate"),
        jsonRequired<&R::debitAccountID>("debitAccountID"), jsonRequired<&R::creditAccountID>("creditAccountID"),
        jsonRequired<&R::dueAction>("dueAction"), jsonRequired<&R::isPaused>("isPaused"),
        jsonDefaulted<&R::generatedThrough>("generatedThrough"), jsonDefaulted<&R::invoice>("invoice"),
        jsonDefaulted<&R::interval>("interval"), jsonDefaulted<&R::times>("times"),
        jsonDefaulted<&R::amountVaries>("amountVaries"));
}

RepeatingInvoice RepeatingInvoice::make(std::optional<DocumentKind> kind, std::optional<Uuid> contactID,
                                        std::vector<DocumentLine> lines, std::int64_t dueDays,
                                        std::optional<std::string> memo, std::optional<std::string> language,
                                        std::optional<std::string> sourceNumber) {
    // `brandID` and `reference` are not parameters, so a caller that needs them sets them on the
    // result. Passing invoice or no kind stores the same unset kind, which `documentKind()`
    // reports as invoice. A template read with a stored "invoice" keeps that value and so compares
    // unequal to one made here.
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

// Each frequency case has its own coding; `Frequency` itself is only an alias for the variant over
// them.
template struct RecordCoding<frequency::Weekly>;
template struct RecordCoding<frequency::Monthly>;
template struct RecordCoding<frequency::Quarterly>;
template struct RecordCoding<frequency::Yearly>;
template struct RecordCoding<frequency::Daily>;
template struct RecordCoding<RepeatingInvoice>;
template struct RecordCoding<RecurringItem>;

} // namespace kelvo
