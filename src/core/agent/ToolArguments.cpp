/*
 * Reads the JSON arguments of agent tools into the program's own types and finds the records they
 * name. Most readers of optional arguments return none for a value left out and throw a ToolError
 * that says what to write when a given value can't be used. The lookups hand out references or
 * pointers into the Workspace, which hold only as long as its lists stay unchanged. The refuse
 * methods return quietly when the action may go on and throw otherwise. The books are taken as
 * const throughout.
 */
#include <algorithm>
#include <cctype>

#include "core/agent/AgentToolbox.h"
#include "core/agent/ChangeRecord.h"
#include "core/agent/PresetNames.h"
#include "core/base/UnicodeText.h"
#include "core/documents/DocumentFigures.h"
#include "core/ledger/JournalIndex.h"
#include "core/records/Brand.h"
#include "core/records/Contact.h"
#include "core/reports/ReportBooks.h"

namespace kelvo {

// Takes a pointer so that a lookup by key can be passed straight in: an argument left out is a
// null pointer and reads as none.
std::optional<std::string> AgentToolbox::string(const JSONValue* value) {
    if (value == nullptr) return std::nullopt;
    return value->string();
}

// Returns the error without throwing it, so a caller can also take its message and add to it, as
// renameName does.
ToolError AgentToolbox::missing(std::string_view key) { return ToolError(std::string(key) + " is required"); }

// An explicit null counts as left out. The returned reference lies inside the input and lives no
// longer than it.
const JSONValue& AgentToolbox::required(const JSONValue& input, std::string_view key) {
    const JSONValue* value = input[key];
    if (value == nullptr || value->isNull()) throw missing(key);
    return *value;
}

std::string AgentToolbox::requiredText(const JSONValue& input, std::string_view key) {
    std::optional<std::string> text = string(&required(input, key));
    // Blank text counts as missing, but the trimming serves this test alone: the text is returned
    // with its outer spaces.
    if (!text || UnicodeText::trimmingWhitespace(*text).empty()) throw missing(key);
    return std::move(*text);
}

// The words must be passed in lower case, because the given text is lowered and the list is not.
// Blank text counts as left out.
std::optional<std::string> AgentToolbox::optionWord(const JSONValue& input, std::string_view key,
                                                   std::span<const std::string_view> words) {
    const JSONValue* value = input[key];
    if (value == nullptr || value->isNull()) return std::nullopt;
    // A value that doesn't read as text falls through to the same refusal as an unknown word, so
    // the caller sees the choices in both cases.
    if (const std::optional<std::string> text = string(value)) {
        const std::string word = UnicodeText::lowercased(UnicodeText::trimmingWhitespace(*text));
        if (word.empty()) return std::nullopt;
        if (std::find(words.begin(), words.end(), word) != words.end()) return word;
    }
    std::string choices;
    for (std::size_t at = 0; at < words.size(); ++at) {
        // Puts "or" before the last word and commas between the others: three words a, b and c
        // become "a, b or c", and two become "a or b".
        if (at > 0) choices += at + 1 == words.size() ? " or " : ", ";
        choices += words[at];
    }
    throw ToolError(std::string(key) + " takes " + choices + ", not " + value->text() + ", so nothing was done.");
}

std::optional<std::string> AgentToolbox::optionWord(const JSONValue& input, std::string_view tool,
                                                   std::string_view key) {
    // The words are views into the tool's schema, so what is accepted is what the schema
    // advertises. If the tool, the key or its enum isn't found, the list stays empty and any word
    // that isn't blank is refused.
    std::vector<std::string_view> words;
    if (const JSONValue* schema = inputSchema(tool)) {
        if (const JSONValue* properties = (*schema)["properties"]) {
            if (const JSONValue* property = (*properties)[key]) {
                if (const JSONValue* listed = (*property)["enum"]; listed != nullptr && listed->array() != nullptr) {
                    for (const JSONValue& word : *listed->array())
                        if (const std::optional<std::string_view> text = word.stringView()) words.push_back(*text);
                }
            }
        }
    }
    return optionWord(input, key, words);
}

std::optional<LocalDate> AgentToolbox::date(const JSONValue* value) {
    const std::optional<std::string> text = string(value);
    // No text and empty text mean no date. Anything else has to parse, since quietly dropping a
    // mistyped bound would widen what the caller asked for.
    if (!text || text->empty()) return std::nullopt;
    if (const std::optional<LocalDate> day = LocalDate::parseExact(*text)) return day;
    throw ToolError("Dates must be YYYY-MM-DD, got " + *text);
}

namespace {

// Whether every comma of `text` stands between groups of three digits before any point, as in
// "1,250.50": a comma anywhere else is no grouping an English number writes ("1,5", "12,50").
bool commasGroupThousands(std::string_view text) {
    // Without a point this is the length of the text, so the whole text counts as the part before
    // the point.
    const std::size_t point = std::min(text.find('.'), text.size());
    if (text.find(',', point) != std::string_view::npos) return false;
    std::size_t digitsBefore = 0; // digits since the last comma, or since the start
    bool grouped = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == ',') {
            // The first group may have one to three digits and each later one exactly three.
            // ",500" fails with no digits before the comma, "1234,567" with four, and "1,25,000"
            // at its second comma with two.
            if (at > point || digitsBefore == 0 || (grouped && digitsBefore != 3) || digitsBefore > 3) return false;
            grouped = true;
            digitsBefore = 0;
        } else if (c >= '0' && c <= '9') {
            ++digitsBefore;
        } else if (at == point) {
            // The last group before the point is checked here because no comma follows it: in
            // "1,250.50" it is 250 and passes. Other characters, such as a minus sign, are neither
            // counted nor refused.
            if (grouped && digitsBefore != 3) return false;
            break;
        }
    }
    // Text with a point had its last group checked in the loop, so this tests text that ends
    // without one: "12,50" fails with two digits. Text without commas passes, whatever it says,
    // and is left to the number reader.
    return !grouped || point < text.size() || digitsBefore == 3;
}

} // namespace

std::optional<Decimal> AgentToolbox::decimal(const JSONValue* value, std::string_view key) {
    if (value == nullptr || value->isNull()) return std::nullopt;
    // The form of the value that the refusal quotes. For text it is replaced below by the content
    // itself.
    std::string shown = value->text();
    if (value->kind() == JSONValue::Kind::number) {
        if (const std::optional<Decimal> read = value->decimal()) return read;
    } else if (value->kind() == JSONValue::Kind::string) {
        shown = *value->string();
        if (UnicodeText::trimmingWhitespace(shown).empty()) return std::nullopt;
        // The commas are checked before the value is read, so "1,5" is refused and can't turn into
        // 15, whatever the reader does with commas.
        if (commasGroupThousands(shown)) {
            if (const std::optional<Decimal> read = value->decimal()) return read;
        }
    }
    throw ToolError(std::string(key) + " " + shown +
                    " doesn't read as a number; write it with a point for decimals, e.g. 12.5.");
}

std::optional<Decimal> AgentToolbox::money(const JSONValue* value, const CurrencyCode& currency, std::string_view key) {
    const std::optional<Decimal> read = decimal(value, key);
    if (!read) return std::nullopt;
    const int units = currency.minorUnits();
    const Decimal kept = read->rounded(units, RoundingMode::plain);
    if (kept.isZero()) return Decimal();
    // Refused, not rounded, so that the amount booked is the amount written. With two decimals
    // 12.345 rounds to 12.35 and differs, while 12.5 equals its rounded form and passes.
    if (kept != *read) {
        throw ToolError(std::string(key) + " " + value->string().value_or(read->toString()) +
                        " has more decimals than " + currency.rawValue() + " uses (" + std::to_string(units) + ").");
    }
    return read;
}

std::optional<Decimal> AgentToolbox::exchangeRate(const JSONValue* value, const CurrencyCode& currency,
                                                  const CurrencyCode& reporting) {
    const std::optional<Decimal> read = decimal(value, "rate");
    // The rate counts units of the foreign currency for one unit of the reporting currency, so
    // 1.25 means 1.25 foreign for 1 reporting. A missing rate passes as none and leaves the choice
    // to the caller.
    if (read && *read <= Decimal()) {
        throw ToolError("rate " + value->string().value_or(read->toString()) + " isn't an exchange rate: pass the " +
                        currency.rawValue() + " for 1 " + reporting.rawValue() + ", greater than zero.");
    }
    return read;
}

JSONValue AgentToolbox::amount(const Decimal& amount, const CurrencyCode& currency) {
    const int units = currency.minorUnits();
    // Currencies with more than two decimals are rounded to their own count, so 1.2345 with three
    // becomes "1.235". The others share the ordinary money form.
    if (units <= 2) return JSONValue::money(amount);
    return JSONValue(amount.rounded(units, RoundingMode::plain).toString());
}

// Unlike amount, this does no rounding, which suits values that aren't money.
JSONValue AgentToolbox::number(const Decimal& value) { return JSONValue(value.toString()); }

std::optional<std::string> AgentToolbox::beforeBooksNote(const Workspace& books, LocalDate from, LocalDate to) {
    // The lines below read the start of the books without asking whether there is one, so
    // endsBeforeBooks must answer false for books without a start.
    if (!endsBeforeBooks(books, to)) return std::nullopt;
    return from.toString() + " \u2013 " + to.toString() + " is before the books start (" +
           booksStart(books)->toString() + "), so there is nothing to report for it yet.";
}

std::optional<std::string> AgentToolbox::openingPositionNote(const Workspace& books,
                                                           const std::vector<JournalEntry>& entries) {
    const std::optional<LocalDate> start = booksStart(books);
    // The entries must already be the ones dated before the start; this method names them and
    // doesn't check their dates.
    if (entries.empty() || !start) return std::nullopt;
    std::string numbers;
    for (const JournalEntry& entry : entries) numbers += (numbers.empty() ? "" : ", ") + entry.number;
    return "Entries dated before the books start (" + start->toString() +
           ") count in the opening balances, not in this period: " + numbers + ".";
}

// The outer none means that no period was given at all. Inside the pair, none means that this side
// is open, which happens when just one of from and to is passed.
std::optional<std::pair<std::optional<LocalDate>, std::optional<LocalDate>>>
AgentToolbox::period(const JSONValue& input, const Workspace& books, LocalDate today, DatePreset::Use use) {
    const std::optional<LocalDate> from = date(input["from"]);
    const std::optional<LocalDate> to = date(input["to"]);
    const std::optional<std::string> text = string(input["period"]);
    // A blank period counts as left out, so it may stand beside from and to without being refused.
    if (text && !UnicodeText::trimmingWhitespace(*text).empty()) {
        if (from || to) throw ToolError("Pass either period or from/to, not both");
        const std::optional<DatePreset> preset = DatePreset::fromName(*text);
        if (!preset) {
            throw ToolError("Unknown period " + *text + ". Use one of: " + joinedNames(presetNames(use)) +
                            "; or from and to as YYYY-MM-DD.");
        }
        // A preset without a range is the all-time one, which is handled below according to the
        // use.
        if (const std::optional<DateRange> range =
                preset->range(today, books.tax.fiscalYearStartMonth, weekStart(), use)) {
            return std::pair{std::optional(range->from), std::optional(range->to)};
        }
        if (use == DatePreset::Use::periodReport) {
            throw ToolError("All time isn't a report period. Pass from and to, or another period.");
        }
        // All time on a list: the span of the posted entries, stretched to include today.
        LocalDate first = today;
        // With posted entries from 2024-03-05 to 2025-01-10 and today 2024-12-31, the span is
        // 2024-03-05 to 2025-01-10. Without posted entries it is today alone.
        LocalDate last = today;
        for (const JournalEntry& entry : books.entries) {
            // Entries in any other state don't stretch the span.
            if (entry.status != EntryStatus::posted) continue;
            first = std::min(first, entry.date);
            last = std::max(last, entry.date);
        }
        return std::pair{std::optional(first), std::optional(last)};
    }
    if (!from && !to) return std::nullopt;
    return std::pair{from, to};
}

LocalDate AgentToolbox::asOf(const JSONValue* value, const Workspace& books, LocalDate today) {
    const std::optional<std::string> text = string(value);
    if (!text) return today;
    const std::string trimmed(UnicodeText::trimmingWhitespace(*text));
    if (trimmed.empty()) return today;
    // Preset names are tried before the exact date, and the refusal names both forms. Missing and
    // blank values have already been answered with today.
    if (const std::optional<AsOfPreset> preset = AsOfPreset::fromName(trimmed)) {
        return preset->date(today, books.tax.fiscalYearStartMonth);
    }
    if (const std::optional<LocalDate> day = LocalDate::parseExact(trimmed)) return *day;
    throw ToolError("as_of must be YYYY-MM-DD or one of: " + joinedNames(asOfPresetNames()) + ", got " + trimmed);
}

ReportBasis AgentToolbox::basis(const JSONValue* value) {
    const std::optional<std::string> text = string(value);
    // Leaving the argument out means accrual. The words are compared as written, so "Cash" is
    // refused.
    if (!text || *text == "accrual") return ReportBasis::accrual;
    if (*text == "cash") return ReportBasis::cash;
    throw ToolError("basis must be accrual or cash");
}

const Account& AgentToolbox::account(const JSONValue& input, std::string_view key, const Workspace& books) {
    const std::optional<std::string> given = string(&required(input, key));
    // Reached when a value is present but doesn't read as text; a missing or null one was refused
    // by required.
    if (!given) throw missing(key);
    const std::string& code = *given;
    for (const Account& candidate : books.accounts) {
        // The code has to match exactly. The caller gets a reference into the books' own list, not
        // a copy.
        if (candidate.code == code) return candidate;
    }
    throw ToolError("No account with code " + code + ". Call list_accounts to see valid codes.");
}

std::optional<Uuid> AgentToolbox::taxCodeID(const JSONValue* value, const Workspace& books) {
    const std::optional<std::string> text = string(value);
    if (!text) return std::nullopt;
    const std::string wanted(trimmingSpacesAndTabs(*text));
    // None means untaxed, so an unknown code must not end up here as well: it is refused below, or
    // a typing mistake would leave the tax out.
    if (wanted.empty()) return std::nullopt;
    std::string codes;
    for (const TaxCode& code : books.taxCodes) {
        if (UnicodeText::equalIgnoringCase(code.code, wanted)) return code.id;
        // Gathers the codes passed over for the refusal. The list is complete just when nothing
        // matched, which is when it is needed.
        codes += (codes.empty() ? "" : ", ") + code.code;
    }
    const std::string untaxed = " Leave tax_code out where no tax applies.";
    if (codes.empty()) throw ToolError("No tax code " + wanted + ": the books have no tax codes." + untaxed);
    throw ToolError("No tax code " + wanted + ". Tax codes: " + codes + "." + untaxed);
}

std::optional<std::string> AgentToolbox::currencyText(const JSONValue* value) {
    const std::optional<std::string> text = string(value);
    if (!text) return std::nullopt;
    std::string code(trimmingSpacesAndTabs(*text));
    if (code.empty()) return std::nullopt;
    // Raises the letters a to z alone, independent of the locale, and leaves other characters as
    // they are: " usd " becomes "USD".
    std::transform(code.begin(), code.end(), code.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return code;
}

std::optional<CurrencyCode> AgentToolbox::currency(const JSONValue* value) {
    const std::optional<std::string> code = currencyText(value);
    // None leaves the default currency to the caller.
    if (!code) return std::nullopt;
    return CurrencyCode(*code);
}

const JournalEntry& AgentToolbox::entry(std::string_view number, const Workspace& books) {
    if (const std::optional<std::size_t> at = JournalIndex::firstNumbered(books.entries, number)) {
        return books.entries[*at];
    }
    throw ToolError("No entry " + std::string(number) + " \u2014 use search_entries to find its number.");
}

// The word passed in has to fit after "can't be", as "invoiced" does in runSaleInvoice.
void AgentToolbox::refuseVoid(const JournalEntry& entry, std::string_view done) {
    if (entry.status != EntryStatus::void_) return;
    throw ToolError(entry.number + " is void, so it can't be " + std::string(done) + ". Record a new entry instead.");
}

void AgentToolbox::refuseVoid(const BusinessDocument& document, std::string_view done) {
    if (document.status != DocumentStatus::voided) return;
    throw ToolError(document.number + " is void, so it can't be " + std::string(done) + ". Draft a new one instead.");
}

void AgentToolbox::refuseOwnAccount(const Account& category, const Account& bank) {
    // Compared by id, not by code or name. With one account on both sides, what the entry adds it
    // also takes away.
    if (category.id != bank.id) return;
    throw ToolError("account_code " + category.code + " is " + bank.displayName() +
                    " itself, where the money moved, so the entry would cancel out there: pass the account the money "
                    "came from or went to.");
}

std::string AgentToolbox::documentName(const BusinessDocument& document, const Workspace& books,
                                       bool startsSentence) {
    std::string name = ChangeRecord::ofDocument(document, books).reference();
    // Raises the first byte alone. The cast to unsigned char is needed because toupper is
    // undefined for negative values, which a plain char can hold for text outside ASCII.
    if (startsSentence && !name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

void AgentToolbox::refuseQuoteOrCreditNote(const BusinessDocument& document, const Workspace& books,
                                           std::string_view done) {
    const std::string name = documentName(document, books, true);
    // Quotes and credit notes get different advice: a quote is to become an invoice first, while a
    // credit note points to the document it credits. Other documents pass.
    if (document.isQuote()) {
        throw ToolError(name + " is a quote, which never counts in the books, so it can't be " + std::string(done) +
                        ": when the customer accepts it, update_quote makes its invoice.");
    }
    if (!document.isCreditNote()) return;
    // Stands in the message when the credited document isn't found in the books.
    std::string credited = "the document it credits";
    for (const BusinessDocument& candidate : books.documents) {
        if (candidate.id == document.creditFor) credited = documentName(candidate, books);
    }
    throw ToolError(name + " is a credit note, so it can't be " + std::string(done) +
                    ": payments and refunds are recorded on " + credited + ".");
}

const BusinessDocument* AgentToolbox::findDocument(std::string_view text, const Workspace& books) {
    const std::string_view trimmed = trimmingSpacesAndTabs(text);
    // An id is tried first. Text that parses as an id but belongs to no document still goes on to
    // the comparison by number.
    if (const std::optional<Uuid> id = Uuid::parse(trimmed)) {
        for (const BusinessDocument& candidate : books.documents) {
            if (candidate.id == *id) return &candidate;
        }
    }
    // Without this check an empty text would equal the number of a document that has none yet and
    // return an arbitrary one.
    if (!trimmed.empty()) {
        for (const BusinessDocument& candidate : books.documents) {
            if (UnicodeText::equalIgnoringCase(candidate.number, trimmed)) return &candidate;
        }
    }
    return nullptr;
}

const BusinessDocument& AgentToolbox::document(std::string_view text, const Workspace& books) {
    // The form for callers that can't go on without a document; findDocument leaves the decision
    // to them by returning null.
    if (const BusinessDocument* found = findDocument(text, books)) return *found;
    throw ToolError("No invoice or bill " + std::string(trimmingSpacesAndTabs(text)) +
                    " \u2014 use list_documents (drafts are found by their id).");
}

const Contact* AgentToolbox::contactNamed(std::string_view name, const Workspace& books) {
    // The first contact with the name wins. The name is compared as passed, so callers trim it
    // beforehand, as runSaleInvoice does.
    for (const Contact& contact : books.contacts) {
        if (UnicodeText::equalIgnoringCase(contact.name, name)) return &contact;
    }
    return nullptr;
}

std::optional<Uuid> AgentToolbox::brandID(const JSONValue* value, const Workspace& books) {
    const std::optional<std::string> text = string(value);
    if (!text) return std::nullopt;
    const std::string trimmed(trimmingSpacesAndTabs(*text));
    // The business's own name means no separate brand, so it gives the same none as a missing
    // value.
    if (trimmed.empty() || UnicodeText::equalIgnoringCase(trimmed, books.name)) return std::nullopt;
    // The list starts with the business's own name because that is an accepted answer too.
    std::string names = books.name;
    for (const Brand& brand : books.brands) {
        if (UnicodeText::equalIgnoringCase(brand.name, trimmed)) return brand.id;
        names += ", " + brand.name;
    }
    throw ToolError("No brand called " + trimmed + ". Brands: " + names + ".");
}

} // namespace kelvo
