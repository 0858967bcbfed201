/*
 * Turns one document and the books into the finished texts and choices that a printed page shows.
 * The constructor does most of the work in a fixed order: brand, template, accent and style first,
 * then the text settings, the line rows and their running totals, and last the header, details,
 * lead figure and totals built from them. The const methods afterwards combine those stored
 * results, some for one part of a document that spans several pages. The books are kept by pointer
 * and still read by later calls, so they must outlive the page.
 */
#include "app/views/paper/model/PaperPage.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "app/l10n/DigitSeparator.h"
#include "app/l10n/L10n.h"
#include "app/l10n/ValuesInSentence.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/paper/model/JoinedLines.h"
#include "core/base/BidiText.h"
#include "core/base/UnicodeText.h"
#include "core/money/AmountInWords.h"
#include "core/money/Format.h"
#include "core/money/Locale.h"
#include "core/money/Placeholders.h"
#include "core/records/Brand.h"
#include "core/records/Contact.h"
#include "core/worktools/DocumentBrand.h"

namespace kelvo {

namespace {

using StatusCase = DocumentPrint::Status::Case;
using FeaturedCase = DocumentPrint::Featured::Case;
using FactCase = DocumentPrint::Fact::Case;
using TotalCase = DocumentPrint::TotalKind::Case;

/// The code of a language as a locale identifier ("zh-Hans" for Chinese).
std::string localeCode(AppLanguage language) { return std::string(enumName(resolved(language))); }

/// The page language: the document's print language when it is one of the app's, else the app's.
AppLanguage pageLanguage(const Workspace& books, const BusinessDocument& document) {
    if (std::optional<std::string> code = printLanguage(books, document)) {
        // A print language that is not one of the app's falls through to the app's own language.
        if (std::optional<AppLanguage> language = enumFromName<AppLanguage>(*code)) return resolved(*language);
    }
    return resolved(L10n::language());
}

/// Inserts a zero-width space after every character of `at`, so a long text may wrap there.
std::string breakable(std::string_view text, std::string_view at) {
    std::string out;
    for (const char character : text) {
        out += character;
        if (at.find(character) != std::string_view::npos) out += "\u200B";
    }
    return out;
}

bool isDigitsOnly(std::string_view value) {
    // Digits, spaces, separators and signs only: a plain number without its currency.
    const QString text = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
    // "1,234.50" passes and "€1,234.50" does not, because the currency sign is neither a number
    // nor in the list. The invisible direction marks are in the list so that a number wrapped in
    // them still passes. An empty text passes too.
    for (const QChar character : text) {
        if (character.isNumber()) continue;
        const char16_t code = character.unicode();
        if (code == u' ' || code == u'.' || code == u',' || code == u'\u2212' || code == u'-' || code == u'\u202F' ||
            code == u'\u00A0' || code == u'\'' || code == u'\u2066' || code == u'\u2067' || code == u'\u2069' ||
            code == u'\u200E' || code == u'\u200F') {
            continue;
        }
        return false;
    }
    return true;
}

} // namespace

IndexRange IndexRange::clamped(int count) const noexcept {
    // The lower end is fixed first and then bounds the upper one, so the result never runs
    // backwards: with a count of 5, 3 to 9 becomes 3 to 5, and 7 to 9 becomes the empty range 5 to
    // 5. `count` must not be negative, as std::clamp needs ordered bounds.
    const int lo = std::clamp(lower, 0, count);
    return IndexRange{lo, std::clamp(upper, lo, count)};
}

std::optional<double> imageAspect(const std::optional<BinaryData>& data) {
    if (!data || data->bytes().empty()) return std::nullopt;
    // QBuffer works on this byte array without owning it, so the array must stay alive for as long
    // as the reader is used.
    QByteArray bytes(reinterpret_cast<const char*>(data->bytes().data()), static_cast<qsizetype>(data->bytes().size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.height() <= 0) return std::nullopt;
    // The cast comes before the division to keep the fraction: 300 by 200 gives 1.5, where whole
    // numbers would give 1.
    return static_cast<double>(size.width()) / size.height();
}

ResolvedLogo resolvedLogo(const InvoiceStyle& style, std::optional<double> aspect, bool hasIcon) {
    // `aspect` stands for a readable image, so without one no image result is possible. The icon
    // steps in only under the square mode; automatic and wide give no logo at all even when an
    // icon exists. An explicit mode ignores the real shape, so a square image under the wide mode
    // is still treated as wide.
    switch (style.logo()) {
    case LogoMode::automatic:
        if (!aspect) return ResolvedLogo::none;
        return *aspect >= InvoiceStyle::wideAspect ? ResolvedLogo::wideImage : ResolvedLogo::squareImage;
    case LogoMode::square:
        if (!aspect) return hasIcon ? ResolvedLogo::iconTile : ResolvedLogo::none;
        return ResolvedLogo::squareImage;
    case LogoMode::wide:
        return aspect ? ResolvedLogo::wideImage : ResolvedLogo::none;
    case LogoMode::none:
        return ResolvedLogo::none;
    }
    return ResolvedLogo::none;
}

bool namePrintsBeside(const InvoiceStyle& style, ResolvedLogo logo) noexcept {
    // The order matters: without a logo the name prints even if the style switches it off, since
    // otherwise nothing would identify the sender. After that an explicit choice wins, and an
    // unset one hides the name only beside a wide logo.
    if (logo == ResolvedLogo::none) return true;
    if (style.showsName) return *style.showsName;
    return logo != ResolvedLogo::wideImage;
}

std::string printedSeparator(AppLanguage language) {
    // The interface's wide dot on an Arabic page: an ordinary space in the Arabic face leaves
    // the dot close enough to a digit to read as its zero.
    return language == AppLanguage::ar ? DigitSeparator::wideDot().toStdString() : std::string(" \u00B7 ");
}

std::vector<PrintedLine> printedLines(const BusinessDocument& document, std::optional<std::int64_t> request,
                                      const DocumentText& t, const std::vector<Installment>& installments) {
    // There are two kinds of rows: without a request, one for each document line in its order;
    // with a request, one for each installment asked for. The constructor adds up the `amount` of
    // these rows for the running totals, so both branches must fill it.
    std::vector<PrintedLine> rows;
    const int minor = document.currency.minorUnits();
    if (!request) {
        const std::string discountWord = L10n::string("Discount", t.language);
        for (const DocumentLine& line : document.lines) {
            PrintedLine row;
            row.description = line.description;
            row.quantity = t.number(line.quantity, DocumentPrint::quantityScale(line.quantity));
            if (line.unit && !trimmingSpacesAndTabs(*line.unit).empty()) row.quantity += " " + *line.unit;
            row.price = line.unitPrice;
            if (line.discount) {
                const bool percent = line.discount->kind == LineDiscountKind::percent;
                // A percentage needs the note to tell what it takes off, while a fixed discount is
                // already an amount. Ten percent off 120.00 gives "10%" in the column and a note
                // with both the 10% and 12.00; a fixed discount leaves the percentage out of the
                // note.
                const std::string value =
                    percent ? t.percent(line.discount->value, DocumentPrint::quantityScale(line.discount->value))
                            : t.number(line.discount->value, minor);
                row.discount = "\u2212" + value;
                row.discountNote = discountWord + " " + (percent ? value + printedSeparator(t.language) : std::string()) + "\u2212" +
                                   t.number(line.discountAmount(document.currency), minor);
            }
            row.amount = line.net(document.currency);
            rows.push_back(std::move(row));
        }
        return rows;
    }
    const std::int64_t n = *request;
    std::vector<Installment> asked;
    for (const Installment& item : installments) {
        // A request covers its own term and every earlier one with money still open. With term 1
        // paid and terms 2 and 3 open, request 3 asks for 2 and 3. An installment without a term
        // number belongs to any request from 1 up. dueTerms applies the same rule and has to
        // change together with this one.
        if ((item.term ? *item.term <= n : n >= 1) && item.open.signum() > 0) asked.push_back(item);
    }
    // Once everything up to `n` is settled, the requested term itself is printed, so a request
    // that has been paid still shows its row.
    if (asked.empty()) {
        for (const Installment& item : installments) {
            if (item.term == n) asked.push_back(item);
        }
    }
    const Locale locale(localeCode(t.language));
    const std::string firstLine = document.lines.empty() ? std::string() : document.lines.front().description;
    for (const Installment& item : asked) {
        PrintedLine row;
        row.description =
            Placeholders::fill(L10n::string("Term %ld of %ld", t.language),
                               std::array<FormatArgument, 2>{item.term.value_or(n), item.count}, locale) +
            printedSeparator(t.language) + firstLine + " (" + document.number + ")";
        row.quantity = "1";
        // A part-paid term asks for what is open; a settled one, which gets here only through the
        // fallback above, shows its full amount instead of zero.
        row.price = item.open.signum() > 0 ? item.open : item.amount;
        row.amount = row.price;
        rows.push_back(std::move(row));
    }
    return rows;
}

// C++ initialises members in the order the class declares them, and printed_ reads request_ and
// codes_, so it has to be declared after both. The `request` parameter is moved from here, which
// is why the body reads request_ only.
PaperPage::PaperPage(const Workspace& books, PaperRequest request, LocalDate today)
    : books_(&books), request_(std::move(request)), today_(today), codes_(taxCodesOf(books)),
      printed_(request_.document, codes_, today, request_.request) {
    const BusinessDocument& doc = request_.document;
    const bool bill = doc.kind == DocumentKind::bill;
    // A bill comes from a vendor, so it takes no brand, not even the one being previewed.
    if (!bill) {
        if (request_.previewBrand) {
            brand_ = request_.previewBrand;
        } else if (const Brand* own = brandOf(books, doc)) {
            brand_ = *own;
        }
    }
    brandName_ = brand_ ? brand_->name : books.name;
    // Template and accent follow the same precedence: an explicit value in the request, then the
    // previewed brand, then what the books give for the document. A previewed brand without a
    // colour leaves the accent unset rather than taking the document's.
    if (request_.templateDesign) {
        design_ = *request_.templateDesign;
    } else if (request_.previewBrand) {
        design_ = request_.previewBrand->templateDesign;
    } else {
        design_ = printTemplate(books, doc);
    }
    if (request_.accentHex) {
        accent_ = request_.accentHex;
    } else if (request_.previewBrand) {
        accent_ = request_.previewBrand->color;
    } else {
        accent_ = kelvo::accentHex(books, doc);
    }
    // A previewed brand without a style gets the default style, not the style of the business.
    style_ = request_.previewBrand ? request_.previewBrand->style.value_or(InvoiceStyle()) : invoiceStyleOf(books, doc);
    // The text settings must be complete before printedLines and the resolve steps below, which
    // format with them.
    t_.language = pageLanguage(books, doc);
    t_.separators = style_.numberStyle();
    t_.currencyDisplay = style_.currency();
    installments_ = kelvo::installments(doc, codes_);
    lines_ = printedLines(doc, request_.request, t_, installments_);
    // Entry k holds the sum of the first k rows, so there is one entry more than there are rows.
    // Amounts of 100, 50 and 25 give 0, 100, 150 and 175. carried reads the sums at page breaks
    // from here.
    runningTotals_.reserve(lines_.size() + 1);
    runningTotals_.push_back(Decimal());
    for (const PrintedLine& line : lines_) runningTotals_.push_back(runningTotals_.back() + line.amount);
    // These steps read the style, text settings, printed facts and installments set above, so none
    // of them can move further up.
    resolveHeader();
    resolveDetails();
    resolveLead();
    resolveTotals();
}

double PaperPage::sectionGap() const noexcept {
    // A document with a payment plan is set tight whatever spacing the style asks for.
    const bool tight = style_.spacing() == Density::compact || document().hasPlan();
    switch (design_) {
    case InvoiceTemplate::minimal:
        return tight ? 12 : 16;
    case InvoiceTemplate::formal:
        return tight ? 10 : 11;
    default:
        return tight ? 10 : 14;
    }
}

bool PaperPage::isDraftOnPaper() const noexcept {
    // A draft quote does not count as a draft on paper; pill leaves out its draft mark in the same
    // way.
    return document().status == DocumentStatus::draft && !document().isQuote();
}

std::string PaperPage::text(std::string_view key) const { return L10n::string(key, t_.language); }

std::string PaperPage::format(std::string_view key, std::initializer_list<FormatArgument> arguments) const {
    const Locale locale(localeCode(t_.language));
    if (!rightToLeft())
        return ValuesInSentence::filled(text(key), std::span<const FormatArgument>(arguments.begin(), arguments.size()),
                                        t_.language, locale);
    // On a right-to-left page each inserted value keeps its own direction, so a tax number or
    // an amount is never read backwards around the words.
    std::vector<FormatArgument> isolated;
    for (const FormatArgument& argument : arguments) {
        // Only texts are wrapped. Other arguments are passed on as they are, so that
        // Placeholders::fill can still write them as numbers in the page's locale.
        if (argument.kind() == FormatArgument::Kind::text) {
            isolated.emplace_back(BidiText::isolated(argument.text()));
        } else {
            isolated.push_back(argument);
        }
    }
    return Placeholders::fill(text(key), isolated, locale);
}

std::string PaperPage::date(LocalDate day) const { return Format::formatted(day, "yMMMd", false, localeCode(t_.language)); }

std::string PaperPage::upper(std::string_view text) const {
    const QString source = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Capitals follow the rules of the page's language, not those of the computer's locale.
    return QLocale(QString::fromStdString(localeCode(t_.language))).toUpper(source).toStdString();
}

std::string PaperPage::number(const Decimal& value) const { return t_.number(value, document().currency.minorUnits()); }

std::string PaperPage::money(const Decimal& value) const { return t_.money(value, document().currency); }

std::string PaperPage::signedText(std::string_view sign, std::string_view number) const {
    return BidiText::signedNumber(sign, number, resolved(L10n::language()) == AppLanguage::ar);
}

std::string PaperPage::joined(const std::vector<std::string>& parts, double width,
                              const std::function<double(const std::string&)>& measure) const {
    // A part that is itself joined (a phone and a website on one letterhead line) breaks at its
    // own separators too.
    std::vector<std::string> isolated;
    const std::string_view typed = partSeparator;
    for (const std::string& part : parts) {
        std::size_t start = 0;
        while (start <= part.size()) {
            const std::size_t cut = std::min(part.find(typed, start), part.size());
            const std::string piece = part.substr(start, cut - start);
            if (!UnicodeText::trimmingBlanks(piece).empty())
                isolated.push_back(rightToLeft() ? BidiText::isolated(piece) : piece);
            start = cut + typed.size();
        }
    }
    std::string text;
    // Pieces are isolated before they are measured, so the measured text is the one that prints.
    // They are rejoined with the page's own separator, which may differ from the typed one they
    // were cut at.
    for (const std::string& line : joinedLines(isolated, width, measure, separator())) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

void PaperPage::resolveHeader() {
    const BusinessDocument& doc = document();
    const bool bill = doc.kind == DocumentKind::bill;
    // Title.
    std::optional<Title> key;
    // The key selects a custom title. A bill without a request has none and so keeps its standard
    // title.
    if (request_.request) {
        key = Title::paymentRequest;
    } else if (!bill) {
        key = doc.isQuote() ? Title::quote : doc.isCreditNote() ? Title::creditNote : Title::invoice;
    }
    std::optional<std::string> custom;
    // Custom titles are looked up by page language and then by title. A missing language, a
    // missing entry or a blank text leads to the standard title, so a cleared field never prints
    // an empty heading.
    if (key && style_.titles) {
        const auto language = style_.titles->find(localeCode(t_.language));
        if (language != style_.titles->end()) {
            const auto title = language->second.find(std::string(enumName(*key)));
            if (title != language->second.end() && !UnicodeText::trimmingWhitespace(title->second).empty()) {
                custom = title->second;
            }
        }
    }
    if (custom) {
        docTitle_ = *custom;
    } else if (request_.request) {
        docTitle_ = text("Payment request");
    } else {
        docTitle_ = text(documentTitle(doc));
    }
    // Number line.
    // The number prints in the figures' face, the words beside it in the text face.
    docNumber_.clear();
    numberNote_.clear();
    // An empty number is checked first, so a request on an unnumbered document also gets this note
    // and never a number that is just "-2".
    if (doc.number.empty()) {
        numberNote_ = text("Number given on issue");
    } else if (!request_.request) {
        docNumber_ = doc.number;
        if (bill) numberNote_ = text("internal copy");
    } else {
        const std::int64_t n = *request_.request;
        // Request 2 on document INV-7 with three installments gives the number "INV-7-2" and the
        // note "term 2 of 3".
        docNumber_ = doc.number + "-" + std::to_string(n);
        numberNote_ = format("term %ld of %ld", {n, static_cast<std::int64_t>(installments_.size())});
    }
    // Logo.
    logoData_ = brand_ ? brand_->logoPNG : books().profile.logoPNG;
    const bool hasIcon = brand_ ? brand_->logoSymbol.has_value()
                                : (books().profile.logoSymbol.has_value() || books().profile.appIconPNG.has_value());
    // A bill shows no logo whatever the style says, which also makes namePrints true for it.
    logo_ = bill ? ResolvedLogo::none : resolvedLogo(style_, imageAspect(logoData_), hasIcon);
    detailsBeside_ = !bill && style_.businessDetails() == Details::besideCustomer;
    // Seller lines.
    const Brand* page = brand();
    letterhead_ = letterhead(books().profile, page, false, [this](std::string_view key, std::string_view value) {
        return format(key, {value});
    });
    const std::optional<std::string> company = companyLine(books(), page);
    // fromLines_ keeps the company line because businessLine may print it in the footer, away from
    // the header.
    fromLines_.clear();
    if (company) fromLines_.push_back(*company);
    fromLines_.insert(fromLines_.end(), letterhead_.begin(), letterhead_.end());
    // Without a logo the name always prints in the header, so a company line equal to it would
    // appear twice. sellerLines_ leaves it out only in that case.
    sellerLines_ = (logo_ == ResolvedLogo::none && company && *company == brandName_) ? letterhead_ : fromLines_;
    // Stamp.
    if (doc.kind == DocumentKind::invoice && !doc.isQuote() && !doc.isCreditNote()) {
        if (printed_.featured.kind == FeaturedCase::paid) {
            stamp_ = StampKind{text("Paid"), printed_.featured.date.value_or(doc.dueDate), true};
        } else if (printed_.featured.kind == FeaturedCase::voided) {
            stamp_ = StampKind{text("Voided"), doc.issueDate, false};
        }
    }
}

bool PaperPage::namePrints() const noexcept { return namePrintsBeside(style_, logo_); }

std::string PaperPage::legalName() const {
    const std::optional<std::string>& legal = books().profile.legalName;
    // A legal name made up of blanks counts as not set.
    if (legal && !UnicodeText::trimmingBlanks(*legal).empty()) return *legal;
    return books().name;
}

std::optional<std::string> PaperPage::billFrom() const {
    if (document().kind != DocumentKind::bill) return std::nullopt;
    std::string name;
    if (document().contactID) {
        for (const Contact& contact : books().contacts) {
            if (contact.id == *document().contactID) {
                name = contact.name;
                break;
            }
        }
    }
    return format("Bill from %@", {name});
}

std::string PaperPage::continuation(const std::optional<PagePart>& part) const {
    std::string line = docTitle_ + " " + numberLine() + separator() + text("continued");
    if (part) line += separator() + pagePlace(*part);
    return line;
}

std::string PaperPage::stampLine() const {
    if (!stamp_) return {};
    const std::string& number = document().number;
    const std::string day = date(stamp_->date);
    if (!rightToLeft()) return number + separator() + day;
    // Number and date are isolated one by one, so that neither pulls the other's digits or dashes
    // out of order on a right-to-left page.
    return BidiText::isolated(number) + separator() + BidiText::isolated(day);
}

std::string PaperPage::numberLine() const {
    // When either half is empty, joining them yields the other half alone, without a stray
    // separator.
    if (docNumber_.empty() || numberNote_.empty()) return docNumber_ + numberNote_;
    return docNumber_ + separator() + numberNote_;
}

std::optional<std::pair<std::string, DocumentPrint::Status::Case>> PaperPage::pill() const {
    const BusinessDocument& doc = document();
    const StatusCase status = printed_.status.kind;
    // Overdue and open share the word “Unpaid”; the status returned beside it lets the caller
    // still tell them apart. Quotes and credit notes get no mark for these two states, since
    // nothing is owed on them in that sense.
    switch (status) {
    case StatusCase::overdue:
    case StatusCase::open:
        if (doc.kind == DocumentKind::invoice && !doc.isQuote() && !doc.isCreditNote()) {
            return std::pair{text("Unpaid"), status};
        }
        return std::nullopt;
    case StatusCase::paid:
        return std::pair{text("Paid"), status};
    case StatusCase::draft:
        if (doc.isQuote()) return std::nullopt;
        return std::pair{text("Draft"), status};
    case StatusCase::partPaid:
        return std::pair{text("Part paid"), status};
    case StatusCase::voided:
        return std::pair{text("Voided"), status};
    case StatusCase::quote:
    case StatusCase::creditNote:
        return std::nullopt;
    }
    return std::nullopt;
}

std::string PaperPage::billedLabel() const {
    if (document().kind == DocumentKind::bill) return text("Vendor");
    if (document().isQuote()) return text("For");
    return text("Billed to");
}

void PaperPage::resolveDetails() {
    const BusinessDocument& doc = document();
    const Contact* contact = nullptr;
    if (doc.contactID) {
        for (const Contact& candidate : books().contacts) {
            if (candidate.id == *doc.contactID) {
                contact = &candidate;
                break;
            }
        }
    }
    // `keep` drops empty lines, so a field left blank takes no room in the address block.
    billedLines_.clear();
    const auto keep = [this](std::string line) {
        if (!line.empty()) billedLines_.push_back(std::move(line));
    };
    if (contact != nullptr) {
        keep(contact->name);
        if (contact->contactPerson && !trimmingSpacesAndTabs(*contact->contactPerson).empty()) {
            keep(format("Attn. %@", {*contact->contactPerson}));
        }
        // Each line of the address as typed is a billed line of its own, as the sender's address
        // prints: a billed line takes at most two lines on the page.
        for (std::string& line : addressLines(contact->address)) keep(std::move(line));
        if (contact->taxID) keep(format("Tax ID %@", {*contact->taxID}));
        // An email address has no spaces to wrap at, so break points are added after "@" and each
        // dot.
        if (contact->email) keep(breakable(*contact->email, "@."));
    } else {
        // No contact is found when none is set or its id is not in the books. The sample customer
        // stands in if the request names one, else a dash.
        keep(request_.sampleCustomer.value_or("\u2014"));
    }
    factRows_.clear();
    for (const DocumentPrint::Fact& fact : printed_.facts) {
        switch (fact.kind) {
        case FactCase::number:
        case FactCase::quoteNumber:
        case FactCase::requestNumber:
            // resolveHeader has already put the number in docNumber_, so these facts make no row
            // here.
            break;
        case FactCase::issued:
            factRows_.emplace_back(text("Issued"), date(fact.date));
            break;
        case FactCase::quoteDate:
            factRows_.emplace_back(text("Date"), date(fact.date));
            break;
        case FactCase::sent:
            factRows_.emplace_back(text("Sent"), date(fact.date));
            break;
        case FactCase::due:
            factRows_.emplace_back(text("Due"), date(fact.date));
            break;
        case FactCase::validUntil:
            factRows_.emplace_back(text("Valid until"), date(fact.date));
            break;
        case FactCase::payments:
            factRows_.emplace_back(text("Terms"), format(fact.billedUpFront ? "%ld payments, billed in full"
                                                                            : "%ld payments",
                                                         {fact.count}));
            break;
        case FactCase::forInvoice:
            factRows_.emplace_back(text("For"), format("Invoice %@", {fact.text}));
            break;
        case FactCase::reference:
            factRows_.emplace_back(text("Reference"), breakable(fact.text, "/-_"));
            break;
        }
    }
}

void PaperPage::resolveLead() {
    const BusinessDocument& doc = document();
    const DocumentPrint::Featured& featured = printed_.featured;
    lead_ = LeadFigure{};
    switch (featured.kind) {
    case FeaturedCase::amountDue:
        lead_.label = text(doc.amountPaid().signum() > 0 && !doc.hasPlan() ? "Balance due" : "Amount due");
        // Progress is shown only for a part-paid document without a plan. Taking front() relies on
        // a positive paid amount meaning that there is at least one payment. The list is not
        // assumed to be in date order, so the latest date is searched for.
        if (doc.amountPaid().signum() > 0 && !doc.hasPlan()) {
            LocalDate last = doc.payments.front().date;
            for (const Payment& payment : doc.payments) last = std::max(last, payment.date);
            lead_.progress =
                format("Received %@ of %@ \u00B7 on %@", {number(doc.amountPaid()), number(doc.total(codes_)), date(last)});
        }
        break;
    case FeaturedCase::amountDueNow:
        lead_.label = text("Amount due now");
        break;
    case FeaturedCase::nextPayment:
        lead_.label = text("Next payment");
        break;
    case FeaturedCase::quoteTotal:
        lead_.label = text("Total");
        break;
    case FeaturedCase::creditTotal:
        lead_.label = text("Credit total");
        break;
    case FeaturedCase::paid:
        lead_.label = text("Paid");
        break;
    case FeaturedCase::voided:
        lead_.label = text("Voided");
        lead_.struck = true;
        break;
    }
    // The page writes its minus as U+2212, joined to the amount like the totals' signs.
    lead_.value = featured.kind == FeaturedCase::creditTotal ? signedText("\u2212", money(featured.amount.magnitude()))
                                                             : money(featured.amount);
    lead_.tone = printed_.status.kind == StatusCase::paid    ? Tone::green
                 : printed_.status.kind == StatusCase::voided ? Tone::grey
                                                              : Tone::normal;
}

double totalsWidth(const std::vector<double>& needed, double standard, double most) {
    double width = standard;
    // Rounding up keeps a row that needs a fraction more from being cut off. With a standard of
    // 200 and a limit of 260, a need of 230.4 gives 231 and a need of 300 gives 260. If the limit
    // itself is only 180, the result is 180.
    for (const double row : needed) width = std::max(width, std::ceil(row));
    return std::max(std::min(width, most), std::min(standard, most));
}

std::string PaperPage::totalLabel(const DocumentPrint::TotalKind& kind) const {
    switch (kind.kind) {
    case TotalCase::subtotal:
        return text("Subtotal");
    case TotalCase::subtotalAfterDiscounts:
        return text("Subtotal \u00B7 discounts included");
    case TotalCase::discount:
        return text("Discount");
    case TotalCase::tax: {
        // The rate is stored as a fraction, so 0.19 becomes 19 and the label reads like "VAT 19%
        // on 100.00".
        const Decimal percent = kind.rate * Decimal(100);
        const std::string rate = t_.percent(percent, DocumentPrint::quantityScale(percent));
        return format("%@ on %@", {kind.name + " " + rate, number(kind.base)});
    }
    case TotalCase::total:
        return format("Total (%@)", {document().currency.rawValue()});
    case TotalCase::amountPaid:
        return text("Amount paid");
    case TotalCase::credited:
        return text("Credited");
    case TotalCase::refundDue:
        return text("Refund due");
    case TotalCase::leftToPay:
        return text("Left to pay");
    case TotalCase::balanceDue:
        return text("Balance due");
    case TotalCase::contractTotal:
        return text("Contract total");
    case TotalCase::paidSoFar:
        return text("Paid so far");
    case TotalCase::thisRequest:
        return text("This request");
    case TotalCase::leftAfterThis:
        return text("Left after this");
    }
    return {};
}

void PaperPage::resolveTotals() {
    const BusinessDocument& doc = document();
    // The loop makes one row for each printed total in the same order, so a row and its total
    // share an index. The credit note step below relies on that; any further row must therefore go
    // at the end.
    totalRows_.clear();
    bool closedByBalance = false;
    for (const DocumentPrint::Total& total : printed_.totals) {
        const std::string magnitude =
            total.withCurrency ? money(total.amount.magnitude()) : number(total.amount.magnitude());
        TotalRow row;
        // The sign is taken off the amount and added back as text, so that signedText can place it
        // properly in either writing direction.
        row.value = signedText(total.amount.isNegative() ? "\u2212" : "", magnitude);
        row.label = totalLabel(total.kind);
        row.strong = total.strong || total.grand;
        row.muted = !row.strong;
        totalRows_.push_back(std::move(row));
        closedByBalance |= total.kind.kind == TotalCase::balanceDue || total.kind.kind == TotalCase::leftToPay;
    }
    const DocumentPrint::Featured& featured = printed_.featured;
    // A page that asks for money must end with the sum to pay. The row is added only if no balance
    // row has given that already, and not for a request, whose own totals cover it. Unless the
    // lead figure is the amount due now, the sum is the billed total less payments and credits:
    // 500 billed, 150 paid and 100 credited leave 250.
    if (!request_.request && featured.asksForMoney() && !closedByBalance) {
        const Decimal amount = featured.kind == FeaturedCase::amountDueNow
                                   ? featured.amount
                                   : doc.billedTotal(codes_) - doc.amountPaid() - doc.amountCredited();
        totalRows_.push_back(TotalRow{text(doc.hasPlan() ? "Amount due now" : "Amount due"), money(amount), true,
                                      false, false});
    }
    // The totals of a credit note hold the plain amount, so label and sign are replaced here. Only
    // the first row of the total kind changes.
    if (doc.isCreditNote()) {
        for (std::size_t at = 0; at < printed_.totals.size(); ++at) {
            if (printed_.totals[at].kind.kind == TotalCase::total) {
                totalRows_[at].label = text("Credit total");
                totalRows_[at].value = signedText("\u2212", money(printed_.totals[at].amount.magnitude()));
                break;
            }
        }
    }
    // Searching from the back finds the last strong row, the one the page stresses as its result.
    // If there is none, no row is marked.
    const auto last = std::find_if(totalRows_.rbegin(), totalRows_.rend(), [](const TotalRow& row) { return row.strong; });
    if (last == totalRows_.rend()) return;
    last->isFinal = true;
    // The final row has to name its currency. A bare number is written again as money, using the
    // last total that passes the same test the loop used to set `strong`.
    if (isDigitsOnly(last->value)) {
        const auto strong = std::find_if(printed_.totals.rbegin(), printed_.totals.rend(),
                                         [](const DocumentPrint::Total& total) { return total.strong || total.grand; });
        if (strong != printed_.totals.rend()) {
            const bool negative = strong->amount.isNegative() || doc.isCreditNote();
            last->value = signedText(negative ? "\u2212" : "", money(strong->amount.magnitude()));
        }
    }
    // base() of a reverse iterator points one past its element, so this starts at the row after
    // the final one and leaves the final row itself alone.
    for (auto after = last.base(); after != totalRows_.end(); ++after) {
        after->strong = false;
        after->muted = true;
    }
}

ClosingNote PaperPage::closingNote() const noexcept {
    const BusinessDocument& doc = document();
    // The first match wins. A stamped invoice gets no other note, and a draft credit note gets the
    // draft note because the draft check comes before the credit note check.
    if (doc.kind == DocumentKind::bill) return ClosingNote::internalCopy;
    if (stamp_) return ClosingNote::stamp;
    if (doc.isQuote()) return ClosingNote::acceptance;
    if (doc.status == DocumentStatus::draft) return ClosingNote::draftPayTo;
    if (doc.isCreditNote()) return ClosingNote::creditEffect;
    return ClosingNote::none;
}

const BusinessDocument* PaperPage::creditedDocument() const {
    if (!document().creditFor) return nullptr;
    for (const BusinessDocument& candidate : books().documents) {
        // The pointer leads into the books' own list, so it is good only until that list changes.
        // The result is null when no document is credited or its id is not found.
        if (candidate.id == *document().creditFor) return &candidate;
    }
    return nullptr;
}

std::vector<std::pair<std::string, std::string>> PaperPage::creditEffectRows() const {
    const BusinessDocument* credited = creditedDocument();
    if (credited == nullptr) return {};
    // Subtotal plus tax gives the full value of the credit note, whose magnitude is then shown
    // with a minus.
    const Decimal own = document().subtotal() + document().tax(codes_);
    // When the credited document is itself a credit note, nothing is paid or left on it, so both
    // figures are zero.
    const Decimal paid = credited->isCreditNote() ? Decimal() : credited->amountPaid();
    const Decimal left =
        credited->isCreditNote() ? Decimal() : credited->billedTotal(codes_) - paid - credited->amountCredited();
    // What was paid stands between the credit and what is left, so the rows add up.
    std::vector<std::pair<std::string, std::string>> rows{
        {text("Invoice total"), number(credited->subtotal() + credited->tax(codes_))},
        {text("This credit note"), "\u2212" + number(own.magnitude())}};
    if (!paid.isZero())
        rows.emplace_back(text("Amount paid"), (paid.signum() > 0 ? "\u2212" : "+") + number(paid.magnitude()));
    rows.emplace_back(text("Left to pay"), money(left));
    return rows;
}

std::string PaperPage::termTitle(const Installment& installment) const {
    // An installment without a term number is titled as term 1.
    const std::int64_t n = installment.term.value_or(1);
    const std::string base = format("Term %ld of %ld", {n, installment.count});
    if (!document().hasPlan()) return base;
    const std::vector<PaymentTerm> ordered = document().plan->ordered();
    // Terms count from 1 and the list from 0, so `n` must be checked before the access below.
    if (n < 1 || n > static_cast<std::int64_t>(ordered.size())) return base;
    const std::optional<std::string>& label = ordered[static_cast<std::size_t>(n - 1)].label;
    if (!label || UnicodeText::trimmingBlanks(*label).empty()) return base;
    // The first two words and the rest: a label that repeats the base ("Term 2 – deposit") keeps
    // only what follows it.
    std::vector<std::string> parts;
    std::size_t at = 0;
    const std::string& source = *label;
    // Takes up to two words, skipping repeated spaces. The label "Term 2 – deposit" gives "Term"
    // and "2", and the rest, "– deposit", becomes the third part.
    while (parts.size() < 2 && at < source.size()) {
        while (at < source.size() && source[at] == ' ') ++at;
        const std::size_t end = source.find(' ', at);
        if (at < source.size()) parts.push_back(source.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? source.size() : end + 1;
    }
    if (parts.size() == 2 && at < source.size()) parts.push_back(source.substr(at));
    std::string suffix = *label;
    if (parts.size() >= 2 && parts[1] == std::to_string(n) &&
        UnicodeText::lowercased(base).find(UnicodeText::lowercased(parts[0])) != std::string::npos) {
        std::string rest = parts.size() > 2 ? parts[2] : std::string();
        const std::string trim = " \u00B7-\u2013\u2014:";
        const QString chars = QString::fromUtf8(trim.c_str());
        // The dashes and the dot take several bytes in UTF-8, so trimming is done on QString
        // characters; trimming bytes could cut a character in two.
        QString text = QString::fromStdString(rest);
        while (!text.isEmpty() && chars.contains(text.front())) text.remove(0, 1);
        while (!text.isEmpty() && chars.contains(text.back())) text.chop(1);
        suffix = text.toStdString();
        if (suffix.empty()) return base;
    }
    return base + separator() + suffix;
}

bool PaperPage::termSettled(const Installment& installment) const {
    // Nothing open is not enough: a term of a draft or voided document is not shown as paid.
    return installment.open.isZero() && document().status == DocumentStatus::issued;
}

std::string PaperPage::termStatus(const Installment& installment) const {
    if (termSettled(installment)) return text("Paid");
    const std::string notYet = text("Not yet [paid]");
    // The bracketed word is a hint for translators. If the lookup returns the key unchanged, the
    // plain “Not yet” is used so that the brackets never reach the page.
    return notYet == "Not yet [paid]" ? text("Not yet") : notYet;
}

bool PaperPage::hasDiscounts() const {
    // Tells whether a discount column is needed. It is not for a request, whose rows are
    // installments, nor when the style puts discounts under the line.
    if (request_.request || style_.discountDisplay() == Discounts::underLine) return false;
    return std::any_of(document().lines.begin(), document().lines.end(),
                       [](const DocumentLine& line) { return line.discount.has_value(); });
}

bool PaperPage::discountsUnderLine() const {
    return !request_.request && style_.discountDisplay() == Discounts::underLine;
}

std::string PaperPage::amountTitle() const { return text("Amount") + " (" + document().currency.rawValue() + ")"; }

std::pair<std::optional<Decimal>, std::optional<Decimal>> PaperPage::carried(const std::optional<PagePart>& part) const {
    if (!part) return {};
    const int n = static_cast<int>(lines_.size());
    // The clamped range only decides whether this part has any rows; a part without rows carries
    // nothing.
    const IndexRange rows = part->rows.clamped(n);
    if (rows.empty()) return {};
    const auto sum = [this](int upto) { return runningTotals_[static_cast<std::size_t>(upto)]; };
    std::pair<std::optional<Decimal>, std::optional<Decimal>> result;
    // With amounts of 100, 50 and 25, a part holding only the second row brings 100 forward and
    // carries 150 on. The first part brings nothing forward and the last carries nothing on, so
    // each of those values stays unset.
    if (part->rows.lower != 0) result.first = sum(std::min(n, part->rows.lower));
    if (part->rows.upper < n) result.second = sum(std::min(n, part->rows.upper));
    return result;
}

const std::vector<double>& PaperPage::figureNeeds(const std::function<std::vector<double>()>& measure) const {
    // Measuring runs once per page object. Later calls get the first result whatever `measure`
    // they pass, so all callers must measure the same thing. The returned reference lives as long
    // as the page.
    if (!figureNeeds_) figureNeeds_ = measure();
    return *figureNeeds_;
}

bool PaperPage::showsAmountInWords() const {
    return design_ == InvoiceTemplate::formal && document().kind == DocumentKind::invoice;
}

std::string PaperPage::amountInWords() const {
    // The amount is spelled from its magnitude, so a negative amount reads without a sign in
    // words.
    return AmountInWords::spell(printed_.featured.amount.magnitude(), document().currency, localeCode(t_.language));
}

bool PaperPage::showsSignature() const {
    const BusinessDocument& doc = document();
    // Quotes, requests, drafts and voided documents get no signature; a credit note can have one,
    // as it shares the invoice kind and is not excluded here.
    return doc.kind == DocumentKind::invoice && !doc.isQuote() && !request_.request &&
           printed_.featured.kind != FeaturedCase::voided && doc.status != DocumentStatus::draft;
}

bool PaperPage::showsSchedule() const { return document().hasPlan() && !request_.request && request_.forPrint; }

std::vector<Installment> PaperPage::scheduleRows(const std::optional<PagePart>& part) const {
    // Without a part, or with one that sets no plan rows, the whole schedule is returned.
    if (!part || !part->planRows) return installments_;
    // Clamping keeps both iterators below inside the list even if the part was cut for a longer
    // schedule.
    const IndexRange range = part->planRows->clamped(static_cast<int>(installments_.size()));
    return std::vector<Installment>(installments_.begin() + range.lower, installments_.begin() + range.upper);
}

std::pair<std::vector<Installment>, std::optional<Installment>> PaperPage::dueTerms() const {
    std::pair<std::vector<Installment>, std::optional<Installment>> result;
    if (!request_.request) return result;
    const std::int64_t r = *request_.request;
    for (const Installment& item : installments_) {
        // The same choice as in printedLines: open terms up to the request, or the requested term
        // itself when all of them are settled. The two must agree, or the page would list other
        // terms than it asks for.
        if (item.open.signum() > 0 && (item.term ? *item.term <= r : r >= 1)) result.first.push_back(item);
    }
    if (result.first.empty()) {
        for (const Installment& item : installments_) {
            if (item.term == r) result.first.push_back(item);
        }
    }
    for (const Installment& item : installments_) {
        // The second result is the first open term after the request, in the order of
        // installments_. It stays unset when nothing later is open.
        if (item.term && *item.term > r && item.open.signum() > 0) {
            result.second = item;
            break;
        }
    }
    return result;
}

std::optional<PaymentDetails> PaperPage::payToDetails() const {
    return paymentBlock(books(), brandWithID(books(), document().brandID), document().currency);
}

std::optional<std::string> PaperPage::contactEmail() const { return kelvo::contactEmail(books(), brand()); }

std::vector<std::string> PaperPage::footerNotes(const std::optional<PagePart>& part) const {
    std::vector<std::string> notes;
    // In a document split into parts, only a part whose block range ends at 4 gets the notes, so
    // they do not repeat on the others. Without a part they are always returned.
    if (part && part->blocks.upper != 4) return notes;
    const BusinessDocument& doc = document();
    // When the credited invoice cannot be found, creditEffectRows is empty, so this sentence takes
    // its place with a dash for the number.
    if (doc.isCreditNote() && creditedDocument() == nullptr) {
        notes.push_back(format("This credit note reduces invoice %@.", {"\u2014"}));
    }
    if (std::optional<std::string> memo = printedMemo(doc)) notes.push_back(*memo);
    if (doc.kind == DocumentKind::invoice && doc.status != DocumentStatus::voided) {
        const std::optional<std::string>& stored = brand() != nullptr ? brand()->footer : books().profile.invoiceFooter;
        // A blank footer counts as none and gives the standard thanks, followed by a question line
        // only if there is an email address to print.
        if (stored && !UnicodeText::trimmingWhitespace(*stored).empty()) {
            notes.push_back(*stored);
        } else {
            std::string line = text("Thank you for your business.");
            if (std::optional<std::string> email = contactEmail()) line += " " + format("Questions? %@", {*email});
            notes.push_back(std::move(line));
        }
    }
    return notes;
}

std::optional<std::vector<std::string>> PaperPage::businessLine() const {
    if (document().kind != DocumentKind::invoice || style_.businessDetails() != Details::footer) return std::nullopt;
    // An empty list would still reserve a line in the footer, so it is reported as no line at all.
    if (fromLines_.empty()) return std::nullopt;
    return fromLines_;
}

std::optional<std::string> PaperPage::pageNumber(const std::optional<PagePart>& part) const {
    // A document that fits on one page carries no page number.
    if (!part || part->count < 2) return std::nullopt;
    return pagePlace(*part);
}

std::string PaperPage::pagePlace(const PagePart& part) const {
    // Counts, as the page's words write them: Arabic-Indic digits on an Arabic page, as its
    // dates and "٣ دفعات" have.
    const std::array<FormatArgument, 2> numbers{FormatArgument(static_cast<std::int64_t>(part.number)),
                                                FormatArgument(static_cast<std::int64_t>(part.count))};
    return Placeholders::fill("%ld/%ld", numbers, Locale(localeCode(t_.language)));
}

} // namespace kelvo
