/*
 * Carries a missing transaction from the request that opens the form to the record that gets
 * booked. The form starts from initial, may gain a category from the import rules, and is then
 * judged by canAdd, which guards the call to transaction. The typed amount stays text throughout;
 * size parses it anew wherever a number is needed, so the add check, the difference preview and
 * the booked split all agree on its value. The texts for the period and date hint use the
 * statement bounds that also pick the day for the exchange rate.
 */
#include "app/views/reconciliation/model/AddMissingForm.h"

#include <QChar>

#include "app/l10n/Tr.h"
#include "app/views/reconciliation/model/ReconciliationText.h"
#include "app/views/kit/model/AgentName.h"
#include "app/views/kit/model/FigureText.h"
#include "core/banking/ReconciliationStatement.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"
#include "core/records/ImportRule.h"

namespace kelvo::AddMissingForm {

namespace {

std::string lowered(const std::string& text) { return QString::fromStdString(text).toLower().toStdString(); }

// Only spaces and tabs count as blank, the same set that trimmed strips, so a memo that passes
// canAdd is never empty once trimmed.
bool blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

QString signedMoney(const Decimal& amount, const CurrencyCode& currency) {
    return QString::fromStdString(Format::money(amount, currency, !amount.isZero()));
}

} // namespace

Form initial(const Suggestions::MissingRequest& request, const std::optional<Uuid>& category) {
    Form made;
    made.kind = request.kind;
    made.date = request.date;
    made.memo = request.memo;
    made.categoryID = category;
    // The sign is dropped because the kind carries the direction: an amount of -45.5 opens the
    // form as 45.50.
    if (request.amount) made.amount = Format::accounting(request.amount->magnitude(), 2);
    return made;
}

Form withSuggestedCategory(Form form, const Workspace& books) {
    // A category already set wins, so running this again never replaces a choice.
    if (form.categoryID || form.memo.empty()) return form;
    const std::string memo = lowered(form.memo);
    for (const ImportRule& rule : books.importRules) {
        // An empty rule text would be found in every memo, so such rules are skipped before the
        // search.
        if (rule.text.empty() || memo.find(lowered(rule.text)) == std::string::npos) continue;
        form.categoryID = rule.accountID;
        form.suggested = true;
        // The order of the rules decides: when two match the memo, the earlier one sets the
        // category.
        break;
    }
    return form;
}

std::optional<Decimal> size(const std::string& amount) {
    const std::optional<Decimal> read = NumberInput::parse(amount, Format::state().locale);
    if (!read) return std::nullopt;
    // A typed minus has no effect on the result, since the direction comes from the form's kind.
    return read->magnitude();
}

bool canAdd(const Form& form) {
    const std::optional<Decimal> typed = size(form.amount);
    // The parsed amount is tested before its sign is read, so text that is not a number gives
    // false. Zero is refused too.
    return typed && typed->signum() > 0 && form.categoryID && !blank(form.memo);
}

QString kindTitle(TransactionKind kind, bool card) {
    if (kind == TransactionKind::moneyIn) return card ? kelvo::tr("Payment") : kelvo::tr("Money in");
    return card ? kelvo::tr("Charge") : kelvo::tr("Money out");
}

QString accountTitle(TransactionKind kind, bool card) {
    if (kind == TransactionKind::moneyIn) return card ? kelvo::tr("Paid to") : kelvo::tr("Paid into");
    return card ? kelvo::tr("Charged to") : kelvo::tr("Paid from");
}

QString notice(const Suggestions::MissingRequest& request, const CurrencyCode& currency) {
    if (!request.fromAgent) return kelvo::tr("It’s dated in the statement period and comes back ticked.");
    return kelvo::tr("From the statement line %@ couldn’t match. It’s dated on the statement and comes back ticked, "
                     "so the difference reaches %@.",
                     agentName(*request.fromAgent),
                     FigureText::money(Decimal(), currency));
}

QString periodText(const Workspace& books, const Reconciliation& reconciliation) {
    using ReconciliationText::date;
    const LocalDate end = reconciliation.statementDate;
    const std::optional<LocalDate> start = statementStart(books, reconciliation);
    if (!start) return kelvo::tr("ends %@", date(end, "yMMMd"));
    // The start leaves out its year only when both ends share one. A period from December 15, 2024
    // to January 14, 2025 shows both years.
    const QString from = date(*start, start->year() == end.year() ? "MMMd" : "yMMMd");
    return from + QStringLiteral(" ") + QChar(0x2013) + QStringLiteral(" ") + date(end, "yMMMd");
}

QString dateHint(const Workspace& books, const Reconciliation& reconciliation, LocalDate day) {
    // The day is inside the period exactly when clamping leaves it unchanged, so the hint follows
    // the same bounds as the rate lookup in transaction.
    const LocalDate clamped = clampToStatement(books, day, reconciliation);
    if (clamped == day) return kelvo::tr("In the statement period, %@", periodText(books, reconciliation));
    return kelvo::tr("Outside the statement; it will be dated %@", ReconciliationText::date(clamped, "yMMMd"));
}

Difference difference(const Decimal& now, const Form& form, bool card, const CurrencyCode& currency) {
    Difference made;
    made.now = signedMoney(now, currency);
    const std::optional<Decimal> typed = size(form.amount);
    // With an unreadable amount, `after` stays empty and reachesZero false; only the current
    // difference is shown.
    if (!typed) return made;
    // Money into a bank, or a charge on a card, raises the ticked balance.
    const bool raises = (form.kind == TransactionKind::moneyIn) != card;
    // Raising the ticked balance lowers the difference by the same amount. With 50 left, a 50
    // charge on a card gives 50 - 50 = 0, while a 50 payment on it gives 50 + 50 = 100.
    const Decimal after = raises ? now - *typed : now + *typed;
    made.after = signedMoney(after, currency);
    made.reachesZero = after.isZero();
    return made;
}

std::variant<SimpleTransaction, Refusal> transaction(const Workspace& books, const Reconciliation& reconciliation,
                                                     const Form& form) {
    const Decimal typed = size(form.amount).value_or(Decimal());
    // A statement in the reporting currency needs no lookup and keeps a rate of 1.
    Decimal rate(1);
    if (reconciliation.currency != books.reporting) {
        // The rate is looked up for the day clamped into the statement period, because that is the
        // day the entry will bear, not the one picked in the form.
        const LocalDate dated = clampToStatement(books, form.date, reconciliation);
        const std::optional<Decimal> found = books.rates.rate(reconciliation.currency, dated);
        if (!found) {
            return Refusal{kelvo::tr("Couldn’t add the transaction"),
                           kelvo::tr("There’s no %@ rate for %@. Add one in Settings → Currencies, then try again.",
                                     QString::fromStdString(reconciliation.currency.rawValue()),
                                     ReconciliationText::date(form.date, "MMMd"))};
        }
        rate = *found;
    }
    SimpleTransaction made;
    made.kind = form.kind;
    // The core brings the date into the statement period.
    made.date = form.date;
    made.memo = trimmed(form.memo);
    made.bankAccountID = reconciliation.accountID;
    made.currency = reconciliation.currency;
    made.rate = rate;
    // The whole amount goes to a single split. Without a category there would be no split at all,
    // which is why canAdd must hold first.
    if (form.categoryID) made.splits.push_back(CategorySplit{*form.categoryID, typed});
    return made;
}

} // namespace kelvo::AddMissingForm
