#include "app/views/shell/model/PaletteCommands.h"

#include <unordered_map>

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

// The English text or its translation contains the search text.
bool hitTranslated(std::string_view english, const std::string& search) {
    if (search.empty()) return true;
    if (lower(english).find(search) != std::string::npos) return true;
    const std::optional<std::string> translated = L10n::translation(english);
    return translated && lower(*translated).find(search) != std::string::npos;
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

std::vector<PaletteCommand> paletteMatches(const QString& query, const PaletteInputs& inputs,
                                           const PaletteBooks& booksIndex, const HelpLibrary& help) {
    const std::string search = paletteSearchText(query);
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

    // Actions, then the question for the agent; six rows at most in all.
    std::vector<PaletteCommand> section;
    for (const ActionRow& row : actions) {
        if (hitTranslated(row.title, search)) section.push_back(actionCommand(row));
    }
    PaletteCommand ask;
    ask.id = "ask-query";
    ask.section = "Actions";
    ask.symbol = QStringLiteral("sparkles");
    // The question as typed, isolated: a Latin question ending in a figure or a mark keeps its
    // order, and the quotation marks their places, in a right-to-left sentence.
    ask.title = tr("Ask agent: “%@”", BidiText::firstStrong(query));
    ask.action.command = Command::askAgent;
    ask.action.question = query;
    section.push_back(std::move(ask));
    if (section.size() > sectionCap) section.resize(sectionCap);
    for (PaletteCommand& row : section) rows.push_back(std::move(row));

    std::size_t count = 0;
    for (const auto& screen : enumCases(Screen{})) {
        if (count == goToCap) break;
        if (!hitTranslated(screenTitle(screen.value), search)) continue;
        rows.push_back(screenCommand(screen.value, "go-", "Go to"));
        ++count;
    }

    const std::optional<std::string_view> helpLanguage =
        inputs.language == AppLanguage::en ? std::nullopt : std::optional(enumName(inputs.language));
    count = 0;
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
            derived.holdings.at(i, books.holdings.size(), holdingText).find(search) == std::string::npos)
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
            derived.accounts.at(i, books.accounts.size(), accountText).find(search) == std::string::npos)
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
            if (derived.contacts.at(i, books.contacts.size(), contactText).find(search) == std::string::npos) continue;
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
        if (derived.documents.at(i, books.documents.size(), documentText).find(search) == std::string::npos) continue;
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
        if (derived.entries.at(i, books.entries.size(), entryText).find(search) == std::string::npos) continue;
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
