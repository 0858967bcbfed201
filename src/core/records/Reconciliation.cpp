/*
 * Lists the JSON fields of a reconciliation and of the unmatched statement lines it can hold, then
 * instantiates the coding of both. Each list is defined first because its return type is deduced.
 */
#include "core/records/Reconciliation.h"

namespace kelvo {

constexpr auto StatementLineNote::jsonFields() {
    return jsonFieldList(jsonRequired<&StatementLineNote::date>("date"), jsonRequired<&StatementLineNote::text>("text"),
                         jsonRequired<&StatementLineNote::amount>("amount"),
                         jsonDefaulted<&StatementLineNote::nearMatch>("nearMatch"));
}

// Work in progress has no "completedOn", so that key cannot be required. "clearedLineIDs" is
// required even with nothing ticked, while a missing "unmatched" stays distinct from an empty
// list.
constexpr auto Reconciliation::jsonFields() {
    return jsonFieldList(jsonRequired<&Reconciliation::id>("id"), jsonRequired<&Reconciliation::accountID>("accountID"),
                         jsonRequired<&Reconciliation::currency>("currency"),
                         jsonRequired<&Reconciliation::statementDate>("statementDate"),
                         jsonRequired<&Reconciliation::statementBalance>("statementBalance"),
                         jsonRequired<&Reconciliation::clearedLineIDs>("clearedLineIDs"),
                         jsonDefaulted<&Reconciliation::completedOn>("completedOn"),
                         jsonDefaulted<&Reconciliation::preparedBy>("preparedBy"),
                         jsonDefaulted<&Reconciliation::statementFile>("statementFile"),
                         jsonDefaulted<&Reconciliation::unmatched>("unmatched"));
}

template struct RecordCoding<StatementLineNote>;
template struct RecordCoding<Reconciliation>;

} // namespace kelvo
