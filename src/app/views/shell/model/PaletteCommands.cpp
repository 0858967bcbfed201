#include "app/views/shell/model/PaletteCommands.h"

#include <algorithm>
#include <unordered_map>

#include <QRegularExpression>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "core/base/UnicodeText.h"
#include "core/documents/DocumentFigures.h"
#include "core/help/HelpLibrary.h"
#include "core/investments/HoldingFacts.h"
#include "core/investments/HoldingPositions.h"
#include "core/ledger/Ledger.h"
#include "core/money/Format.h"

namespace kelvo {

// The lower-cased texts each section searches, one string per record with its texts joined by
// NUL (which no typed query holds, so a match never spans two texts), and the look-ups the
// rows need.
// Each record's texts are made the first time a walk reaches it, so a query that stops at its
// section's cap early costs only the records it passed.
struct PaletteBooks::Derived {
    /// The lower-cased texts of one list, made record by record as walks reach them.
    struct Texts {
        std::vector<std::string> texts;
        std::vector<bool> made;
        template <typename Make>
        const std::string& at(std::size_t i, std::size_t count, Make&& make) {
            if (made.size() != count) {
                texts.assign(count, std::string());
                made.assign(count, false);
            }
            if (!made[i]) {
                texts[i] = make(i);
                made[i] = true;
            }
            return texts[i];
        }
    };
    Texts holdings;
    Texts accounts;
    Texts contacts;
    Texts documents;
    Texts entries;
    std::optional<std::unordered_map<Uuid, Decimal>> balances;
    std::optional<std::unordered_map<Uuid, const Contact*>> contactByID;
};

PaletteBooks::PaletteBooks(SharedBooks books, LocalDate today) : books_(std::move(books)), today_(today) {}
PaletteBooks::~PaletteBooks() = default;

bool PaletteBooks::isFor(const Workspace& books, LocalDate today) const {
    return today == today_ && books.accounts.sharesStorageWith(books_->accounts) &&
           books.entries.sharesStorageWith(books_->entries) && books.contacts.sharesStorageWith(books_->contacts) &&
           books.documents.sharesStorageWith(books_->documents) && books.holdings.sharesStorageWith(books_->holdings) &&
           books.trades.sharesStorageWith(books_->trades) && books.taxCodes.sharesStorageWith(books_->taxCodes) &&
           books.reporting == books_->reporting;
}

PaletteBooks::Derived& PaletteBooks::derived() const {
    if (!derived_) derived_ = std::make_unique<Derived>();
    return *derived_;
}

namespace {

using Command = PaletteAction::Command;

std::string lower(std::string_view text) { return UnicodeText::lowercased(text); }

// The texts of one record, lower-cased and joined by NUL.
template <typename... Texts>
std::string haystack(const Texts&... texts) {
    std::string joined;
    ((joined += lower(texts), joined += '\0'), ...);
    return joined;
}

std::string_view optionalText(const std::optional<std::string>& text) { return text ? std::string_view(*text) : ""; }

// A text cut into the words a search compares: at its blanks, each without the dots or
// ellipsis that end it (a title's "…" is typed as "..." or left out).
std::vector<std::string> wordsOf(std::string_view lowered) {
    std::vector<std::string> words;
    const QString text = QString::fromUtf8(lowered.data(), static_cast<qsizetype>(lowered.size()));
    for (QString word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        while (!word.isEmpty() && (word.back() == u'.' || word.back() == QChar(0x2026))) word.chop(1);
        if (!word.isEmpty()) words.push_back(word.toStdString());
    }
    return words;
}

// What the user typed, as the palette searches it: the search text (blanks and tabs taken off
// both ends, lower case) and its words. A record, a command or a page is found when every word
// stands in its texts, in any order: "import statement" finds "Import bank statement…", as
// "statement" alone and the whole text do.
struct Search {
    std::string text;
    std::vector<std::string> words;

    explicit Search(const QString& query) : text(paletteSearchText(query)), words(wordsOf(text)) {}
    [[nodiscard]] bool empty() const { return text.empty(); }
    /// Every word is in `texts` (lower-cased); a search of dots alone looks for its dots.
    [[nodiscard]] bool finds(std::string_view texts) const {
        if (words.empty()) return texts.find(text) != std::string_view::npos;
        return std::all_of(words.begin(), words.end(),
                           [texts](const std::string& word) { return texts.find(word) != std::string_view::npos; });
    }
    /// The words are `title`'s own, in its order: the title typed whole.
    [[nodiscard]] bool names(std::string_view title) const { return !words.empty() && wordsOf(lower(title)) == words; }
};

// The English text or its translation holds the search.
bool hitTranslated(std::string_view english, const Search& search) {
    if (search.empty()) return true;
    if (search.finds(lower(english))) return true;
    const std::optional<std::string> translated = L10n::translation(english);
    return translated && search.finds(lower(*translated));
}

// The English text or its translation is what was typed.
bool namedTranslated(std::string_view english, const Search& search) {
    if (search.names(english)) return true;
    const std::optional<std::string> translated = L10n::translation(english);
    return translated && search.names(*translated);
}

// Moves the rows `named` holds to the front, keeping the order on either side.
void namedFirst(std::vector<PaletteCommand>& rows, const std::vector<bool>& named) {
    std::vector<PaletteCommand> front;
    std::vector<PaletteCommand> back;
    for (std::size_t i = 0; i < rows.size(); ++i) (named[i] ? front : back).push_back(std::move(rows[i]));
    rows = std::move(front);
    for (PaletteCommand& row : back) rows.push_back(std::move(row));
}

struct ActionRow {
    std::string_view id;
    std::string_view symbol;
    std::string_view title;
    std::string_view shortcut;
};

// The action table, in order; the sidebar row's title follows the sidebar.
std::vector<ActionRow> actionRows(bool sidebarCollapsed) {
    return {
        {"ask", "sparkles", "Ask AI", "Ctrl+J"},
        {"new-transaction", "plus", "New transaction", "Ctrl+Shift+N"},
        {"new-invoice", "doc.text", "New invoice", ""},
        {"new-bill", "doc.plaintext", "New bill", ""},
        {"new-recurring", "repeat", "New recurring item", ""},
        {"new-account", "list.bullet.indent", "New account", ""},
        {"new-contact", "person.crop.circle.badge.plus", "New contact", ""},
        {"due-drafts", "clock.badge.checkmark", "Create due drafts", ""},
        {"profile", "building.2", "Business profile", ""},
        {"import-statement", "square.and.arrow.down", "Import bank statement…", ""},
        {"new-holding", "chart.line.uptrend.xyaxis", "New holding", ""},
        {"record-trade", "arrow.left.arrow.right", "Record trade", ""},
        {"update-prices", "tag", "Update prices", ""},
        {"import-trades", "square.and.arrow.down", "Import trades from a broker…", ""},
        {"backup", "externaldrive", "Back up now", ""},
        {"help", "questionmark.circle", "Help", "F1"},
        {"export", "square.and.arrow.up", "Export a copy…", "Ctrl+Shift+E"},
        {"sidebar", "sidebar.left", sidebarCollapsed ? "Show sidebar" : "Hide sidebar", "Ctrl+Alt+S"},
    };
}

PaletteAction actionFor(std::string_view id) {
    PaletteAction action;
    if (id == "ask") {
        action.command = Command::openChat;
    } else if (id == "new-transaction") {
        action.sheet = sheets::Entry{};
    } else if (id == "new-invoice") {
        action.screen = Screen::invoices;
        action.sheet = sheets::Document{DocumentKind::invoice, std::nullopt};
    } else if (id == "new-bill") {
        action.screen = Screen::bills;
        action.sheet = sheets::Document{DocumentKind::bill, std::nullopt};
    } else if (id == "new-recurring") {
        action.sheet = sheets::Recurring{};
    } else if (id == "new-account") {
        action.sheet = sheets::EditAccount{};
    } else if (id == "new-contact") {
        action.sheet = sheets::EditContact{};
    } else if (id == "due-drafts") {
        action.command = Command::createDueDrafts;
    } else if (id == "profile") {
        action.command = Command::businessProfile;
    } else if (id == "import-statement") {
        action.command = Command::importStatement;
    } else if (id == "new-holding") {
        action.screen = Screen::investments;
        action.sheet = sheets::EditHolding{};
    } else if (id == "record-trade") {
        action.screen = Screen::investments;
        action.sheet = sheets::NewTrade{std::nullopt, TradeKind::buy};
    } else if (id == "update-prices") {
        action.screen = Screen::investments;
        action.sheet = sheets::Prices{};
    } else if (id == "import-trades") {
        action.screen = Screen::investments;
        action.command = Command::importTrades;
    } else if (id == "backup") {
        action.command = Command::backUp;
    } else if (id == "help") {
        action.command = Command::openHelp;
    } else if (id == "export") {
        action.command = Command::exportCopy;
    } else if (id == "sidebar") {
        action.command = Command::toggleSidebar;
    }
    return action;
}

PaletteCommand actionCommand(const ActionRow& row) {
    return PaletteCommand{std::string(row.id),           "Actions", QString::fromUtf8(row.symbol), tr(row.title), {},
                          QString::fromUtf8(row.shortcut), actionFor(row.id)};
}

PaletteCommand screenCommand(Screen screen, std::string_view prefix, std::string_view section) {
    PaletteCommand command;
    command.id = std::string(prefix) + std::string(enumName(screen));
    command.section = section;
    command.symbol = QString::fromUtf8(screenSymbol(screen));
    command.title = tr(screenTitle(screen));
    command.action.screen = screen;
    return command;
}

std::string_view holdingSymbol(InvestmentType type) {
    switch (type) {
    case InvestmentType::stocks: return "chart.line.uptrend.xyaxis";
    case InvestmentType::funds: return "square.stack.3d.up";
    case InvestmentType::bonds: return "doc.text";
    case InvestmentType::deposits: return "building.columns";
    case InvestmentType::metals: return "diamond";
    case InvestmentType::crypto: return "bitcoinsign.circle";
    case InvestmentType::realEstate: return "house";
    case InvestmentType::other: return "shippingbox";
    }
    return "shippingbox";
}

// The quantity as the investments show it: money for bonds and deposits, else the number
// (whole, or with two to eight decimals) and the unit word.
std::string quantityText(const Holding& holding, const Decimal& quantity) {
    if (holding.type == InvestmentType::bonds || holding.type == InvestmentType::deposits) {
        return Format::money(quantity, holding.currency);
    }
    const Decimal rounded = quantity.rounded(8, RoundingMode::plain);
    const std::string digits = rounded.toString();
    int decimals = 0;
    if (const auto point = digits.find('.'); point != std::string::npos) {
        const auto last = digits.find_last_not_of('0');
        decimals = last > point ? static_cast<int>(last - point) : 0;
    }
    if (decimals > 0 && decimals < 2) decimals = 2;
    const std::string unit = unitLabel(holding);
    return Format::plain(rounded, decimals) + (unit.empty() ? "" : " " + unit);
}

QString contactKind(Contact::Kind kind) {
    switch (kind) {
    case Contact::Kind::customer: return tr("Customer");
    case Contact::Kind::vendor: return tr("Vendor");
    case Contact::Kind::both: return tr("Both");
    }
    return tr("Customer");
}

QString joinedDetail(const std::vector<std::string>& parts) {
    QStringList shown;
    for (const std::string& part : parts) shown << QString::fromStdString(part);
    return BidiText::joined(shown);
}

constexpr std::size_t sectionCap = 6;
constexpr std::size_t goToCap = 4;
constexpr std::size_t recentCap = 4;
constexpr std::size_t helpCap = 3;
constexpr std::size_t holdingCap = 3;

} // namespace

std::string paletteSearchText(const QString& query) {
    const std::string text = query.toStdString();
    return lower(UnicodeText::trimmingBlanks(text));
}

std::vector<PaletteCommand> paletteActions(const PaletteInputs& inputs) {
    std::vector<PaletteCommand> rows;
    for (const ActionRow& row : actionRows(inputs.sidebarCollapsed)) rows.push_back(actionCommand(row));
    return rows;
}

std::vector<PaletteCommand> paletteMatches(const QString& query, const PaletteInputs& inputs,
                                           const PaletteBooks& booksIndex, const HelpLibrary& help) {
    const Search search(query);
    std::vector<PaletteCommand> rows;
    const std::vector<ActionRow> actions = actionRows(inputs.sidebarCollapsed);

    if (search.empty()) {
        // Recent screens, newest first: never the screen shown, never twice, four at most.
        std::vector<Screen> seen{inputs.screen};
        for (auto it = inputs.backStack.rbegin(); it != inputs.backStack.rend() && seen.size() <= recentCap; ++it) {
            if (std::find(seen.begin(), seen.end(), *it) != seen.end()) continue;
            seen.push_back(*it);
            rows.push_back(screenCommand(*it, "recent-", "Recent"));
        }
        for (std::size_t i = 0; i < sectionCap; ++i) rows.push_back(actionCommand(actions[i]));
        for (const auto& screen : enumCases(Screen{})) rows.push_back(screenCommand(screen.value, "go-", "Go to"));
        return rows;
    }

    // The actions and the pages the search finds, each in its table's order but for one whose
    // title was typed whole, which comes first; the pages go first when one of them was typed
    // whole and no action was. Six actions and four pages at most.
    std::vector<PaletteCommand> found;
    std::vector<bool> named;
    for (const ActionRow& row : actions) {
        if (!hitTranslated(row.title, search)) continue;
        found.push_back(actionCommand(row));
        named.push_back(namedTranslated(row.title, search));
    }
    const bool actionNamed = std::find(named.begin(), named.end(), true) != named.end();
    namedFirst(found, named);
    if (found.size() > sectionCap) found.resize(sectionCap);
    std::vector<PaletteCommand> pages;
    named.clear();
    for (const auto& screen : enumCases(Screen{})) {
        if (!hitTranslated(screenTitle(screen.value), search)) continue;
        pages.push_back(screenCommand(screen.value, "go-", "Go to"));
        named.push_back(namedTranslated(screenTitle(screen.value), search));
    }
    const bool pageNamed = std::find(named.begin(), named.end(), true) != named.end();
    namedFirst(pages, named);
    if (pages.size() > goToCap) pages.resize(goToCap);
    if (pageNamed && !actionNamed) std::swap(found, pages);
    for (PaletteCommand& row : found) rows.push_back(std::move(row));
    for (PaletteCommand& row : pages) rows.push_back(std::move(row));

    // The question for the agent, after every command and page the words found, so that Return
    // on a typed name opens what it names; first when they found none.
    PaletteCommand ask;
    ask.id = "ask-query";
    ask.section = "Ask AI";
    ask.symbol = QStringLiteral("sparkles");
    // The question as typed, isolated: a Latin question ending in a figure or a mark keeps its
    // order, and the quotation marks their places, in a right-to-left sentence.
    ask.title = tr("Ask agent: “%@”", BidiText::firstStrong(query));
    ask.action.command = Command::askAgent;
    ask.action.question = query;
    rows.push_back(std::move(ask));

    const std::optional<std::string_view> helpLanguage =
        inputs.language == AppLanguage::en ? std::nullopt : std::optional(enumName(inputs.language));
    std::size_t count = 0;
    for (const HelpTopic& topic : help.search(query.toStdString(), helpLanguage)) {
        if (count++ == helpCap) break;
        PaletteCommand row;
        row.id = "help-" + topic.id;
        row.section = "Help";
        row.symbol = QStringLiteral("questionmark.circle");
        row.title = QString::fromStdString(topic.title);
        row.detail = QString::fromStdString(topic.summary);
        row.action.command = Command::openHelp;
        row.action.helpTopic = topic.id;
        rows.push_back(std::move(row));
    }

    const Workspace& books = booksIndex.books();
    PaletteBooks::Derived& derived = booksIndex.derived();

    // Investments: the first three matching holdings that are not archived, two rows each.
    const auto holdingText = [&books](std::size_t i) {
        const Holding& holding = books.holdings[i];
        return haystack(holding.name, optionalText(holding.symbol), holding.heldAt);
    };
    count = 0;
    for (std::size_t i = 0; i < books.holdings.size() && count < holdingCap; ++i) {
        const Holding& holding = books.holdings[i];
        if (holding.isArchived ||
            !search.finds(derived.holdings.at(i, books.holdings.size(), holdingText)))
            continue;
        ++count;
        const HoldingPosition position = kelvo::position(books, holding, inputs.today);
        PaletteCommand row;
        row.id = "hold-" + holding.id.toString();
        row.section = "Investments";
        row.symbol = QString::fromUtf8(holdingSymbol(holding.type));
        row.title = QString::fromStdString(displayName(holding));
        row.detail = joinedDetail({quantityText(holding, position.quantity),
                                   Format::money(position.value, books.reporting), holding.heldAt});
        row.action.focusRecordID = holding.id;
        row.action.screen = Screen::investments;
        rows.push_back(row);
        PaletteCommand trade;
        trade.id = "hold-trade-" + holding.id.toString();
        trade.section = "Investments";
        trade.symbol = QStringLiteral("arrow.left.arrow.right");
        trade.title = tr("Record a %@ trade", holding.name);
        trade.detail = tr("Buy, sell, income or fee");
        trade.action.focusRecordID = holding.id;
        trade.action.screen = Screen::investments;
        trade.action.sheet = sheets::NewTrade{holding.id, TradeKind::buy};
        rows.push_back(std::move(trade));
    }

    // Accounts, then contacts, six rows together.
    const auto accountText = [&books](std::size_t i) {
        return haystack(books.accounts[i].code, books.accounts[i].name);
    };
    count = 0;
    for (std::size_t i = 0; i < books.accounts.size() && count < sectionCap; ++i) {
        const Account& account = books.accounts[i];
        if (account.isArchived ||
            !search.finds(derived.accounts.at(i, books.accounts.size(), accountText)))
            continue;
        ++count;
        if (!derived.balances) derived.balances = ledgerOf(books).balances(inputs.today);
        const auto balance = derived.balances->find(account.id);
        PaletteCommand row;
        row.id = "acc-" + account.id.toString();
        row.section = "Accounts & contacts";
        row.symbol = QStringLiteral("list.bullet.indent");
        row.title = QString::fromStdString(account.displayName());
        row.detail = QString::fromStdString(
            Format::money(balance != derived.balances->end() ? balance->second : Decimal(), books.reporting));
        row.action.ledgerAccountID = account.id;
        row.action.screen = Screen::generalLedger;
        rows.push_back(std::move(row));
    }
    if (count < sectionCap) {
        const auto contactText = [&books](std::size_t i) {
            return haystack(books.contacts[i].name, optionalText(books.contacts[i].email));
        };
        for (std::size_t i = 0; i < books.contacts.size() && count < sectionCap; ++i) {
            if (!search.finds(derived.contacts.at(i, books.contacts.size(), contactText))) continue;
            ++count;
            const Contact& contact = books.contacts[i];
            PaletteCommand row;
            row.id = "con-" + contact.id.toString();
            row.section = "Accounts & contacts";
            row.symbol = QStringLiteral("person.crop.circle");
            row.title = QString::fromStdString(contact.name);
            row.detail = contactKind(contact.kind);
            row.action.screen = Screen::contacts;
            rows.push_back(std::move(row));
        }
    }

    // Invoices and bills, found by number or by their contact's name.
    if (!derived.contactByID) {
        derived.contactByID.emplace();
        for (const Contact& contact : books.contacts) derived.contactByID->try_emplace(contact.id, &contact);
    }
    const auto contactName = [&derived](const std::optional<Uuid>& id) -> std::string_view {
        if (!id) return {};
        const auto found = derived.contactByID->find(*id);
        return found == derived.contactByID->end() ? std::string_view() : std::string_view(found->second->name);
    };
    const auto documentText = [&books, &contactName](std::size_t i) {
        return haystack(books.documents[i].number, contactName(books.documents[i].contactID));
    };
    count = 0;
    for (std::size_t i = 0; i < books.documents.size() && count < sectionCap; ++i) {
        if (!search.finds(derived.documents.at(i, books.documents.size(), documentText))) continue;
        ++count;
        const BusinessDocument& document = books.documents[i];
        const bool bill = document.kind == DocumentKind::bill;
        PaletteCommand row;
        row.id = "doc-" + document.id.toString();
        row.section = "Invoices & bills";
        row.symbol = bill ? QStringLiteral("doc.plaintext") : QStringLiteral("doc.text");
        row.title = QString::fromStdString(shownNumber(document)) + BidiText::separator() +
                    QString::fromUtf8(contactName(document.contactID));
        row.detail = QString::fromStdString(
            Format::money(document.subtotal() + document.tax(books.taxCodes.toVector()), document.currency));
        row.action.focusDocumentID = document.id;
        row.action.screen = bill ? Screen::bills : Screen::invoices;
        rows.push_back(std::move(row));
    }

    // Journal entries, the last stored first, whatever their status.
    const auto entryText = [&books](std::size_t i) { return haystack(books.entries[i].number, books.entries[i].memo); };
    count = 0;
    for (std::size_t i = books.entries.size(); i-- > 0 && count < sectionCap;) {
        if (!search.finds(derived.entries.at(i, books.entries.size(), entryText))) continue;
        ++count;
        const JournalEntry& entry = books.entries[i];
        PaletteCommand row;
        row.id = "je-" + entry.id.toString();
        row.section = "Entries";
        row.symbol = QStringLiteral("book");
        row.title = QString::fromStdString(entry.number) + BidiText::separator() + QString::fromStdString(entry.memo);
        row.detail = QString::fromStdString(Format::date(entry.date, "MMMd"));
        row.action.selectedEntryID = entry.id;
        row.action.screen = Screen::transactions;
        rows.push_back(std::move(row));
    }
    return rows;
}

int paletteIndexDown(int index, int count) noexcept { return std::min(index + 1, std::max(count - 1, 0)); }

int paletteIndexUp(int index) noexcept { return std::max(index - 1, 0); }

PaletteReturn paletteReturn(int index, int count, const QString& query) {
    if (index >= 0 && index < count) return PaletteReturn::runRow;
    return paletteSearchText(query).empty() ? PaletteReturn::nothing : PaletteReturn::ask;
}

bool paletteTabAsks(const QString& query) { return !paletteSearchText(query).empty(); }

} // namespace kelvo
