/*
 * Turns a stored chat message into the texts and visibility flags its bubble needs. The list from
 * `steps` is passed on to `reply`, which counts its failures, derives the flags from one another
 * and adds the header from `summary` and the facts from `meta`. Step rows get their wording
 * separately, from the title table and from the error a step carries. The functions keep no state,
 * so a message that changed has to be run through them again.
 */
#include "app/views/chat/model/MessageModel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "app/l10n/Tr.h"
#include "app/store/ToolTitles.h"
#include "app/views/chat/model/CardModels.h"
#include "app/views/chat/model/PickerModel.h"
#include "app/views/chat/model/ReplyTextModel.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"

namespace kelvo::MessageModel {

namespace {

// Holds source texts, not translations: `stepTitle` translates on each call, so the table can be a
// compile-time constant.
struct StepTitle {
    std::string_view tool;
    const char* running;
    const char* done;
};

constexpr StepTitle stepTitles[] = {
    {"get_overview", textKey("Reading the overview"), textKey("Read the overview")},
    {"list_accounts", textKey("Looking at accounts"), textKey("Looked at accounts")},
    {"get_account_ledger", textKey("Reading a ledger"), textKey("Read a ledger")},
    {"search_entries", textKey("Searching entries"), textKey("Searched entries")},
    {"get_profit_and_loss", textKey("Reading profit and loss"), textKey("Read profit and loss")},
    {"get_balance_sheet", textKey("Reading the balance sheet"), textKey("Read the balance sheet")},
    {"get_report", textKey("Running a report"), textKey("Ran a report")},
    {"list_documents", textKey("Looking at invoices and bills"), textKey("Looked at invoices and bills")},
    {"list_contacts", textKey("Looking at contacts"), textKey("Looked at contacts")},
    {"get_tax_summary", textKey("Checking tax"), textKey("Checked tax")},
    {"list_upcoming", textKey("Checking what’s coming up"), textKey("Checked what’s coming up")},
    {"get_business_metrics", textKey("Reading key figures"), textKey("Read key figures")},
    {"get_forecast", textKey("Reading the forecast"), textKey("Read the forecast")},
    {"get_goals_and_budgets", textKey("Checking goals and budgets"), textKey("Checked goals and budgets")},
    {"get_help", textKey("Reading the guide"), textKey("Read the guide")},
    {"list_activity", textKey("Checking recent changes"), textKey("Checked recent changes")},
    {"draft_journal_entry", textKey("Drafting an entry"), textKey("Drafted an entry")},
    {"draft_document", textKey("Drafting an invoice or bill"), textKey("Drafted an invoice or bill")},
    {"record_transactions", textKey("Recording transactions"), textKey("Recorded transactions")},
    {"import_statement", textKey("Importing a statement"), textKey("Imported a statement")},
    {"record_payment", textKey("Recording a payment"), textKey("Recorded a payment")},
    {"attach_file", textKey("Attaching a file"), textKey("Attached a file")},
    {"export_pdf", textKey("Making a PDF"), textKey("Made a PDF")},
    {"invoice_from_sale", textKey("Making an invoice for the sale"), textKey("Made an invoice for the sale")},
    {"record_trade", textKey("Recording a trade"), textKey("Recorded a trade")},
    {"void_entry", textKey("Voiding an entry"), textKey("Voided an entry")},
    {"void_document", textKey("Voiding an invoice or bill"), textKey("Voided an invoice or bill")},
    {"save_contact", textKey("Saving a contact"), textKey("Saved a contact")},
};

} // namespace

QString stepTitle(std::string_view tool, bool done) {
    for (const StepTitle& row : stepTitles)
        if (row.tool == tool) return tr(done ? row.done : row.running);
    // A tool without a row in the table has one title for both states, so `done` makes no
    // difference here.
    return ToolTitles::title(tool);
}

std::vector<ChatStep> steps(const ChatMessage& message) {
    // A list that is present but empty is returned as it is. The tool names below count only when
    // the message has no list at all.
    if (message.steps) return *message.steps;
    std::vector<ChatStep> result;
    result.reserve(message.tools.size());
    for (std::size_t i = 0; i < message.tools.size(); ++i) {
        ChatStep step;
        // The position serves as the id because a tool may occur twice: two calls of
        // "search_entries" become "0" and "1".
        step.id = std::to_string(i);
        step.tool = message.tools[i];
        // Names alone carry no progress. A step left undone here would make `reply` treat the
        // finished message as still active.
        step.done = true;
        result.push_back(std::move(step));
    }
    return result;
}

// A step without a `failed` value counts as not failed.
int failures(const std::vector<ChatStep>& steps) {
    return static_cast<int>(
        std::count_if(steps.begin(), steps.end(), [](const ChatStep& step) { return step.failed.value_or(false); }));
}

QString seconds(double value) {
    // Digits in the interface language's own script, units through the tables ("4s", "٤ث").
    if (value < 60) return tr("%@s", L10n::number(static_cast<std::int64_t>(std::round(value))));
    // The fraction is dropped here rather than rounded: 125.9 becomes 125, which is 2 minutes and
    // 5 seconds.
    const auto whole = static_cast<std::int64_t>(value);
    return tr("%@m %@s", L10n::number(whole / 60), L10n::number(whole % 60));
}

QString summary(const ChatMessage& message, const std::vector<ChatStep>& steps) {
    QStringList parts;
    if (!steps.empty())
        parts << (steps.size() == 1 ? tr("Used 1 tool") : trn("Used %ld tools", "Used 1 tool", static_cast<long>(steps.size())));
    // Failures take the place of the thinking note, so the two never appear together. Three steps
    // with one failure over 12 seconds read "Used 3 tools · 1 failed · 12s".
    const int failed = failures(steps);
    if (failed == 0) {
        if (message.thinking && !message.thinking->empty()) parts << tr("Thought it through");
    } else {
        parts << (trn("%ld failed", "1 failed", static_cast<long>(failed)));
    }
    if (message.seconds) parts << seconds(*message.seconds);
    return BidiText::joined(parts);
}

QString opening(const std::string& text) {
    // Counted in UTF-16 units, as `QString` measures its size, so a character outside the basic
    // plane takes two.
    constexpr qsizetype most = 40;
    // Lives outside the loop because the first line with words is needed after it. If no line has
    // any, it ends up empty and so does the result.
    QString line;
    for (const QString& written : QString::fromStdString(text).split(u'\n')) {
        // Markup goes first and runs of white space are collapsed after it, so the length measured
        // below is that of the text shown.
        line = ReplyTextModel::plainText(ReplyTextModel::inlineRuns(written)).simplified();
        // A heading's, a quote's and a list item's marks are no words.
        while (!line.isEmpty() && QStringLiteral("#>-*+").contains(line.front())) line = line.mid(1).trimmed();
        if (!line.isEmpty()) break;
    }
    if (line.size() <= most) return line;
    // The search starts at index 40, just past the longest text kept, so a word that ends exactly
    // at the fortieth unit stays whole.
    qsizetype cut = line.lastIndexOf(u' ', most);
    // No space (-1) or one before index 20 would leave too little, so the cut falls inside the
    // word. With a space at 12 followed by a 50-letter word, 40 units are kept. If unit 39 opens a
    // surrogate pair the cut moves back by one, as half a pair is no valid character.
    if (cut < most / 2) cut = line[most - 1].isHighSurrogate() ? most - 1 : most;
    return line.left(cut).trimmed() + QChar(0x2026);
}

std::optional<QString> meta(const ChatMessage& message) {
    // In a right-to-left interface the model's Latin name would make the whole line run left to
    // right: each part keeps its own isolate, the cost one left-to-right figure, and the line
    // starts right to left.
    QStringList parts;
    if (message.model) parts << QString::fromStdString(*message.model);
    if (message.seconds) parts << seconds(*message.seconds);
    if (message.cost && *message.cost > 0) parts << FigureText::isolated(Pickers::dollars(*message.cost));
    QString text = BidiText::joined(parts);
    // Has to come before the mark is added below, or a message without facts would yield a line
    // holding only an invisible character.
    if (text.isEmpty()) return std::nullopt;
    // U+200F is the right-to-left mark. It has no width but sets the direction in which the line
    // starts.
    if (BidiText::interfaceIsRightToLeft()) text.prepend(QChar(0x200F));
    return text;
}

std::optional<ToolFailureText> stepFailure(const ChatStep& step, std::optional<LocalDate> closedThrough) {
    // The flag is tested before the text, so an error stored on a step that is not marked as
    // failed is not shown.
    if (!step.failed.value_or(false) || !step.error || step.error->empty()) return std::nullopt;
    return Cards::readable(*step.error, closedThrough);
}

QString stepRowTitle(const ChatStep& step) {
    // Failure wins over `done`, and the running form is used because it reads on from the colon:
    // "Couldn’t finish: Recording a payment".
    if (step.failed.value_or(false)) return tr("Couldn’t finish: %@", stepTitle(step.tool, false));
    return stepTitle(step.tool, step.done);
}

// The order of the assignments matters: later flags read earlier fields of `result`, such as
// `hasThinking`, `active`, `text` and `stopped`. `steps` should be the list made from the same
// message, since the flags mix both.
Reply reply(const ChatMessage& message, const std::vector<ChatStep>& steps, bool writing, bool isLast, bool running,
            bool showSteps, bool openSteps) {
    Reply result;
    result.hasThinking = message.thinking && !message.thinking->empty();
    result.failures = failures(steps);
    // The first text, step or thinking to arrive ends the waiting state.
    result.waiting = writing && steps.empty() && message.text.empty() && !result.hasThinking;
    result.work = !steps.empty() || result.hasThinking;
    // One unfinished step keeps the work active even when the message is no longer being written.
    result.active = writing || std::any_of(steps.begin(), steps.end(), [](const ChatStep& step) { return !step.done; });
    result.box = result.active || showSteps || openSteps;
    // The first step ends this state, although the work as a whole stays active.
    result.thinkingActive = result.active && steps.empty();
    result.text = !message.text.empty();
    result.cards = !writing;
    result.stopped = !writing && message.stopped.value_or(false);
    // Offered in the note only when there is no text, because then the row of actions is absent
    // too. A stopped reply with text has `actions` set instead.
    result.stoppedRetry = result.stopped && message.text.empty() && isLast && !running;
    result.changedBeforeStop = result.stopped && message.changedBeforeStop.value_or(false);
    result.actions = !writing && result.text;
    result.retry = isLast && !running;
    // The header and the facts are made only when the part that holds them shows. Otherwise they
    // keep their empty defaults.
    if (result.work) result.summary = summary(message, steps);
    if (result.actions) result.meta = meta(message);
    return result;
}

} // namespace kelvo::MessageModel
