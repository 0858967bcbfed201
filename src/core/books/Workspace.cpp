/*
 * Holds the value operations of the books and their reading and writing as JSON. One table pairs
 * each stored part with its key, and both directions run through it, so they can't disagree on a
 * name. Writing goes through a copy stamped with the current format version, while the books
 * themselves stay as they are. Reading fills books that start at their initial values, then
 * refuses a later format version; if the parts fail to read, the text is scanned once more for its
 * version alone, to choose the error to report.
 */
#include "core/books/WorkspaceCore.h"

#include "core/books/WorkspaceError.h"
#include "core/books/WorkspaceListCoding.h"
#include "core/json/EncodedRuns.h"
#include "core/records/Account.h"
#include "core/records/ChangeSet.h"
#include "core/records/Contact.h"
#include "core/records/Journal.h"
#include "core/records/RecurringItem.h"

namespace kelvo {

// Defined ahead of its uses because its return type is deduced from the body. A new part of the
// books needs an entry here: copying and comparing pick it up by themselves, but without an entry
// it would be lost on saving. Keys often differ from member names, as `documents` is stored under
// "documentList"; renaming a key makes existing files read that part as missing.
constexpr auto Workspace::jsonFields() {
    using W = Workspace;
    return jsonFieldList(
        jsonRequired<&W::version>("version"), jsonRequired<&W::id>("id"), jsonRequired<&W::name>("name"),
        jsonRequired<&W::reporting>("reporting"), jsonDefaulted<&W::accounts>("accounts"),
        jsonDefaulted<&W::entries>("entries"), jsonDefaulted<&W::contacts>("contacts"),
        jsonDefaulted<&W::taxCodes>("taxCodes"), jsonDefaulted<&W::recurring>("recurring"),
        jsonDefaulted<&W::rates>("rates"), jsonDefaulted<&W::closedThrough>("closedThrough"),
        jsonDefaulted<&W::controlAccounts>("controlAccounts"), jsonDefaulted<&W::tax>("taxSettings"),
        jsonDefaulted<&W::documents, JsonOmit::whenEmpty>("documentList"),
        jsonDefaulted<&W::reconciliations, JsonOmit::whenEmpty>("reconciliationList"),
        jsonDefaulted<&W::taxFilings, JsonOmit::whenEmpty>("taxFilingList"),
        jsonDefaulted<&W::reportNotes, JsonOmit::whenEmpty>("reportNoteList"),
        jsonDefaulted<&W::history, JsonOmit::whenEmpty>("historyList"),
        jsonDefaulted<&W::agentSettings>("agentSettingsData"), jsonDefaulted<&W::numbering>("numberingData"),
        jsonDefaulted<&W::scenarios, JsonOmit::whenEmpty>("scenarioList"),
        jsonDefaulted<&W::budgets, JsonOmit::whenEmpty>("budgetList"),
        jsonDefaulted<&W::goals, JsonOmit::whenEmpty>("goalList"), jsonDefaulted<&W::profile>("profileData"),
        jsonDefaulted<&W::setup>("setupData"), jsonDefaulted<&W::forecastSettings>("forecastSettingsData"),
        jsonDefaulted<&W::importRules, JsonOmit::whenEmpty>("importRuleList"),
        jsonDefaulted<&W::statementMappings, JsonOmit::whenEmpty>("statementMappingData"),
        jsonDefaulted<&W::proposals, JsonOmit::whenEmpty>("proposalList"),
        jsonDefaulted<&W::proposalOutcomes, JsonOmit::whenEmpty>("proposalOutcomeList"),
        jsonDefaulted<&W::pending, JsonOmit::whenEmpty>("pendingList"),
        jsonDefaulted<&W::attachments, JsonOmit::whenEmpty>("attachmentList"),
        jsonDefaulted<&W::valuation>("valuationData"), jsonDefaulted<&W::brands, JsonOmit::whenEmpty>("brandList"),
        jsonDefaulted<&W::holdings, JsonOmit::whenEmpty>("holdingList"),
        jsonDefaulted<&W::trades, JsonOmit::whenEmpty>("tradeList"),
        jsonDefaulted<&W::revaluations, JsonOmit::whenEmpty>("revaluationList"),
        jsonDefaulted<&W::investmentSettings, JsonOmit::whenInitial>("investmentSettingsData"),
        jsonDefaulted<&W::tradeMappings, JsonOmit::whenEmpty>("tradeMappingData"),
        jsonDefaulted<&W::setupNotes, JsonOmit::whenEmpty>("setupNoteList"));
}

namespace {

// The "version" member of the top object, when it is there and a whole number; nothing for a
// text that is not an object or not JSON. Only read after the books failed to read, to tell
// books of a later version from broken ones.
std::optional<std::int64_t> declaredVersion(std::string_view bytes) {
    // Walks the whole top object, so a syntax error after the version still gives nothing, even
    // though the number was already read.
    try {
        JsonPullReader reader(bytes);
        if (reader.peek() != JsonKind::object) {
            return std::nullopt;
        }
        std::optional<std::int64_t> version;
        DecodeContext context;
        reader.readObject([&](std::string_view key) {
            if (key == "version" && reader.peek() == JsonKind::number) {
                version = JsonCoding<std::int64_t>::decode(reader, context);
            } else {
                // Each value must be consumed, wanted or not, before the reader can go on to the
                // next key. A "version" that is not a number ends up here too.
                reader.skipValue();
            }
        });
        return version;
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

Workspace::Workspace() = default;
Workspace::Workspace(const Workspace&) = default;
Workspace::Workspace(Workspace&&) noexcept = default;
Workspace& Workspace::operator=(const Workspace&) = default;
Workspace& Workspace::operator=(Workspace&&) noexcept = default;
Workspace::~Workspace() = default;
// Compares `history` and `version` as well, so books with the same records but a different past
// are not equal.
bool operator==(const Workspace&, const Workspace&) = default;

// The fallback rate table reads `this->reporting`, since the parameter of that name has been moved
// from by then. Members are initialised in the order the struct declares them, so `reporting` must
// stay declared before `rates`.
Workspace::Workspace(Uuid id, std::string name, CurrencyCode reporting, RecordList<Account> accounts,
                     RecordList<JournalEntry> entries, RecordList<Contact> contacts, RecordList<TaxCode> taxCodes,
                     RecordList<RecurringItem> recurring, std::optional<RateTable> rates,
                     std::optional<LocalDate> closedThrough)
    : id(id),
      name(std::move(name)),
      reporting(std::move(reporting)),
      accounts(std::move(accounts)),
      entries(std::move(entries)),
      contacts(std::move(contacts)),
      taxCodes(std::move(taxCodes)),
      recurring(std::move(recurring)),
      rates(rates ? std::move(*rates) : RateTable(this->reporting, {})),
      closedThrough(closedThrough) {}

void Workspace::restore(const Workspace& other) {
    // Taken before the assignment, which overwrites every part, history included.
    RecordList<ChangeSet> ownHistory = history;
    *this = other;
    history = std::move(ownHistory);
}

namespace {

// Shared by all three ways of writing, which must give the same bytes for the same books.
constexpr JsonWriteOptions fileLayout{.pretty = true};

// The books as saved: the same parts, at the version this program writes.
Workspace asSaved(const Workspace& books) {
    Workspace copy = books; // shares every list: O(number of parts)
    // Books read at a lower version, say 0, are thus written as 1, while the value in memory keeps
    // 0.
    copy.version = Workspace::currentVersion;
    return copy;
}

} // namespace

std::string Workspace::encoded() const { return encodeJson(asSaved(*this), fileLayout); }

void Workspace::encode(JsonSink& sink, std::size_t pieceBytes) const {
    JsonWriter writer(fileLayout, sink, pieceBytes);
    JsonCoding<Workspace>::encode(writer, asSaved(*this));
    writer.finish();
}

// `previous` is only read during the call and may be null, when there is nothing to reuse. If the
// sink throws, no runs are returned, and the caller still has its earlier ones.
std::shared_ptr<const EncodedRuns> Workspace::encode(JsonSink& sink, const EncodedRuns* previous,
                                                     std::size_t pieceBytes) const {
    // The runs are made with the same layout settings as the writer, because kept text is handed
    // on unchanged and has to fit the text around it.
    auto runs = std::make_shared<EncodedRuns>(fileLayout.pretty, fileLayout.escapeSlashes);
    JsonWriter writer(fileLayout, sink, pieceBytes);
    // Set before encoding starts, so that the writer can reuse and record runs from the first list
    // on.
    writer.keepRuns(previous, runs.get());
    JsonCoding<Workspace>::encode(writer, asSaved(*this));
    writer.finish();
    return runs;
}

Workspace Workspace::decode(std::string_view bytes, std::optional<LocalDate> savedOn) {
    DecodeContext context;
    // The date reaches the tax settings' reader as text through the context; without a date the
    // key is simply absent.
    if (savedOn) {
        context.userInfo.emplace(std::string(TaxSettings::savedOnKey), savedOn->toString());
    }
    try {
        Workspace books = decodeJson<Workspace>(bytes, context);
        // Books of a later version are refused even when every part was readable: saving them
        // would stamp them with the current version.
        if (books.version > currentVersion) {
            throw WorkspaceError::newerVersion(books.version);
        }
        return books;
    } catch (const DecodingError&) {
        // A later version may store its parts otherwise: say so rather than name the part.
        if (const auto version = declaredVersion(bytes); version && *version > currentVersion) {
            // Example: a file of version 2 whose accounts have another shape is reported as newer,
            // not as having a bad accounts part.
            throw WorkspaceError::newerVersion(*version);
        }
        // The version explains nothing here, so the original error goes on with its key path
        // intact.
        throw;
    }
}

void JsonCoding<Workspace>::encode(JsonWriter& writer, const Workspace& books) {
    static constexpr auto fields = Workspace::jsonFields();
    writer.beginObject();
    detail::encodeFields(writer, &books, fields.entries.data(), fields.entries.size());
    writer.endObject();
}

Workspace JsonCoding<Workspace>::decode(JsonPullReader& reader, DecodeContext& context) {
    static constexpr auto fields = Workspace::jsonFields();
    // Position of "rates" in the table, searched by key so that it stays right when fields are
    // added or moved. It is worked out at compile time; should the key disappear, the `throw` is
    // reached and the build fails.
    static constexpr std::size_t ratesField = [] {
        for (std::size_t i = 0; i < fields.entries.size(); ++i) {
            if (fields.entries[i].key == "rates") {
                return i;
            }
        }
        throw "the books have rates";
    }();
    Workspace books;
    // One bit for each field, set when the text held it, in words of 64. The 40 fields need (40 +
    // 63) / 64 = 1 word; a 65th would bring a second.
    std::uint64_t present[(fields.entries.size() + 63) / 64] = {};
    detail::decodeFields(reader, &books, fields.entries.data(), fields.entries.size(), context, present);
    // Tests the field's bit: index 9 would be bit 9 of word 0, index 70 bit 6 of word 1. The table
    // is made only after all fields are read, because it needs the reporting currency, and the
    // default one has none.
    if ((present[ratesField / 64] & (std::uint64_t{1} << (ratesField % 64))) == 0) {
        books.rates = RateTable(books.reporting, {});
    }
    return books;
}

} // namespace kelvo
