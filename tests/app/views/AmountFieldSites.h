#pragma once

// Where the program makes its number fields, and which walk of the amount tests reaches each:
// the census that keeps a new field, or a field only a new state shows, from going unwalked.

#include <QString>

#include <string>
#include <vector>

namespace kelvo::test {

/// One number field a source file makes, by its kind (`numberFieldKind`), and the walks that
/// reach it: a row of the sheets' walk by its name, or "screens" for the screens' walk.
struct NumberFieldSite {
    const char* field;
    std::vector<const char*> walks;
};

/// A source file under src/app that makes number fields: how many places in it make one (a
/// `new` of the kit's number field, its amount field or a field made on them), and the fields
/// they make.
struct NumberFieldMaker {
    const char* file;
    int places;
    std::vector<NumberFieldSite> fields;
};

/// The walk of the screens themselves, outside any sheet.
inline constexpr const char* screensWalk = "screens";

/// Every maker of number fields the program has. A file that makes one more, or a maker not
/// listed, fails the census until its fields are named here with the walk that reaches them.
inline const std::vector<NumberFieldMaker>& numberFieldMakers() {
    static const std::vector<NumberFieldMaker> makers = {
        {"views/contacts/ContactEditor.cpp", 1, {{"contactEditorTerms", {"ContactNew", "ContactTerms"}}}},
        {"views/contacts/TaxCodeEditor.cpp", 1, {{"taxCodeRate", {"TaxCodeNew"}}}},
        {"views/documents/EditorCards.cpp",
         4,
         {{"lineQuantity", {"InvoiceNew", "BillNew"}},
          {"linePrice", {"InvoiceNew", "BillNew"}},
          {"lineDiscount", {"InvoiceNew"}},
          {"rateField", {"InvoiceForeign", "PaymentForeign"}}}},
        {"views/documents/EditorPlan.cpp", 1, {{"termAmount", {"InvoiceLong"}}}},
        {"views/documents/PaymentSheet.cpp", 1, {{"amountText", {"PaymentInvoice", "PaymentBill", "PaymentForeign"}}}},
        {"views/entry/EntryControls.cpp", 1, {{"amountText", {"EntryNewMoneyOut", "EntryNewTransfer"}}}},
        {"views/entry/EntryFormParts.cpp", 1, {{"rateField", {"EntryPostedMoneyForeign"}}}},
        {"views/entry/EntryJournalForm.cpp",
         2,
         {{"lineRate", {"EntryPostedJournalLong"}},
          {"lineDebit", {"EntryNewJournal"}},
          {"lineCredit", {"EntryNewJournal"}}}},
        {"views/entry/EntryMoneyForm.cpp", 1, {{"splitAmount", {"EntryPostedMoneyForeign"}}}},
        {"views/goals/GoalEditor.cpp", 2, {{"goalAmountMoney", {"GoalNew"}}, {"goalAmountPlain", {"GoalPercent"}}}},
        {"views/investments/CompanyValueSheet.cpp",
         2,
         {{"companyValueAmount", {"CompanyValueFixed"}}, {"companyValueMultiple", {"CompanyValue"}}}},
        {"views/investments/HoldingEditor.cpp", 1, {{"holdingRate", {"HoldingBond", "HoldingDeposit"}}}},
        {"views/investments/PricesSheet.cpp", 1, {{"pricesNew", {"Prices"}}}},
        {"views/investments/TradeEditor.cpp",
         8,
         {{"tradeQuantity", {"TradeBuy", "TradeSell"}},
          {"tradeRatio", {"TradeSplit"}},
          {"tradeBondPrice", {"TradeBondBuy"}},
          {"tradePrice", {"TradeBuy", "TradeSell"}},
          {"tradeAmount", {"TradeIncome", "TradeFee"}},
          {"tradeFees", {"TradeBuy"}},
          {"tradeTax", {"TradeIncome"}},
          {"tradeValueThen", {"TradeOpening"}},
          {"tradeUnitsAdded", {"TradeIncome"}},
          {"tradeRate", {"TradeForeign"}}}},
        {"views/planner/AdjustmentEditor.cpp",
         2,
         {{"adjustmentMonthlyAmount", {"Adjustment"}},
          {"adjustmentOnceAmount", {"AdjustmentOnce"}},
          {"adjustmentPercent", {"AdjustmentPercent"}}}},
        {"views/planner/BudgetEditor.cpp", 1, {{"budgetAmount", {"BudgetNew"}}}},
        {"views/planner/SuggestedBudgetsCard.cpp", 1, {{"plannerSuggestedAmount", {screensWalk}}}},
        {"views/providers/ProviderSheetView.cpp", 1, {{"price", {"AIProviderModels"}}, {"monthlyLimit", {"AIProviderModels"}}}},
        {"views/reconciliation/AddMissingSheet.cpp", 1, {{"addMissingAmount", {"AddMissing"}}}},
        {"views/reconciliation/StartColumn.cpp", 1, {{"startBalance", {screensWalk}}}},
        {"views/reconciliation/SummaryPanel.cpp", 1, {{"summaryBalance", {screensWalk}}}},
        {"views/recurring/RecurringEditor.cpp",
         7,
         {{"recurringEvery", {"RecurringNew", "RecurringEvery"}},
          {"recurringTimes", {"RecurringTimes"}},
          {"recurringLineQuantity", {"RecurringInvoiceLines"}},
          {"recurringLinePrice", {"RecurringInvoiceLines"}},
          {"recurringLineDiscount", {"RecurringInvoiceLines"}},
          {"recurringAmount", {"RecurringNew"}},
          {"recurringRate", {"RecurringForeign"}},
          {"recurringDocumentRate", {"RecurringForeignInvoice"}}}},
        {"views/settings/CurrencySettings.cpp", 1, {{"rateValue", {screensWalk}}}},
        {"views/settings/SeriesField.cpp", 1, {{"nextNumber", {screensWalk}}}},
        {"views/shell/NewWorkspaceSheet.cpp", 1, {{"taxRate", {"NewWorkspaceVAT", "NewWorkspaceSalesTax"}}}},
        {"views/taxes/ReservePanel.cpp", 2, {{"reserveRate", {screensWalk}}, {"reservePaid", {screensWalk}}}},
        {"views/taxes/TaxPaymentSheet.cpp", 1, {{"taxPaymentAmount", {"TaxPayment"}}}},
    };
    return makers;
}

/// The fields `walk` must reach, by kind.
inline std::vector<std::string> fieldsWalkedBy(const std::string& walk) {
    std::vector<std::string> fields;
    for (const NumberFieldMaker& maker : numberFieldMakers())
        for (const NumberFieldSite& site : maker.fields)
            for (const char* each : site.walks)
                if (walk == each) fields.emplace_back(site.field);
    return fields;
}

/// The kind of a field by its object name: the name up to its first digit or dash, as the
/// fields of a list are named after their place ("lineDebit0") or their record ("price-<id>").
inline std::string numberFieldKind(const QString& objectName) {
    std::string kind = objectName.toStdString();
    const std::size_t cut = kind.find_first_of("0123456789-");
    if (cut != std::string::npos) kind.resize(cut);
    return kind;
}

} // namespace kelvo::test
