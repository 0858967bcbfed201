#include "core/books/Workspace.h"

#include <array>

#include "core/platform/FileIO.h"
#include "core/json/JsonFileSink.h"

namespace kelvo {

namespace {

// Seconds from 1970-01-01 to 2001-01-01, the reference date of the books' timestamps.
constexpr double referenceDateInUnixSeconds = 978307200.0;

struct DefaultAccount {
    std::string_view code;
    std::string_view name;
    AccountType type;
    std::string_view group; // empty: none
    bool isBank;
};

const std::array<DefaultAccount, 24>& defaultChart() {
    static const std::array<DefaultAccount, 24> chart{{
        {"1010", "Bank account", AccountType::asset, "Current assets", true},
        {"1100", "Cash on hand", AccountType::asset, "Current assets", true},
        {"1200", "Accounts Receivable", AccountType::asset, "Current assets", false},
        {"1400", "Prepaid Expenses", AccountType::asset, "Current assets", false},
        {"1500", "Equipment", AccountType::asset, "Fixed assets", false},
        {"1510", "Accumulated Depreciation", AccountType::asset, "Fixed assets", false},
        {"2000", "Accounts Payable", AccountType::liability, "", false},
        {"2100", "Sales Tax Payable", AccountType::liability, "", false},
        {"2200", "Credit Card", AccountType::liability, "", true},
        {"2300", "Accrued Expenses", AccountType::liability, "", false},
        {"3000", "Owner\u2019s Equity", AccountType::equity, "", false},
        {"3100", "Retained Earnings", AccountType::equity, "", false},
        {"4000", "Sales", AccountType::income, "", false},
        {"4100", "Other Income", AccountType::income, "", false},
        {"5000", "Cost of Sales", AccountType::expense, "", false},
        {"6000", "Payroll", AccountType::expense, "", false},
        {"6100", "Software", AccountType::expense, "", false},
        {"6200", "Rent & Office", AccountType::expense, "", false},
        {"6300", "Marketing", AccountType::expense, "", false},
        {"6400", "Travel", AccountType::expense, "", false},
        {"6500", "Professional Fees", AccountType::expense, "", false},
        {"6600", "Depreciation", AccountType::expense, "", false},
        {"6900", "Other Expenses", AccountType::expense, "", false},
        {"7900", "Foreign Exchange Gain/Loss", AccountType::income, "", false},
    }};
    return chart;
}

// The "version" member of the top object, when it is there and a whole number; nothing for a
// text that is not an object or not JSON. Only read after the books failed to read, to tell
// books of a later version from broken ones.
std::optional<std::int64_t> declaredVersion(std::string_view bytes) {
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
                reader.skipValue();
            }
        });
        return version;
    } catch (const Error&) {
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

Workspace Workspace::empty(std::string name, CurrencyCode reporting) {
    RecordList<Account> chart;
    chart.reserve(defaultChart().size());
    for (const DefaultAccount& row : defaultChart()) {
        Account account;
        account.id = Uuid::random();
        account.code = std::string(row.code);
        account.name = std::string(row.name);
        account.type = row.type;
        if (!row.group.empty()) {
            account.group = std::string(row.group);
        }
        account.isBank = row.isBank;
        if (row.isBank) {
            account.currencies = {reporting};
        }
        chart.append(std::move(account));
    }
    return Workspace(Uuid::random(), std::move(name), reporting, std::move(chart), {}, {}, {}, {}, std::nullopt,
                     std::nullopt);
}

Ledger Workspace::ledger() const {
    return Ledger(accounts, entries, reporting, closedThrough, tax.fiscalYearStartMonth);
}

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
    try {
        Workspace books = decodeJson<Workspace>(bytes, context);
        if (books.version > currentVersion) {
            throw WorkspaceError::newerVersion(books.version);
        }
        return books;
    } catch (const DecodingError&) {
        // A later version may store its parts otherwise: say so rather than name the part.
        if (const auto version = declaredVersion(bytes); version && *version > currentVersion) {
            throw WorkspaceError::newerVersion(*version);
        }
        throw;
    }
}

Workspace Workspace::read(const std::filesystem::path& path) {
    std::optional<LocalDate> savedOn;
    try {
        savedOn = savedDay(modificationTime(path));
    } catch (const Error&) {
        // No modification date: an older file's tax paid "this year" is then dated today.
    }
    return decode(readFile(path), savedOn);
}

LocalDate Workspace::savedDay(const FileTime& modified) {
    return LocalDate::fromInstant(static_cast<double>(modified.seconds) - referenceDateInUnixSeconds +
                                      static_cast<double>(modified.nanoseconds) / 1e9,
                                  DateCalendar::current);
}

void Workspace::write(const std::filesystem::path& path) const {
    AtomicFileWriter file(path);
    JsonFileSink sink(file);
    encode(sink);
    (void)sink.finish();
    file.commit();
}

void JsonCoding<Workspace>::encode(JsonWriter& writer, const Workspace& books) {
    static constexpr auto fields = Workspace::jsonFields();
    writer.beginObject();
    detail::encodeFields(writer, &books, fields.entries.data(), fields.entries.size());
    writer.endObject();
}

Workspace JsonCoding<Workspace>::decode(JsonPullReader& reader, DecodeContext& context) {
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
    detail::decodeFields(reader, &books, fields.entries.data(), fields.entries.size(), context, present);
    if ((present[ratesField / 64] & (std::uint64_t{1} << (ratesField % 64))) == 0) {
        books.rates = RateTable(books.reporting, {});
    }
    return books;
}

} // namespace kelvo
