/*
 * Holds the logic of the review step: from candidates and the user's choices per row it works out
 * counts, filters, row texts, rule lines and finally what to post. choices() makes the starting
 * state, and later calls take that map along with the same candidates. Two keys are in play: the
 * choices are found by the line's row number, while shown(), ruleLines() and toggleRule() speak of
 * positions in the candidate list. ruleLines() decides which new rule is saved for each text, and
 * both toggleRule() and picked() build on it, so what is ticked on screen is also what gets
 * posted. toggleRule() is the one function that changes the choices passed to it.
 */
#include "app/views/banking/model/ImportReview.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/banking/model/BankingText.h"
#include "app/views/kit/model/BidiText.h"
#include "core/base/UnicodeText.h"
#include "core/records/Contact.h"

namespace kelvo::ImportReview {

namespace {

// Only the space and the tab count. Other white space, such as a line break or a no-break space,
// stays part of the rule text.
bool isBlankOrTab(char32_t c) { return c == U' ' || c == U'\t'; }

// The rule text without spaces and tabs at either end.
std::string trimmedRule(const std::string& text) {
    const QString value = QString::fromStdString(text);
    // The two ends move towards each other and stop when they meet, so a text of nothing but
    // blanks gives an empty string. Callers take that as no rule.
    qsizetype from = 0;
    qsizetype to = value.size();
    while (from < to && isBlankOrTab(value[from].unicode())) ++from;
    while (to > from && isBlankOrTab(value[to - 1].unicode())) --to;
    return value.mid(from, to - from).toStdString();
}

// Counts characters as a reader sees them: a letter with a combining accent is one, and so is a
// letter stored as a surrogate pair. An empty text gives 0.
qsizetype graphemes(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1) ++count;
    return count;
}

} // namespace

Choices choices(std::span<const ImportCandidate> candidates) {
    Choices result;
    for (const ImportCandidate& candidate : candidates) {
        RowChoice choice;
        // Repeats and lines in a closed period start unticked. They keep their suggestion, so
        // ticking one does not lose its category.
        choice.include = !candidate.duplicateOf && !candidate.inClosedPeriod;
        choice.accountID = candidate.suggestion.accountID;
        choice.contactID = candidate.suggestion.contactID;
        // The suggestion is kept a second time, because accountID changes with the user's pick and
        // changedByUser() compares the two.
        choice.suggested = candidate.suggestion.accountID;
        choice.ruleText = ruleText(candidate.line.text);
        // The row number is the key, so candidates need distinct rows: a second one with the same
        // row would replace the first choice.
        result[candidate.line.row] = std::move(choice);
    }
    return result;
}

// Suggests the text of a rule: the first word of the description that is long enough and not a
// stop word. "POS 4821 Bakery 12" splits into "POS" and "Bakery" and gives "Bakery". If no word
// qualifies, as in "12/34", the whole description is returned unchanged.
std::string ruleText(std::string_view description) {
    const QString text = QString::fromUtf8(description.data(), static_cast<qsizetype>(description.size()));
    QStringList words;
    QString word;
    // Ends the current word. Two separators in a row call it with nothing collected, and the test
    // keeps empty words out of the list.
    const auto flush = [&] {
        if (!word.isEmpty()) words.push_back(word);
        word.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Letters beyond the basic plane take two QChars, which have to be joined before asking
        // whether they are a letter. The bounds test keeps a high half at the very end from
        // reading past the text.
        const char32_t c = text[i].isHighSurrogate() && i + 1 < text.size()
                               ? QChar::surrogateToUcs4(text[i], text[i + 1])
                               : text[i].unicode();
        const qsizetype width = c > 0xFFFF ? 2 : 1;
        // Dots and ampersands hold a word together, so "A.B." and "B&B" stay whole. Digits,
        // blanks, hyphens and apostrophes split it: "Joe's" becomes "Joe" and "s".
        if (QChar::isLetter(c) || c == U'.' || c == U'&') {
            word += text.mid(i, width);
        } else {
            flush();
        }
        // Steps over the second half of a pair, which would otherwise be looked at again as a
        // character of its own.
        i += width - 1;
    }
    flush();
    static const QStringList stop = {QStringLiteral("POS"), QStringLiteral("ACH"), QStringLiteral("TRF"),
                                     QStringLiteral("THE")};
    for (const QString& candidate : words) {
        // Length is counted in visible characters, so a two-letter word with an accent stored
        // apart does not pass as three. The stop words are compared in capitals, which catches
        // "the" as well as "THE".
        if (graphemes(candidate) >= 3 && !stop.contains(candidate.toUpper())) return candidate.toStdString();
    }
    return std::string(description);
}

// An unknown or empty key falls back to all, so a stale key shows every line and not an empty
// list. Each key that filterKey() writes reads back as the same filter.
Filter filterFrom(std::string_view key) {
    if (key == "ready") return Filter::ready;
    if (key == "missing") return Filter::missing;
    if (key == "dups") return Filter::dups;
    if (key == "closed") return Filter::closed;
    return Filter::all;
}

std::string_view filterKey(Filter filter) {
    switch (filter) {
    case Filter::ready: return "ready";
    case Filter::missing: return "missing";
    case Filter::dups: return "dups";
    case Filter::closed: return "closed";
    case Filter::all: break;
    }
    return "all";
}

namespace {

// A candidate without a choice in the map is neither ready nor in need of a category. An included
// line is exactly one of the two, depending on whether it has an account.
bool isReady(const ImportCandidate& candidate, const Choices& rows) {
    const auto found = rows.find(candidate.line.row);
    return found != rows.end() && found->second.include && found->second.accountID;
}

bool needsCategory(const ImportCandidate& candidate, const Choices& rows) {
    const auto found = rows.find(candidate.line.row);
    return found != rows.end() && found->second.include && !found->second.accountID;
}

bool passes(const ImportCandidate& candidate, const Choices& rows, Filter filter) {
    switch (filter) {
    case Filter::ready: return isReady(candidate, rows);
    case Filter::missing: return needsCategory(candidate, rows);
    // Repeats and closed lines are judged by the candidate alone, so they stay under their filter
    // when the user ticks them.
    case Filter::dups: return candidate.duplicateOf.has_value();
    case Filter::closed: return candidate.inClosedPeriod;
    case Filter::all: break;
    }
    return true;
}

} // namespace

// The groups overlap and need not add up to all: a repeat that the user ticks and gives a category
// counts under both ready and dups.
Counts counts(std::span<const ImportCandidate> candidates, const Choices& rows) {
    Counts result;
    result.all = candidates.size();
    for (const ImportCandidate& candidate : candidates) {
        if (isReady(candidate, rows)) {
            ++result.ready;
            // Money is summed over the ready lines alone, so the totals match what would be
            // imported now and change with each tick. Money out stays negative, and a zero amount
            // adds to neither.
            if (candidate.line.amount > Decimal()) result.moneyIn += candidate.line.amount;
            if (candidate.line.amount.isNegative()) result.moneyOut += candidate.line.amount;
        }
        if (needsCategory(candidate, rows)) ++result.missing;
        if (candidate.duplicateOf) ++result.dups;
        if (candidate.inClosedPeriod) ++result.closed;
    }
    return result;
}

std::vector<std::size_t> shown(std::span<const ImportCandidate> candidates, const Choices& rows, Filter filter) {
    std::vector<std::size_t> result;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // Positions are returned and not copies, in the order of the candidates. They hold only
        // for the same candidate list.
        if (passes(candidates[i], rows, filter)) result.push_back(i);
    }
    return result;
}

std::vector<Chip> chips(const Counts& counts) {
    std::vector<Chip> result;
    // The first two chips stay even at 0. The others appear only when they have lines, so a filter
    // in use can lose its chip once its last line is settled.
    result.push_back({Filter::all, tr("All %ld", static_cast<long>(counts.all)), QStringLiteral("list.bullet"),
                      ColorRole::textSecondary, ColorRole::bgActive});
    result.push_back({Filter::ready, tr("%ld ready", static_cast<long>(counts.ready)), QStringLiteral("checkmark.circle"),
                      ColorRole::positive, ColorRole::positiveSubtle});
    if (counts.missing > 0) {
        result.push_back({Filter::missing, tr("%ld need a category", static_cast<long>(counts.missing)),
                          QStringLiteral("exclamationmark.circle"), ColorRole::warning, ColorRole::warningSubtle});
    }
    if (counts.dups > 0) {
        result.push_back({Filter::dups, tr("%ld already in your books", static_cast<long>(counts.dups)),
                          QStringLiteral("doc.on.doc"), ColorRole::textSecondary, ColorRole::bgActive});
    }
    if (counts.closed > 0) {
        result.push_back({Filter::closed, tr("%ld in a closed period", static_cast<long>(counts.closed)),
                          QStringLiteral("lock"), ColorRole::textSecondary, ColorRole::bgActive});
    }
    return result;
}

Footer footer(const Counts& counts, const CurrencyCode& currency) {
    Footer result;
    result.importing = tr("Importing %ld of %ld", static_cast<long>(counts.ready), static_cast<long>(counts.all));
    result.status = result.importing;
    // With nothing ready the totals stay empty and the status is just "Importing 0 of 10".
    if (counts.ready > 0) {
        QStringList parts;
        if (!counts.moneyIn.isZero()) parts.push_back(tr("In %@", BankingText::money(counts.moneyIn, currency, true)));
        if (!counts.moneyOut.isZero()) parts.push_back(tr("Out %@", BankingText::money(counts.moneyOut, currency, true)));
        // The totals are joined before the count is put in front of the same list. The other way
        // round, "Importing 8 of 10" would show up in the totals too.
        result.totals = BidiText::joined(parts);
        parts.prepend(result.importing);
        result.status = BidiText::joined(parts);
    }
    result.button = counts.ready == 1
                        ? tr("Import 1 transaction")
                        : trn("Import %ld transactions", "Import 1 transaction", static_cast<long>(counts.ready));
    result.canImport = counts.ready > 0;
    return result;
}

RowChoice missingChoice() {
    RowChoice choice;
    // Set here explicitly, so the result does not hang on what a new RowChoice starts with. A row
    // shown with it is not imported.
    choice.include = false;
    return choice;
}

std::optional<QString> reason(const std::optional<ImportSuggestion::Reason>& reason) {
    if (!reason) return std::nullopt;
    switch (reason->kind) {
    case ImportSuggestion::Reason::Kind::rule: return tr("From your rule");
    case ImportSuggestion::Reason::Kind::history:
        return reason->count == 1 ? tr("Like 1 past entry")
                                  : trn("Like %ld past entries", "Like 1 past entry", reason->count);
    case ImportSuggestion::Reason::Kind::contact: return tr("Used with this contact before");
    }
    return std::nullopt;
}

// A category the user removed does not count as changed, since there is no account to compare.
// Where nothing was suggested, any pick counts. The contact plays no part.
bool changedByUser(const RowChoice& choice) { return choice.accountID && choice.accountID != choice.suggested; }

// Works in two passes: it gathers the ids that the candidates repeat, then walks the entries once
// to fill in their numbers. With no repeats it returns before touching the entries.
RepeatedNumbers repeatedNumbers(const Workspace& books, std::span<const ImportCandidate> candidates) {
    RepeatedNumbers numbers;
    for (const ImportCandidate& candidate : candidates) {
        if (candidate.duplicateOf) numbers.try_emplace(*candidate.duplicateOf);
    }
    if (numbers.empty()) return numbers;
    // A second map, so that ids with no entry in the books drop out. rowTexts() can then take a
    // hit as proof that the entry is there.
    RepeatedNumbers found;
    for (const JournalEntry& entry : books.entries) {
        if (numbers.contains(entry.id)) {
            found.try_emplace(entry.id, RepeatedEntry{entry.number, entry.status == EntryStatus::draft});
        }
    }
    return found;
}

// The rule argument is this row's line from ruleLines(), or null. With null the row's own tick is
// shown, and it can be ticked.
RowTexts rowTexts(const ImportCandidate& candidate, const RowChoice& choice, const Workspace& books,
                  const CurrencyCode& currency, const RepeatedNumbers& repeated, const RuleLine* rule) {
    RowTexts texts;
    texts.date = BankingText::date(candidate.line.date, "MMMd");
    texts.amount = BankingText::money(candidate.line.amount, currency, true);
    texts.amountColor = candidate.line.amount > Decimal() ? ColorRole::positive : ColorRole::textPrimary;
    // A candidate that repeats nothing gets end(), the same value as an entry that was not found,
    // so one test covers both. Such a line can still get the closed period text below.
    const auto existing = candidate.duplicateOf ? repeated.find(*candidate.duplicateOf) : repeated.end();
    if (existing != repeated.end()) {
        const RepeatedEntry& entry = existing->second;
        texts.status = entry.draft ? tr("Already in your books as a draft · %@", entry.number)
                                   : tr("Already in your books · %@", entry.number);
        texts.statusSymbol = QStringLiteral("doc.on.doc");
    } else if (candidate.inClosedPeriod) {
        texts.status = books.closedThrough
                           ? tr("In a closed period · books closed through %@",
                                BankingText::sentenceDate(*books.closedThrough, "MMMd"))
                           : tr("In a closed period");
        texts.statusSymbol = QStringLiteral("lock");
    }
    const bool changed = changedByUser(choice);
    // A change by the user replaces the reason for the suggestion, which no longer explains the
    // category shown.
    if (changed) {
        texts.note = tr("Changed by you");
    } else if (choice.accountID) {
        texts.note = reason(candidate.suggestion.reason);
    }
    // The rule line needs an included row, a changed category and an account that the books still
    // have. ruleLineChoice() applies the same conditions, and the two have to stay in step, or a
    // row would show a rule line that ruleLines() knows nothing of.
    if (changed && choice.include) {
        for (const Account& account : books.accounts) {
            if (account.id == *choice.accountID) {
                texts.ruleLabel = tr("Always use %@ for descriptions containing", account.displayName());
                texts.ruleTicked = rule ? rule->ticked : choice.makeRule;
                texts.ruleTickable = !rule || rule->tickable;
                if (rule) texts.ruleNote = rule->note;
                break;
            }
        }
    }
    return texts;
}

namespace {

// The accounts of the books by id, made when first asked: most reviews change no category.
class AccountIndex {
public:
    explicit AccountIndex(const Workspace& books) : books_(books) {}
    // The index fills on the first call and keeps pointers into the accounts, so the books must
    // outlive it and their accounts must not change meanwhile. An unknown id gives null, which
    // name() shows as a dash.
    [[nodiscard]] const Account* find(const Uuid& id) {
        if (byID_.empty())
            for (const Account& account : books_.accounts) byID_.try_emplace(account.id, &account);
        const auto found = byID_.find(id);
        return found == byID_.end() ? nullptr : found->second;
    }
    [[nodiscard]] QString name(const Uuid& id) {
        const Account* account = find(id);
        return account ? QString::fromStdString(account->displayName()) : QStringLiteral("—");
    }

private:
    const Workspace& books_;
    std::unordered_map<Uuid, const Account*> byID_;
};

// The choice of a row that shows its rule line (a changed category on an included line whose
// account is in the books); none for any other.
const RowChoice* ruleLineChoice(const ImportCandidate& candidate, const Choices& rows, AccountIndex& accounts) {
    // The pointer returned leads into the caller's map and is good only while that row stays in
    // it.
    const auto found = rows.find(candidate.line.row);
    if (found == rows.end()) return nullptr;
    const RowChoice& choice = found->second;
    return choice.include && changedByUser(choice) && accounts.find(*choice.accountID) ? &choice : nullptr;
}

// The text rules of one text share, as the posting compares them: whole, letter case aside.
std::string ruleKey(const std::string& trimmed) { return UnicodeText::folded(trimmed, false); }

} // namespace

// Example: three lines share the text "Bakery", the first ticked for Food, the second ticked for
// Travel, the third unticked for Food. The first stands and is saved. The second shows as
// unticked, with a note that the rule comes from another line, and the first gets a note naming
// Travel. The third gets no note, as its category is the same.
RuleLines ruleLines(std::span<const ImportCandidate> candidates, const Choices& rows, const Workspace& books) {
    RuleLines lines;
    AccountIndex accounts(books);
    // The books' rules by text: the posting keeps each of them and drops a new one of its text.
    std::unordered_map<std::string, const ImportRule*> kept;
    // The lines asking for a rule of each text, and the first of them that is ticked: it stands.
    struct Asked {
        // Stays empty as long as no line of the text is ticked. No rule is saved then and no notes
        // are written.
        std::optional<std::size_t> standing;
        std::vector<std::size_t> lines;
    };
    std::unordered_map<std::string, Asked> asked;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const RowChoice* choice = ruleLineChoice(candidates[i], rows, accounts);
        if (!choice) continue;
        // Filled when the first rule line turns up, so a review without changed categories does
        // not fold any rule text. If two rules share a text, the first in the books is the one
        // named.
        if (kept.empty())
            for (const ImportRule& rule : books.importRules) kept.try_emplace(ruleKey(rule.text), &rule);
        RuleLine line;
        // This stands only for an empty text. A line that has one gets its tick from the branches
        // below, and with an empty one saved is never set here.
        line.ticked = choice->makeRule;
        const std::string text = trimmedRule(choice->ruleText);
        if (!text.empty()) {
            const std::string key = ruleKey(text);
            if (const auto rule = kept.find(key); rule != kept.end()) {
                // A rule of the books wins over the user's tick. The tick in the choice itself
                // stays, so it counts again once the text is edited to something new.
                line.ticked = false;
                line.tickable = false;
                line.note = tr("Your rules already have “%@”, with %@. It stays as it is.", QString::fromStdString(text),
                               accounts.name(rule->second->accountID));
            } else {
                Asked& same = asked[key];
                // Unticked lines join too, so that they can be told which line holds the rule.
                same.lines.push_back(i);
                // Must come before the line below: a ticked line either finds a standing one or
                // becomes it, so the standing position is always set where it is read. Candidate
                // order decides who stands.
                if (choice->makeRule && !same.standing) same.standing = i;
                // A line of the standing one's category asks for the rule that is saved.
                line.saved = choice->makeRule &&
                             rows.at(candidates[*same.standing].line.row).accountID == choice->accountID;
                // Shows what will happen and not what was asked: a ticked line whose category
                // differs from the standing one appears unticked.
                line.ticked = line.saved;
            }
        }
        lines.emplace(i, std::move(line));
    }
    // The notes need a second round, because the standing line can only learn of a rival that
    // comes after it once all lines are seen. The order of the texts does not matter, since each
    // group writes to its own lines alone.
    for (const auto& [key, same] : asked) {
        if (!same.standing) continue;
        const RowChoice& standing = rows.at(candidates[*same.standing].line.row);
        std::optional<Uuid> other;
        for (const std::size_t i : same.lines) {
            const RowChoice& choice = rows.at(candidates[i].line.row);
            if (choice.accountID == standing.accountID) continue;
            // The first rival's category is enough for the note on the standing line, even when
            // the others ask for further ones.
            if (!other) other = choice.accountID;
            lines[i].note = tr("The rule for “%@” is saved from another line, with %@. Tick this one to save it instead.",
                               QString::fromStdString(trimmedRule(choice.ruleText)), accounts.name(*standing.accountID));
        }
        if (other)
            lines[*same.standing].note = tr("Another line asks for a rule for “%@” with %@. Only this one is saved.",
                                            QString::fromStdString(trimmedRule(standing.ruleText)), accounts.name(*other));
    }
    return lines;
}

// Returns the positions whose choice was written, in ascending order, so the caller can refresh
// just those rows. It is empty when the line has no rule line or the books already hold a rule of
// its text.
std::vector<std::size_t> toggleRule(std::span<const ImportCandidate> candidates, Choices& rows, const Workspace& books,
                                    std::size_t candidate) {
    const RuleLines lines = ruleLines(candidates, rows, books);
    const auto found = lines.find(candidate);
    if (found == lines.end() || !found->second.tickable) return {};
    RowChoice& choice = rows.at(candidates[candidate].line.row);
    std::vector<std::size_t> changed{candidate};
    // Flips what the user sees and not the stored tick. A line that lost to another shows unticked
    // while its makeRule may still be true; a click then leaves it true, and the loop below clears
    // the rival.
    choice.makeRule = !found->second.ticked;
    const std::string text = trimmedRule(choice.ruleText);
    // Unticking never touches other lines, and without a text there is nothing to compete for.
    if (!choice.makeRule || text.empty()) return changed;
    const std::string key = ruleKey(text);
    for (const auto& [i, line] : lines) {
        if (i == candidate) continue;
        RowChoice& other = rows.at(candidates[i].line.row);
        // Only ticked lines with the same text and a different category give way. Lines of the
        // same category ask for the same rule and keep their tick. Without this an earlier rival
        // would go on standing, and the click would seem to do nothing.
        if (other.makeRule && other.accountID != choice.accountID && ruleKey(trimmedRule(other.ruleText)) == key) {
            other.makeRule = false;
            changed.push_back(i);
        }
    }
    // The toggled line went in first, wherever it stands in the list.
    std::sort(changed.begin(), changed.end());
    return changed;
}

// The pointers lead into books.contacts and are good only while that list is unchanged. Archived
// contacts are left out.
std::vector<const Contact*> contactOptions(const Workspace& books) {
    std::vector<const Contact*> result;
    for (const Contact& contact : books.contacts) {
        if (!contact.isArchived) result.push_back(&contact);
    }
    // Plain text order of the composed names: by Unicode scalar values, capitals first.
    std::stable_sort(result.begin(), result.end(), [](const Contact* a, const Contact* b) {
        // Composing first makes an accented name sort alike however its accent is stored. The
        // comparison runs on whole code points, since UTF-16 units would put characters stored as
        // pairs ahead of some lower ones. Equal names keep the order of the books.
        return QString::fromStdString(a->name).normalized(QString::NormalizationForm_C).toUcs4() <
               QString::fromStdString(b->name).normalized(QString::NormalizationForm_C).toUcs4();
    });
    return result;
}

Picked picked(std::span<const ImportCandidate> candidates, const Choices& rows, const Workspace& books) {
    Picked result;
    // Worked out again from the current choices, so the rules posted are the ones shown as saved
    // and not every stored tick.
    const RuleLines lines = ruleLines(candidates, rows, books);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const ImportCandidate& candidate = candidates[i];
        const auto found = rows.find(candidate.line.row);
        // The same test as isReady(), so there are as many choices here as counts() finds ready
        // for the same candidates and rows.
        if (found == rows.end() || !found->second.include || !found->second.accountID) continue;
        const RowChoice& choice = found->second;
        result.choices.push_back({candidate.line, *choice.accountID, choice.contactID});
        // A line takes part only if ruleLines() marked it as saved. That leaves out ticks that
        // lost to another line, rules the books already have and empty texts.
        if (const auto line = lines.find(i); line != lines.end() && line->second.saved)
            result.rules.push_back({Uuid::random(), trimmedRule(choice.ruleText), *choice.accountID, choice.contactID, 0});
    }
    return result;
}

} // namespace kelvo::ImportReview
