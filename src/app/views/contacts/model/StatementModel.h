#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/l10n/AppLanguage.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/BinaryData.h"
#include "core/dates/DateRange.h"
#include "core/reports/CustomerStatement.h"

namespace kelvo {

/// What the customer statement sheet shows around the page: its title, the currencies it
/// offers, the currency in force, the statement of the period and the PDF's file name.
namespace StatementSheetModel {

struct Sheet {
    /// "Statement for %@" with the contact's name (empty when no contact has the id).
    QString title;
    /// The contact's statement currencies, in offering order.
    std::vector<CurrencyCode> currencies;
    /// The currency picked, else the first statement currency; none without either.
    std::optional<CurrencyCode> currency;
    /// The statement of the period; none when no contact has the id.
    std::optional<CustomerStatement> statement;
    /// The currency choice shows: the contact has two or more statement currencies.
    [[nodiscard]] bool offersCurrency() const { return currencies.size() >= 2; }
};
/// The sheet of `contactID` over `range` with the currency `picked` (none: not picked yet).
[[nodiscard]] Sheet sheet(const Workspace& books, const Uuid& contactID, const DateRange& range,
                          const std::optional<CurrencyCode>& picked);

/// "Statement %@ %@" with the contact's name and the end date, made safe, and ".pdf".
[[nodiscard]] std::string fileName(const CustomerStatement& statement);

} // namespace StatementSheetModel

/// Every text of one statement's printed page, in the statement's language: the letterhead,
/// the title and period, the four key figures, the lines with their running balance, the aging
/// totals and balance due, the documents still open and the bank details to pay to.
struct StatementPage {
    /// The page's language: the contact's document language, else the business's, else the
    /// app's (a code that names no app language gives the app's too).
    AppLanguage language = AppLanguage::en;
    bool rightToLeft = false;

    /// The brand's or the business's logo (PNG), when there is one.
    std::optional<BinaryData> logo;
    std::string name;
    std::vector<std::string> letterhead;
    std::string title;
    std::string period;

    struct Meta {
        std::string title;
        std::vector<std::string> values;
        bool strong = false;
        /// The values are figures, each printed whole on its line.
        bool figure = false;
    };
    std::vector<Meta> meta;

    struct Row {
        std::string label;
        std::string amount;
        std::string balance;
    };
    Row header;
    /// The opening row first, then one per statement line.
    std::vector<Row> rows;

    /// The aging buckets with an amount, each (title, amount).
    std::vector<std::pair<std::string, std::string>> aging;
    std::string balanceTitle;
    std::string balanceDue;

    /// "Still open" and the open documents on one wrapping line; empty without any.
    std::string stillOpenTitle;
    std::string stillOpen;
    /// "Pay to" and the bank details on one line; empty without details.
    std::string payToTitle;
    std::string payTo;

    /// The page of `statement` over `books`.
    [[nodiscard]] static StatementPage of(const Workspace& books, const CustomerStatement& statement);
    /// The language a page for `contact` is written in.
    [[nodiscard]] static AppLanguage languageFor(const Workspace& books, const Contact& contact);
    /// The text of one statement line in the page's language.
    [[nodiscard]] static std::string label(const CustomerStatement::Line& line, AppLanguage language);
};

} // namespace kelvo
