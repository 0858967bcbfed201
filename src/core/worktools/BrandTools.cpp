/*
 * Gives an agent three tools over the brands: listing them, adding or changing one, and deleting
 * an unused one. The runner picks the tool by name and checks permission before the two that
 * change the books. A save goes through the rules in `saveBrand`, except under the business's own
 * name, where only the look in the profile changes. One table per invoice option serves the
 * schema, the parsing and the JSON output, so the texts agree in all three.
 */
#include "core/worktools/BrandTools.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <unordered_set>

#include "core/agent/AgentToolbox.h"
#include "core/base/UnicodeText.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentNumbering.h"
#include "core/money/EnglishCount.h"
#include "core/records/Brand.h"
#include "core/records/RecurringItem.h"
#include "core/worktools/BrandBook.h"
#include "core/worktools/ToolRefusal.h"

namespace kelvo {

namespace {

using AT = AgentToolbox;

/// One invoice option: its JSON key and its texts, the first the default (stored as unset).
template <typename E>
struct StyleOption {
    std::string_view key;
    // A pointer to the member this option controls. It lets `pick` and `optionText` work on any of
    // these fields through one template, as `style.*option.field`.
    std::optional<E> InvoiceStyle::*field;
    // The order matters: `pick` clears the field for the first pair, and `optionText` reports the
    // first pair for an unset field. Moving another pair to the front changes what stored styles
    // mean.
    std::vector<std::pair<std::string_view, E>> choices;
};

// "auto" is never stored by `pick`: choosing it resets `logoMode`, and an unset `logoMode` is
// shown as "auto".
const StyleOption<LogoMode> logoOption{
    "logo_on_invoice",
    &InvoiceStyle::logoMode,
    {{"auto", LogoMode::automatic}, {"square", LogoMode::square}, {"wide", LogoMode::wide}, {"none", LogoMode::none}}};
const StyleOption<Details> detailsOption{"business_details",
                                         &InvoiceStyle::details,
                                         {{"beside_customer", Details::besideCustomer}, {"footer", Details::footer}}};
const StyleOption<Density> spacingOption{
    "spacing", &InvoiceStyle::density, {{"comfortable", Density::comfortable}, {"compact", Density::compact}}};
const StyleOption<Discounts> discountsOption{
    "discounts", &InvoiceStyle::discounts, {{"column", Discounts::column}, {"under_line", Discounts::underLine}}};
// The sample numbers are plain texts compared as a whole: "1,234.56" chooses `commaDot`, while
// "1234.56" matches no choice and is refused.
const StyleOption<Separators> separatorsOption{"number_separators",
                                               &InvoiceStyle::separators,
                                               {{"language", Separators::language},
                                                {"1,234.56", Separators::commaDot},
                                                {"1.234,56", Separators::dotComma},
                                                {"1 234,56", Separators::spaceComma}}};
const StyleOption<CurrencyDisplay> currencyOption{
    "currency_display",
    &InvoiceStyle::currencyDisplay,
    {{"symbol", CurrencyDisplay::symbol}, {"code", CurrencyDisplay::code}}};

// Keeps the table's order, with the default first, for the schema; `pick` sorts its own copy for
// the error text.
template <typename E>
std::vector<std::string> optionTexts(const StyleOption<E>& option) {
    std::vector<std::string> texts;
    for (const auto& choice : option.choices) texts.emplace_back(choice.first);
    return texts;
}

template <typename E>
std::string_view optionText(const StyleOption<E>& option, const InvoiceStyle& style) {
    // Both an unset field and a stored value that matches no choice end at the first text, so
    // there is always something to show.
    const std::optional<E>& value = style.*option.field;
    for (const auto& choice : option.choices) {
        if (value && choice.second == *value) return choice.first;
    }
    return option.choices.front().first;
}

/// Applies one option of `input`: a text (or a number's text) naming a choice sets it, the
/// first choice clearing it; any other text is refused.
template <typename E>
void pick(const JSONValue& input, const StyleOption<E>& option, InvoiceStyle& style) {
    const std::optional<std::string> text = AT::string(input[option.key]);
    // An option that gives no text keeps its stored value, which is what lets a save change only
    // the details it names.
    if (!text) return;
    for (const auto& choice : option.choices) {
        if (choice.first != *text) continue;
        // Storing defaults as unset keeps equal looks equal: "compact" sets `density`, and a later
        // "comfortable" resets it rather than storing a second form of the default.
        if (choice.first == option.choices.front().first) {
            (style.*option.field).reset();
        } else {
            style.*option.field = choice.second;
        }
        return;
    }
    // Sorted, so the message does not follow the table's order. A wrong logo text gives
    // "logo_on_invoice must be one of auto, none, square, wide".
    std::vector<std::string> texts = optionTexts(option);
    std::sort(texts.begin(), texts.end());
    std::string list;
    for (const std::string& each : texts) list += (list.empty() ? "" : ", ") + each;
    throw ToolError(std::string(option.key) + " must be one of " + list);
}

// The title kinds as the JSON names them. A new kind needs an entry here, a mention in the error
// text of `applyStyle`, and a case in `styleJSON` if its enum name is written differently.
constexpr std::array<std::pair<std::string_view, Title>, 4> titleKinds{{{"invoice", Title::invoice},
                                                                        {"quote", Title::quote},
                                                                        {"credit_note", Title::creditNote},
                                                                        {"payment_request", Title::paymentRequest}}};

/// The invoice options of `input` applied to `style`; none when nothing is left set.
std::optional<InvoiceStyle> applyStyle(const JSONValue& input, const std::optional<InvoiceStyle>& style) {
    // Works on a copy, so a ToolError thrown halfway through the options leaves the caller's style
    // as it was.
    InvoiceStyle result = style.value_or(InvoiceStyle{});
    pick(input, logoOption, result);
    if (const JSONValue* showName = input["show_name"]) {
        // Only a value that reads as a flag is stored, false included; anything else leaves the
        // earlier choice in place.
        if (const std::optional<bool> flag = showName->flag()) result.showsName = flag;
    }
    pick(input, detailsOption, result);
    pick(input, spacingOption, result);
    pick(input, discountsOption, result);
    pick(input, separatorsOption, result);
    pick(input, currencyOption, result);
    // A `titles` value that is not an object is passed over as if absent, whereas a language
    // inside it that is not an object is refused.
    if (const JSONValue* titles = input["titles"]; titles != nullptr && titles->object() != nullptr) {
        for (const auto& [language, kinds] : *titles->object()) {
            if (kinds.object() == nullptr) {
                throw ToolError("titles." + language + " must be an object like {\"invoice\": \"Invoice\"}");
            }
            for (const auto& [kindText, title] : *kinds.object()) {
                // The binding is captured through a named reference, since not every compiler
                // accepts a structured binding captured directly.
                const auto kind = std::find_if(titleKinds.begin(), titleKinds.end(),
                                               [&named = kindText](const auto& each) { return each.first == named; });
                if (kind == titleKinds.end()) {
                    throw ToolError("Title kinds are invoice, quote, credit_note and payment_request");
                }
                // Clears as well as sets: {"id": {"invoice": ""}} removes the Indonesian invoice
                // title, and `setTitle` drops the language too if that was its last one.
                setTitle(result, kind->second, language, title.string());
            }
        }
    }
    // A style with nothing set is stored as no style at all. For example, a style that holds only
    // compact spacing ends as none once "comfortable" is picked.
    if (result == InvoiceStyle{}) return std::nullopt;
    return result;
}

// Builds the list of blocks that print something; no list and a list of blank blocks both give an
// empty array. The key names are the ones `bankBlocks` reads.
JSONValue bankJSON(const std::optional<std::vector<PaymentDetails>>& blocks) {
    // An unset field becomes null, but a field stored as empty text stays an empty text, unlike in
    // `filled`. The note passes through `paymentNote` first, so a blank note is null.
    const auto text = [](const std::optional<std::string>& value) { return value ? JSONValue(*value) : JSONValue(); };
    JSONValue::Array list;
    if (blocks) {
        for (const PaymentDetails& block : *blocks) {
            if (isBlank(block)) continue;
            list.push_back(JSONValue(
                JSONValue::Object{{"currency", block.currency ? JSONValue(block.currency->rawValue()) : JSONValue()},
                                  {"bank", text(block.bank)},
                                  {"account_name", text(block.accountName)},
                                  {"account_number", text(block.accountNumber)},
                                  {"code", text(block.code)},
                                  {"note", text(paymentNote(block))}}));
        }
    }
    return JSONValue(std::move(list));
}

/// A printed field: its text when not empty, else null.
JSONValue filled(const std::optional<std::string>& text) {
    return text && !text->empty() ? JSONValue(*text) : JSONValue();
}

// The books are const here, so showing the next number reserves nothing. Null stands for a series
// that yields no number.
JSONValue nextInvoiceNumber(const Workspace& books, const std::optional<Uuid>& brand, LocalDate today) {
    const std::optional<std::string> number = nextDocumentNumber(books, DocumentKind::invoice, brand, today);
    return number ? JSONValue(*number) : JSONValue();
}

/// The invoices of each brand in one walk of the documents: per brand id its documents that
/// are not quotes, and under no id the business's own invoices (an id that names no stored
/// brand counts as the business's).
std::unordered_map<std::optional<Uuid>, std::int64_t> invoiceCounts(const Workspace& books) {
    // The known ids are gathered first, so that each document costs one lookup instead of a walk
    // through the brands.
    std::unordered_set<Uuid> brandIDs;
    for (const Brand& brand : books.brands) brandIDs.insert(brand.id);
    std::unordered_map<std::optional<Uuid>, std::int64_t> counts;
    for (const BusinessDocument& document : books.documents) {
        if (document.isQuote()) continue;
        // The two branches count differently. Two invoices and one other non-quote document under
        // a stored brand count as 3, while the same three documents without a brand give the
        // business 2, as only the invoice kind counts there.
        if (document.brandID && brandIDs.contains(*document.brandID)) {
            ++counts[document.brandID];
        } else if (document.kind == DocumentKind::invoice) {
            ++counts[std::nullopt];
        }
    }
    return counts;
}

// Describes the business in nearly the same keys as `brandJSON`, so the list reads evenly, with
// `main` telling the two apart. The look and contact details come from the profile, the prefix
// from the invoice series; a profile without a design is shown as classic.
JSONValue mainBrandJSON(const Workspace& books, LocalDate today, std::int64_t invoices) {
    const BusinessProfile& profile = books.profile;
    return JSONValue(
        JSONValue::Object{{"name", JSONValue(books.name)},
                          {"main", JSONValue(true)},
                          {"design", JSONValue(enumName(profile.invoiceTemplate.value_or(InvoiceTemplate::classic)))},
                          {"invoice_prefix", JSONValue(books.numbering.invoices.prefix)},
                          {"next_invoice_number", nextInvoiceNumber(books, std::nullopt, today)},
                          {"email", filled(profile.email)},
                          {"phone", filled(profile.phone)},
                          {"website", filled(profile.website)},
                          {"address", filled(profile.address)},
                          {"show_tax_id", JSONValue(profile.showsTaxID())},
                          {"color", filled(profile.accentHex())},
                          {"footer", filled(profile.invoiceFooter)},
                          {"has_image_logo", JSONValue(profile.logoPNG.has_value())},
                          {"invoice_style", styleJSON(profile.invoiceStyle)},
                          {"bank_details", bankJSON(profile.paymentDetails)},
                          {"invoices", JSONValue(invoices)}});
}

// Shows a stored brand. Where it has no bank block of its own with content, `bank_details` is the
// text "same_as_main", the same text `saveBrandTool` accepts to drop a brand's own details.
JSONValue brandJSON(const Workspace& books, const Brand& brand, LocalDate today, std::int64_t invoices) {
    return JSONValue(JSONValue::Object{
        {"name", JSONValue(brand.name)},
        {"main", JSONValue(false)},
        {"design", JSONValue(enumName(brand.templateDesign))},
        {"color", filled(brand.color)},
        {"icon", filled(brand.logoSymbol)},
        {"has_image_logo", JSONValue(brand.logoPNG.has_value())},
        {"invoice_prefix", JSONValue(brand.prefix)},
        {"next_invoice_number", nextInvoiceNumber(books, brand.id, today)},
        {"email", filled(brand.email)},
        {"phone", filled(brand.phone)},
        {"website", filled(brand.website)},
        {"address", filled(brand.address)},
        {"footer", filled(brand.footer)},
        {"show_tax_id", JSONValue(brand.showsTaxID())},
        {"invoice_style", styleJSON(brand.style)},
        {"bank_details", hasOwnPaymentDetails(brand) ? bankJSON(brand.paymentDetails) : JSONValue("same_as_main")},
        {"invoices", JSONValue(invoices)}});
}

/// The name argument trimmed of spaces and tabs; empty when it gives no text.
std::string nameArgument(const JSONValue& input) {
    const std::optional<std::string> text = AT::string(input["name"]);
    // The trimmed text is a view into `text`, so it is copied into a string before `text` goes out
    // of scope.
    return std::string(text ? trimmingSpacesAndTabs(*text) : std::string_view());
}

std::optional<InvoiceTemplate> designArgument(const JSONValue& input) {
    const std::optional<std::string> text = AT::string(input["design"]);
    // None means that no design was given, and the callers then leave the stored one alone; an
    // unknown design is an error instead.
    if (!text) return std::nullopt;
    const std::optional<InvoiceTemplate> design = enumFromName<InvoiceTemplate>(*text);
    // These names are written out by hand, here and in the `save_brand` schema, so both lists have
    // to follow the names of `InvoiceTemplate`.
    if (!design) throw ToolError("design must be classic, bold, minimal, modern or formal");
    return design;
}

std::optional<std::string> colorArgument(const JSONValue& input) {
    std::optional<std::string> text = AT::string(input["color"]);
    if (!text) return std::nullopt;
    // Needs exactly seven characters, a # and six hex digits: "#ff8800" passes, while "#f80" and
    // "ff8800" are refused. The size is tested first, so the indexing never meets an empty text.
    // The cast matters because `isxdigit` is undefined for negative char values.
    const bool valid = text->size() == 7 && (*text)[0] == '#' &&
                       std::all_of(text->begin() + 1, text->end(),
                                   [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    if (!valid) throw ToolError("color must be #RRGGBB");
    // Stored in upper case, so "#ff8800" and "#FF8800" end up as the same value.
    for (char& c : *text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

/// A printed text field: a blank text clears it, another text is stored as given; a key that
/// gives no text leaves it.
void optionalField(const JSONValue& input, std::string_view key, std::optional<std::string>& field) {
    const std::optional<std::string> text = AT::string(input[key]);
    if (!text) return;
    field = UnicodeText::trimmingWhitespace(*text).empty() ? std::nullopt : text;
}

// Serves `save_brand` when the name is the business's own. It writes to the profile rather than to
// a brand record, so `saveBrand` and its name and prefix rules are not involved.
ToolOutcome saveMainLook(const JSONValue& input, Workspace& books) {
    // The arguments that may be given for the main brand. An option added to `applyStyle` must be
    // listed here as well, or a call that uses it is refused for the business.
    static const std::vector<std::string_view> allowed{"name",
                                                       "design",
                                                       "color",
                                                       "footer",
                                                       "logo_on_invoice",
                                                       "show_name",
                                                       "business_details",
                                                       "spacing",
                                                       "discounts",
                                                       "number_separators",
                                                       "currency_display",
                                                       "titles",
                                                       "reason"};
    // `other` notes an argument outside the list, and `look` notes that there is something to
    // change besides the name and the reason.
    bool other = false;
    bool look = false;
    if (const JSONValue::Object* members = input.object()) {
        for (const auto& [key, value] : *members) {
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) other = true;
            if (key != "name" && key != "reason") look = true;
        }
    }
    // One argument outside the list refuses the whole call before the profile is touched. A name
    // with an email is refused for the email; a name with only a reason is refused because it
    // changes nothing.
    if (other || !look) {
        throw ToolError(books.name + " is the main brand: the business itself. Here only how its invoices look "
                                     "changes (design, color, footer and the invoice options); change its other "
                                     "details with propose_setup.");
    }
    BusinessProfile& profile = books.profile;
    if (const std::optional<InvoiceTemplate> design = designArgument(input)) profile.invoiceTemplate = design;
    if (std::optional<std::string> color = colorArgument(input)) profile.invoiceAccent = std::move(color);
    // Follows the rule of `optionalField`: no text keeps the footer, a blank one clears it, and
    // any other is stored untrimmed.
    if (const std::optional<std::string> footer = AT::string(input["footer"])) {
        profile.invoiceFooter = UnicodeText::trimmingWhitespace(*footer).empty() ? std::nullopt : footer;
    }
    profile.invoiceStyle = applyStyle(input, profile.invoiceStyle);
    return ToolOutcome{JSONValue::makeObject({{"status", "changed"},
                                              {"name", JSONValue(books.name)},
                                              {"invoice_style", styleJSON(profile.invoiceStyle)}}),
                       true};
}

// Turns the given list into blocks one for one, without judging them. Dropping blank blocks is
// left to `saveBrand`, which also resets a list that ends up empty, so an empty array comes to the
// same as "same_as_main".
std::vector<PaymentDetails> bankBlocks(const JSONValue::Array& elements) {
    std::vector<PaymentDetails> blocks;
    for (const JSONValue& element : elements) {
        PaymentDetails block;
        // Each block gets a new id, since a given list replaces the old one whole and no earlier
        // block is matched up.
        block.id = Uuid::random();
        // An element that is not an object still yields a block, but with no details filled in, so
        // it is blank and does not survive the save.
        if (element.object() != nullptr) {
            block.currency = AT::currency(element["currency"]);
            block.text = AT::string(element["note"]).value_or("");
            block.bank = AT::string(element["bank"]);
            block.accountName = AT::string(element["account_name"]);
            block.accountNumber = AT::string(element["account_number"]);
            block.code = AT::string(element["code"]);
        }
        blocks.push_back(std::move(block));
    }
    return blocks;
}

// Finds the brand by name, applies the given arguments to a copy or to a fresh brand, and leaves
// the checks on name and prefix to `saveBrand`. Only what is given changes, because each helper
// leaves its field alone when its argument is absent.
ToolOutcome saveBrandTool(const JSONValue& input, Workspace& books, LocalDate today) {
    const std::string name = nameArgument(input);
    if (name.empty()) throw AT::missing("name");
    // Points into the books' own brand list, which the save may rearrange. After `saveBrand` it is
    // therefore only compared with null, to tell "changed" from "added".
    const Brand* found = nullptr;
    for (const Brand& brand : books.brands) {
        if (UnicodeText::equalIgnoringCase(brand.name, name)) {
            found = &brand;
            break;
        }
    }
    // Stored brands are searched first, so the business's name leads to the main look only when no
    // brand carries that name.
    if (found == nullptr && UnicodeText::equalIgnoringCase(name, books.name)) return saveMainLook(input, books);

    Brand brand;
    if (found != nullptr) {
        brand = *found;
    } else {
        brand.id = Uuid::random();
        brand.name = name;
        // A new brand starts with the design the business uses, or classic where the profile has
        // none; a given `design` overrides this below.
        brand.templateDesign = books.profile.invoiceTemplate.value_or(InvoiceTemplate::classic);
        // The suggestion is not tested for being free. "Fit Club" and "Fitness" both give "FIT-",
        // so the second is refused by `saveBrand` unless `invoice_prefix` names another.
        brand.prefix = suggestedBrandPrefix(name);
    }
    // An empty `new_name` counts as not given, but one made of spaces passes here, is trimmed to
    // nothing in `saveBrand` and comes back as `emptyName`.
    if (const std::optional<std::string> newName = AT::string(input["new_name"]); newName && !newName->empty()) {
        brand.name = *newName;
    }
    if (const std::optional<InvoiceTemplate> design = designArgument(input)) brand.templateDesign = *design;
    if (std::optional<std::string> color = colorArgument(input)) brand.color = std::move(color);
    optionalField(input, "email", brand.email);
    optionalField(input, "phone", brand.phone);
    optionalField(input, "website", brand.website);
    optionalField(input, "address", brand.address);
    optionalField(input, "footer", brand.footer);
    if (const JSONValue* showTaxID = input["show_tax_id"]) {
        // A value that is not a flag is passed over, so the stored choice stays.
        if (const std::optional<bool> flag = showTaxID->flag()) brand.taxIDOnInvoices = flag;
    }
    brand.style = applyStyle(input, brand.style);
    // Replaces the stored or suggested prefix as given; trimming it, and refusing a blank or taken
    // one, is up to `saveBrand`.
    if (const std::optional<std::string> prefix = AT::string(input["invoice_prefix"])) brand.prefix = *prefix;
    // Three cases: the agreed text drops the brand's own details, an array replaces them, and
    // anything else is refused. Without the argument the stored blocks stay.
    if (const JSONValue* bank = input["bank_details"]) {
        if (bank->string() == "same_as_main" && bank->kind() == JSONValue::Kind::string) {
            brand.paymentDetails.reset();
        } else if (const JSONValue::Array* elements = bank->array()) {
            // The whole list is replaced, not merged, so a block the agent leaves out is gone
            // after the save.
            brand.paymentDetails = bankBlocks(*elements);
        } else {
            throw ToolError("bank_details must be \"same_as_main\" or a list of blocks");
        }
    }

    Brand saved;
    try {
        // Up to this call only the local copy was edited, so a ToolError from any argument above
        // leaves the books as they were.
        saved = saveBrand(books, std::move(brand));
    } catch (const BrandError& error) {
        // Only a new name can leave the brand without one: the agent is told which argument.
        if (error.errorCase() == BrandError::Case::emptyName) {
            throw ToolError("new_name is blank, so the brand would have no name. Give its new name, or leave new_name "
                            "out to keep " + name + ".");
        }
        throw ToolError(error.what());
    }
    // The next number is asked for after the save and by the stored brand's id, so the numbering
    // sees the brand as it now stands in the books.
    return ToolOutcome{
        JSONValue::makeObject({{"status", found != nullptr ? "changed" : "added"},
                               {"name", JSONValue(saved.name)},
                               {"next_invoice_number", nextInvoiceNumber(books, saved.id, today)},
                               {"message", "Invoices can now use it: pass brand to draft_document. Logo images are "
                                           "added by the user in Settings \u2192 Brands; the look is in Settings "
                                           "\u2192 Invoice design."}}),
        true};
}

// Refuses, in this order, a missing name, the business itself, an unknown brand and a brand still
// in use. Only a brand that no document or repeating invoice refers to reaches `deleteBrand`.
ToolOutcome deleteBrandTool(const JSONValue& input, Workspace& books) {
    const std::string name = nameArgument(input);
    if (name.empty()) throw AT::missing("name");
    // Tested before the brand list, the reverse of `saveBrandTool`, so the business's name can
    // never lead to a deletion.
    if (UnicodeText::equalIgnoringCase(name, books.name)) {
        throw ToolError(books.name + " is the main brand: the business itself. Change its details with propose_setup.");
    }
    const Brand* found = nullptr;
    std::string names;
    // Goes on after a match, because `names` gathers the whole list for the error text. The null
    // test keeps the first match.
    for (const Brand& brand : books.brands) {
        names += (names.empty() ? "" : ", ") + brand.name;
        if (found == nullptr && UnicodeText::equalIgnoringCase(brand.name, name)) found = &brand;
    }
    if (found == nullptr) throw ToolError("No brand called " + name + ". Brands: " + names + ".");

    // Quotes count here but not in `invoiceCounts`, so a brand listed with 0 invoices can still be
    // in use. Two invoices, one quote and one repeating invoice make 4 uses.
    std::int64_t uses = documentCount(books, found->id);
    for (const RecurringItem& item : books.recurring) {
        if (item.invoice && item.invoice->brandID == found->id) ++uses;
    }
    if (uses != 0) {
        // The refusal carries the brand's name and the count as values next to the sentence. In
        // the templates %1$ld stands for the count and %2$@ for the name; the second template is
        // worded for a single use.
        throw ToolRefusal(ToolRefusal::Case::brandInUse, found->name,
                          englishCount("%2$@ has %1$ld invoices, quotes or repeating invoices. Deleting it would change "
                                       "how they print, so only the user can do that, in Settings \u2192 Brands.",
                                       "%2$@ has 1 invoice, quote or repeating invoice. Deleting it would change how "
                                       "it prints, so only the user can do that, in Settings \u2192 Brands.",
                                       uses, {found->name}),
                          uses);
    }
    // `found` points into the brand list, so the name is copied before the brand is erased from
    // it.
    const std::string deleted = found->name;
    deleteBrand(books, found->id);
    return ToolOutcome{JSONValue::makeObject({{"status", "deleted"}, {"name", JSONValue(deleted)}}), true};
}

const std::vector<ToolSpec>& brandSpecs() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. C++ runs this initialisation once, even when several threads arrive together.
    static const std::vector<ToolSpec> specs = [] {
        // Adds a description to a finished schema by copying its members. It needs a schema that
        // is a JSON object, since `object()` is dereferenced directly.
        const auto described = [](JSONValue schema, std::string_view description) {
            JSONValue::Object members = *schema.object();
            members.emplace("description", JSONValue(description));
            return JSONValue(std::move(members));
        };
        // Takes the texts from the option's own table, so the schema offers exactly what `pick`
        // accepts. The parameter is generic because each option has its own `StyleOption` type.
        const auto choices = [&](const auto& option, std::string_view description) {
            return described(AT::enumeration(optionTexts(option)), description);
        };
        const JSONValue printed = AT::text("Printed on its invoices; empty clears it");
        // These keys have to stay the ones `bankBlocks` reads. None of them is required, so a
        // block may give just a bank and an account number.
        const JSONValue bankItem = AT::object({{"currency", AT::text("ISO code; omit for any currency")},
                                               {"bank", AT::text("Bank")},
                                               {"account_name", AT::text("Account name")},
                                               {"account_number", AT::text("Account number")},
                                               {"code", AT::text("Branch, SWIFT or IBAN")},
                                               {"note", AT::text("Note under the details")}},
                                              {});
        // The tool names must match the ones `runBrands` compares with. The descriptions are what
        // the agent goes by, so a changed rule in the code needs its wording changed here too.
        return std::vector<ToolSpec>{
            ToolSpec{"list_brands",
                     "The business (main brand) and every other brand it sells under: design, invoice prefix and next "
                     "number, contact details printed on invoices, bank details, and how many invoices each has.",
                     AT::object({}, {})},
            ToolSpec{
                "save_brand",
                "Add a brand, or change the one with this name. Only the details given change. A brand prints only "
                "its own contact details, and the company's tax ID and registration number unless show_tax_id is "
                "false. The main brand is the business itself: by its name, only how its invoices look can change "
                "here (design, color, footer and the invoice options); its contact details change with "
                "propose_setup. Logo images are uploaded by the user.",
                AT::object(
                    {{"name", AT::text("Brand name; an existing name changes that brand")},
                     {"new_name", AT::text("Rename the brand")},
                     {"design", AT::enumeration({"classic", "bold", "minimal", "modern", "formal"})},
                     {"color", AT::text("Brand colour as #RRGGBB: invoice accents and the Bold band")},
                     {"email", printed},
                     {"phone", printed},
                     {"website", printed},
                     {"address", AT::text("Printed on its invoices, one line per printed line; empty clears it")},
                     {"invoice_prefix",
                      AT::text(
                          "Its invoice numbers, e.g. FIT- for FIT-0001. Defaults to the first letters of the name")},
                     {"footer", AT::text("Printed at the bottom of its invoices")},
                     {"show_tax_id", AT::flag("Print the company's tax ID and registration number on its invoices "
                                              "(default true)")},
                     {"logo_on_invoice",
                      choices(logoOption, "How the logo prints: auto reads its shape; none prints "
                                          "the name only. Without a logo image it's always the name")},
                     {"show_name",
                      AT::flag(
                          "Print the brand name beside the logo. Omit to follow the logo (off beside a wide one)")},
                     {"business_details", choices(detailsOption, "Address, contact and tax numbers: under From beside "
                                                                 "the customer (default), or one line in the footer")},
                     {"spacing", choices(spacingOption, "Compact fits more lines on a page")},
                     {"discounts", choices(discountsOption, "Line discounts in their own column, or under each line")},
                     {"number_separators",
                      choices(separatorsOption,
                              "How numbers group and mark decimals; language follows the invoice language (default)")},
                     {"currency_display", choices(currencyOption, "Amounts with the symbol (Rp68.250.000, default) or "
                                                                  "the code (IDR 68.250.000)")},
                     {"titles",
                      JSONValue::makeObject(
                          {{"type", "object"},
                           {"description",
                            "Document titles per invoice language, e.g. "
                            "{\"id\":{\"invoice\":\"Invoice\",\"quote\":\"Penawaran\"}}. Kinds: invoice, "
                            "quote, credit_note, payment_request. An empty title goes back to Kelvo's word"}})},
                     {"bank_details",
                      JSONValue::makeObject(
                          {{"description", "\"same_as_main\" to use the business's bank details, or a list of blocks "
                                           "of its own"},
                           {"anyOf", JSONValue::makeArray({AT::enumeration({"same_as_main"}), AT::list(bankItem)})}})}},
                    {"name"})},
            ToolSpec{"delete_brand",
                     "Delete a brand that has no invoices, quotes or repeating invoices yet, e.g. one made by mistake. "
                     "A brand in use can only be deleted by the user. The user can undo it in Activity.",
                     AT::object({{"name", AT::text("Brand name")}}, {"name"})}};
    }();
    return specs;
}

// Returns nothing for a name that belongs to none of these three tools, which tells the caller
// that the call was not handled here.
std::optional<ToolOutcome> runBrands(const ToolCall& call) {
    // Listing comes before the permission test, as it only reads. It passes false where the tools
    // that change the books pass true.
    if (call.name == "list_brands") return ToolOutcome{brandList(call.books, call.today), false};
    if (call.name != "save_brand" && call.name != "delete_brand") return std::nullopt;
    // Any permission but allow stops both changing tools before an argument is read, so even a
    // faulty call gets the approval answer first.
    if (call.permission != AgentPermission::allow) {
        return AT::needsApproval("The user approves this kind of change themselves. Tell them what to do in Kelvo, or "
                                 "ask them to allow it in Settings \u2192 AI agents.");
    }
    if (call.name == "save_brand") return saveBrandTool(call.input, call.books, call.today);
    return deleteBrandTool(call.input, call.books);
}

} // namespace

// Writes out each option even when no style is stored, with unset ones as their default text, so
// the agent sees the look that applies. Only `show_name` stays null when unset, because it has no
// fixed default.
JSONValue styleJSON(const std::optional<InvoiceStyle>& given) {
    const InvoiceStyle style = given.value_or(InvoiceStyle{});
    JSONValue::Object titles;
    if (style.titles) {
        for (const auto& [language, kinds] : *style.titles) {
            JSONValue::Object texts;
            for (const auto& [kind, text] : kinds) {
                // The stored keys are enum names, and only these two differ from the JSON names;
                // the others, such as invoice and quote, pass through as they are.
                const std::string key = kind == "creditNote"       ? "credit_note"
                                        : kind == "paymentRequest" ? "payment_request"
                                                                   : kind;
                texts.emplace(key, JSONValue(text));
            }
            titles.emplace(language, JSONValue(std::move(texts)));
        }
    }
    return JSONValue(JSONValue::Object{{"logo_on_invoice", JSONValue(optionText(logoOption, style))},
                                       {"show_name", style.showsName ? JSONValue(*style.showsName) : JSONValue()},
                                       {"business_details", JSONValue(optionText(detailsOption, style))},
                                       {"spacing", JSONValue(optionText(spacingOption, style))},
                                       {"discounts", JSONValue(optionText(discountsOption, style))},
                                       {"number_separators", JSONValue(optionText(separatorsOption, style))},
                                       {"currency_display", JSONValue(optionText(currencyOption, style))},
                                       {"titles", JSONValue(std::move(titles))}});
}

// Puts the business first, then the brands in stored order.
JSONValue brandList(const Workspace& books, LocalDate today) {
    // Counted once for the whole list, so the documents are not walked again for each brand.
    const auto counts = invoiceCounts(books);
    const auto count = [&counts](const std::optional<Uuid>& brand) {
        const auto found = counts.find(brand);
        // A brand without documents has no entry in the map, so a missing key means 0.
        return found == counts.end() ? std::int64_t{0} : found->second;
    };
    JSONValue::Array list{mainBrandJSON(books, today, count(std::nullopt))};
    for (const Brand& brand : books.brands) list.push_back(brandJSON(books, brand, today, count(brand.id)));
    return JSONValue(std::move(list));
}

// Hands over the two functions by address, so the specs are not built until `brandSpecs` is first
// called.
ToolFamily brandToolFamily() { return ToolFamily{&brandSpecs, &runBrands}; }

} // namespace kelvo
