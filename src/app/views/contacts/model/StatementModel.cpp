#include "app/views/contacts/model/StatementModel.h"


#include <array>

#include "app/l10n/DocumentText.h"
#include "app/l10n/L10n.h"
#include "app/l10n/ValuesInSentence.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FileName.h"
#include "core/base/BidiText.h"
#include "core/base/TextKey.h"
#include "core/base/UnicodeText.h"
#include "core/money/Format.h"
#include "core/records/Brand.h"
#include "core/reports/AgingOptions.h"
#include "core/worktools/DocumentBrand.h"

namespace kelvo {

namespace StatementSheetModel {

Sheet sheet(const Workspace& books, const Uuid& contactID, const DateRange& range,
            const std::optional<CurrencyCode>& picked) {
    Sheet shown;
    const Contact* contact = nullptr;
    for (const Contact& candidate : books.contacts) {
        if (candidate.id == contactID) {
            contact = &candidate;
            break;
        }
    }
    shown.title = tr("Statement for %@",
                     BidiText::firstStrong(QString::fromStdString(contact ? contact->name : std::string())));
    shown.currencies = statementCurrencies(books, contactID);
    shown.currency = picked;
    if (!shown.currency && !shown.currencies.empty()) shown.currency = shown.currencies.front();
    shown.statement = customerStatement(books, contactID, shown.currency, range.from, range.to);
    return shown;
}

std::string fileName(const CustomerStatement& statement) {
    const QString name = tr("Statement %@ %@", statement.contact.name, statement.to.toString());
    return safeFileName(name.toStdString()) + ".pdf";
}

} // namespace StatementSheetModel

namespace {

// The statement's aging titles as the translation tables know them, in bucket order: the same
// texts as the core's buckets.
constexpr std::array<const char*, 5> agingKeys{textKey("Current"), textKey("1–30 days"), textKey("31–60 days"),
                                               textKey("61–90 days"), textKey("Over 90 days")};

// The texts of one page, all in its language. On a right-to-left page every name, number and
// address the page puts into its sentences keeps its own direction (a first-strong isolate), so
// "Kelvo Studio, Inc." or "+1 415 555 0136" is never reordered around the Arabic words.
class Writer {
public:
    Writer(AppLanguage language, const CurrencyCode& currency)
        : language_(language),
          code_(enumName(language)),
          locale_(code_),
          text_{language},
          currency_(currency),
          rightToLeft_(isRightToLeft(language)) {}

    [[nodiscard]] std::string text(std::string_view key) const { return L10n::string(key, language_); }
    template <typename... Arguments>
    [[nodiscard]] std::string format(std::string_view key, const Arguments&... arguments) const {
        const std::array<FormatArgument, sizeof...(Arguments)> filled{FormatArgument(own(arguments))...};
        return ValuesInSentence::filled(text(key), filled, language_, locale_);
    }
    [[nodiscard]] std::string money(const Decimal& amount) const { return text_.money(amount, currency_); }
    [[nodiscard]] std::string number(const Decimal& amount) const {
        return text_.number(amount, currency_.minorUnits());
    }
    [[nodiscard]] std::string date(LocalDate day) const { return Format::formatted(day, "yMMMd", false, code_); }
    [[nodiscard]] std::string bankCode(std::string_view code) const { return text_.bankCode(code); }
    /// `text` in its own direction on a right-to-left page; unchanged otherwise.
    [[nodiscard]] std::string own(std::string_view text) const {
        if (!rightToLeft_ || text.empty()) return std::string(text);
        return std::string(BidiText::firstStrongIsolate).append(text).append(BidiText::popIsolate);
    }
    /// The separator between a row's date and document: on a right-to-left page with en spaces,
    /// as the interface's own separator, so the dot does not read as an Arabic-Indic zero
    /// beside the date's digits.
    [[nodiscard]] std::string separator() const { return rightToLeft_ ? "\u2002\u00B7\u2002" : " \u00B7 "; }
    /// A line of parts joined with " · " (a phone and a website), each part in its own direction.
    [[nodiscard]] std::string parts(std::string_view line) const {
        if (!rightToLeft_) return std::string(line);
        constexpr std::string_view separator = " \u00B7 ";
        std::string joined;
        std::size_t start = 0;
        while (start <= line.size()) {
            const std::size_t cut = std::min(line.find(separator, start), line.size());
            if (!joined.empty()) joined += separator;
            joined += own(line.substr(start, cut - start));
            start = cut + separator.size();
        }
        return joined;
    }
    /// A change of the balance with its sign: "+" before zero or more, the sign money writes
    /// before less; kept in front of the amount on a right-to-left page.
    [[nodiscard]] std::string signedMoney(const Decimal& amount) const {
        if (!rightToLeft_) return (amount.signum() >= 0 ? "+" : "") + money(amount);
        const std::string_view sign = amount.signum() >= 0 ? "+" : "-";
        return BidiText::signedNumber(sign, money(amount.magnitude()), true);
    }

private:
    AppLanguage language_;
    std::string code_;
    Locale locale_;
    DocumentText text_;
    CurrencyCode currency_;
    bool rightToLeft_ = false;
};

} // namespace

AppLanguage StatementPage::languageFor(const Workspace& books, const Contact& contact) {
    const std::optional<std::string> code =
        contact.documentLanguage ? contact.documentLanguage : books.profile.documentLanguage;
    const std::optional<AppLanguage> language = code ? enumFromName<AppLanguage>(*code) : std::nullopt;
    return resolved(language.value_or(L10n::language()));
}

std::string StatementPage::label(const CustomerStatement::Line& line, AppLanguage language) {
    const Writer write(language, CurrencyCode::usd());
    switch (line.kind) {
    case CustomerStatement::Kind::invoice:
        return line.detail.empty() ? write.own(line.number) : write.own(line.number) + write.separator() + write.own(line.detail);
    case CustomerStatement::Kind::payment: return write.format(textKey("Payment received · %@"), line.number);
    case CustomerStatement::Kind::credit: return write.format(textKey("%@ · credit on %@"), line.number, line.detail);
    case CustomerStatement::Kind::refund: return write.format(textKey("Refund paid · %@"), line.number);
    }
    return write.own(line.number);
}

StatementPage StatementPage::of(const Workspace& books, const CustomerStatement& statement) {
    StatementPage page;
    page.language = languageFor(books, statement.contact);
    page.rightToLeft = isRightToLeft(page.language);
    const Writer write(page.language, statement.currency);

    // The letterhead: the brand of the documents in play when it still exists, else the business.
    const Brand* brand = brandWithID(books, statement.brandID);
    const BusinessProfile& profile = books.profile;
    if (brand) {
        page.logo = brand->logoPNG;
        page.name = write.own(brand->name);
        if (const std::optional<std::string> company = companyLine(books, brand))
            page.letterhead.push_back(write.own(*company));
    } else {
        page.logo = profile.logoPNG;
        page.name =
            write.own(profile.legalName && !UnicodeText::trimmingBlanks(*profile.legalName).empty() ? *profile.legalName
                                                                                                    : books.name);
    }
    if (page.logo && page.logo->empty()) page.logo.reset();
    const LetterheadLabel byLabel = [&write](std::string_view format, std::string_view value) {
        return write.format(format, std::string(value));
    };
    for (const std::string& line : kelvo::letterhead(profile, brand, false, byLabel))
        page.letterhead.push_back(write.parts(line));
    page.title = write.text(textKey("Statement"));
    page.period = write.date(statement.from) + " – " + write.date(statement.to);

    // The key figures.
    std::vector<std::string> customer{write.own(statement.contact.name)};
    if (statement.contact.email) customer.push_back(write.own(*statement.contact.email));
    const Decimal moved = statement.closing - statement.opening;
    page.meta = {{write.text(textKey("Customer")), customer, false},
                 {write.text(textKey("Opening balance")), {write.money(statement.opening)}, false, true},
                 {write.text(textKey("Charges − payments")), {write.signedMoney(moved)}, false, true},
                 {write.text(textKey("Balance due")), {write.money(statement.closing)}, true, true}};

    // The lines.
    page.header = {write.text(textKey("Date · document")), write.text(textKey("Amount")), write.text(textKey("Balance"))};
    page.rows.push_back(
        {write.text(textKey("Opening balance")) + write.separator() + write.date(statement.from), "", write.number(statement.opening)});
    for (const CustomerStatement::Line& line : statement.lines)
        page.rows.push_back({write.date(line.date) + write.separator() + label(line, page.language), write.number(line.amount),
                             write.number(line.balance)});

    // The totals.
    for (std::size_t at = 0; at < agingKeys.size() && at < statement.aging.size(); ++at) {
        if (statement.aging[at].isZero()) continue;
        page.aging.emplace_back(write.text(agingKeys[at]), write.number(statement.aging[at]));
    }
    page.balanceTitle = write.text(textKey("Balance due"));
    page.balanceDue = write.money(statement.closing);

    // What is still open, and where to pay.
    if (!statement.open.empty()) {
        page.stillOpenTitle = write.text(textKey("Still open"));
        for (const CustomerStatement::OpenItem& item : statement.open) {
            if (!page.stillOpen.empty()) page.stillOpen += "   ";
            page.stillOpen += write.own(item.number) + " · " + write.money(item.balance) + " · " +
                              write.format(textKey("due %@"), write.date(item.due));
        }
    }
    if (const std::optional<PaymentDetails> details = paymentBlock(books, brand, statement.currency)) {
        std::vector<std::string> parts;
        if (!UnicodeText::trimmingWhitespace(details->text).empty()) parts.push_back(details->text);
        // The branch code's kind ("Routing") is written in the page's language.
        for (const auto& [field, value] : paymentFields(*details))
            parts.push_back(field == std::string_view("Branch, SWIFT or IBAN") ? write.bankCode(value) : value);
        if (!parts.empty()) {
            page.payToTitle = write.text(textKey("Pay to"));
            for (const std::string& part : parts) page.payTo += (page.payTo.empty() ? "" : " · ") + write.own(part);
        }
    }
    return page;
}

} // namespace kelvo
