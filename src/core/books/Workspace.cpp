#include "core/books/Workspace.h"


#include "core/json/JsonReader.h"

namespace kelvo {

namespace {

// The "version" member of a document, when it is there and an integer; anything else is left
// to the full decoding, which reports it with its path.
std::optional<std::int64_t> declaredVersion(JsonNode root) {
    if (!root.isObject()) {
        return std::nullopt;
    }
    const auto node = root.find("version");
    if (!node || !node->isNumber()) {
        return std::nullopt;
    }
    try {
        DecodeContext context;
        return JsonCoding<std::int64_t>::decode(*node, context);
    } catch (const DecodingError&) {
        return std::nullopt;
    }
}

} // namespace

Workspace::Workspace(Uuid id, std::string name, CurrencyCode reporting, RecordList<Account> accounts,
                     RecordList<JournalEntry> entries, RecordList<Contact> contacts, RecordList<TaxCode> taxCodes,
                     RecordList<RecurringItem> recurring, std::optional<RateTable> rates, std::optional<LocalDate> closedThrough)
    : id(id), name(std::move(name)), reporting(std::move(reporting)), accounts(std::move(accounts)),
      entries(std::move(entries)), contacts(std::move(contacts)), taxCodes(std::move(taxCodes)),
      recurring(std::move(recurring)), rates(rates ? std::move(*rates) : RateTable(this->reporting, {})), closedThrough(closedThrough) {}

void Workspace::restore(const Workspace& other) {
    RecordList<ChangeSet> ownHistory = history;
    *this = other;
    history = std::move(ownHistory);
}

namespace {

constexpr JsonWriteOptions fileLayout{.pretty = true};

// The books as saved: the same parts, at the version this program writes.
Workspace asSaved(const Workspace& books) {
    Workspace copy = books; // shares every list: O(number of parts)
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

Workspace Workspace::decode(std::string_view bytes, std::optional<LocalDate> savedOn) {
    DecodeContext context;
    if (savedOn) {
        context.userInfo.emplace(std::string(TaxSettings::savedOnKey), savedOn->toString());
    }
    // Files this program wrote take the fast road; anything it is unsure of is read again
    // through the document, which gives the exact value or error.
    if (auto books = tryDecodeJsonFast<Workspace>(bytes, context)) {
        if (books->version > currentVersion) {
            throw WorkspaceError::newerVersion(books->version);
        }
        return std::move(*books);
    }
    const JsonDocument document = JsonReader::parse(bytes);
    if (const auto version = declaredVersion(document.root()); version && *version > currentVersion) {
        throw WorkspaceError::newerVersion(*version);
    }
    return decodeJson<Workspace>(document.root(), context);
}

void JsonCoding<Workspace>::encode(JsonWriter& writer, const Workspace& books) {
    static constexpr auto fields = Workspace::jsonFields();
    writer.beginObject();
    detail::encodeFields(writer, &books, fields.entries.data(), fields.entries.size());
    writer.endObject();
}

Workspace JsonCoding<Workspace>::decode(JsonNode node, DecodeContext& context) {
    static constexpr auto fields = Workspace::jsonFields();
    Workspace books;
    detail::decodeFields(node, &books, fields.entries.data(), fields.entries.size(), context);
    if (const auto rates = node.find("rates"); !rates || rates->isNull()) {
        books.rates = RateTable(books.reporting, {});
    }
    return books;
}

Workspace JsonFastCoding<Workspace>::decode(JsonPullReader& reader, DecodeContext& context) {
    static constexpr auto fields = Workspace::jsonFields();
    static constexpr std::size_t ratesField = [] {
        for (std::size_t i = 0; i < fields.entries.size(); ++i) {
            if (fields.entries[i].key == "rates") {
                return i;
            }
        }
        throw "the books have rates";
    }();
    Workspace books;
    std::uint64_t present[(fields.entries.size() + 63) / 64] = {};
    detail::decodeFieldsFast(reader, &books, fields.entries.data(), fields.entries.size(), context, present);
    if ((present[ratesField / 64] & (std::uint64_t{1} << (ratesField % 64))) == 0) {
        books.rates = RateTable(books.reporting, {});
    }
    return books;
}

} // namespace kelvo
