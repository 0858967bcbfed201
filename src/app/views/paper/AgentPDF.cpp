#include "app/views/kit/PaperFile.h"
#include "app/views/paper/AgentPDF.h"

#include <QGuiApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdlib>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/FileName.h"
#include "app/views/paper/DocumentPDF.h"
#include "app/views/paper/PDFPassword.h"
#include "core/agent/AgentTool.h"
#include "core/agent/AgentToolbox.h"
#include "core/base/UnicodeText.h"
#include "core/platform/FileLock.h"
#include "core/reports/CustomerStatement.h"
#include "core/platform/FileIO.h"

namespace kelvo::AgentPDF {

namespace {

/// Makes a graphical application on the offscreen platform when the process has none, so text
/// can be measured and painted without a display.
void ensurePainting() {
    if (QGuiApplication::instance() != nullptr) return;
    static int argc = 3;
    static char name[] = "kelvo";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    // Never destroyed: the process ends with it, and Qt's own per-thread storage is gone by the
    // time static objects would be destroyed.
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
}

std::optional<LocalDate> dateArgument(const JSONValue& arguments, const char* name) {
    const JSONValue* value = arguments[name];
    if (value == nullptr || value->isNull()) return std::nullopt;
    const std::optional<std::string> text = value->string();
    if (text && text->empty()) return std::nullopt;
    std::optional<LocalDate> day = text ? LocalDate::parseExact(*text) : std::nullopt;
    if (!day) throw ToolError(std::string(name) + " must be a date as YYYY-MM-DD");
    return day;
}

// The makers of the pages other areas print, as the program installed them.
AgentPDFParts& parts() {
    static AgentPDFParts installed;
    return installed;
}

// Runs a maker of pages: its own refusals pass through, its other failures become the
// export's sentence.
template <typename Make>
AgentPrintedPDF madeOrRefused(const Make& make) {
    try {
        AgentPrintedPDF made = make();
        if (made.bytes.empty()) throw ToolError("Couldn\u2019t make the PDF.");
        return made;
    } catch (const ToolError&) {
        throw;
    } catch (const std::exception& failure) {
        const std::string message = failure.what();
        if (message.rfind("Couldn", 0) == 0) throw ToolError(message);
        throw ToolError("Couldn\u2019t make the PDF.");
    }
}

std::optional<AgentReport> reportKind(std::string_view kind) {
    static constexpr std::pair<std::string_view, AgentReport> kinds[] = {
        {"profit_and_loss", AgentReport::profitAndLoss}, {"balance_sheet", AgentReport::balanceSheet},
        {"cash_flow", AgentReport::cashFlow},           {"trial_balance", AgentReport::trialBalance},
        {"aging", AgentReport::aging},                   {"month_end_pack", AgentReport::monthEndPack},
        {"analytics", AgentReport::analytics},           {"forecast", AgentReport::forecast},
    };
    for (const auto& [name, report] : kinds)
        if (name == kind) return report;
    return std::nullopt;
}

// An invoice, quote or bill of the books by its number, or the payment request of one of
// its plan terms.
AgentPrintedPDF documentPDF(const JSONValue& arguments, const Workspace& books, LocalDate today,
                            const std::string& kind) {
    const DocumentKind documentKind = kind == "bill" ? DocumentKind::bill : DocumentKind::invoice;
    const std::string number = AgentToolbox::requiredText(arguments, "number");
    const BusinessDocument* found = nullptr;
    for (const BusinessDocument& document : books.documents) {
        if (document.kind == documentKind && UnicodeText::equalIgnoringCase(document.number, number)) {
            found = &document;
            break;
        }
    }
    if (found == nullptr) throw ToolError("No " + kind + " numbered " + number + ". Use list_documents to find it.");
    if (found->status == DocumentStatus::draft && !found->isQuote()) {
        throw ToolError(found->number + " is still a draft. Issue it first (issue_document), then export it.");
    }
    std::optional<std::int64_t> term;
    AgentPrintedPDF made;
    made.title = found->number;
    if (const JSONValue* value = arguments["term"]; value != nullptr && !value->isNull()) {
        const std::optional<std::int64_t> asked = value->integer();
        const std::int64_t terms = found->hasPlan() ? static_cast<std::int64_t>(found->plan->terms.size()) : 0;
        if (!asked || *asked < 1 || *asked > terms) {
            throw ToolError(found->number + " has no term " +
                            (asked ? std::to_string(*asked) : AgentToolbox::string(value).value_or("?")) + ".");
        }
        term = asked;
        made.title += "-" + std::to_string(*asked);
    }
    made.name = made.title;
    ensurePainting();
    PaperRequest request;
    request.document = *found;
    request.request = term;
    request.paper = regionalPaper();
    request.forPrint = true;
    request.fillsPage = true;
    return madeOrRefused([&] {
        made.bytes = DocumentPDF::documentPDF(books, request, today, &made.pages);
        return made;
    });
}

// The statement of the customer "contact_name" over `from` to `to`.
AgentPrintedPDF statementPDF(const JSONValue& arguments, const Workspace& books, LocalDate from, LocalDate to) {
    const std::optional<std::string> name = AgentToolbox::string(arguments["contact_name"]);
    const Contact* contact = name ? AgentToolbox::contactNamed(*name, books) : nullptr;
    if (contact == nullptr) throw ToolError("Pass contact_name: the customer the statement is for (see list_contacts).");
    const std::optional<CustomerStatement> statement =
        customerStatement(books, contact->id, AgentToolbox::currency(arguments["currency"]), from, to);
    if (!statement) throw ToolError("No statement for " + contact->name + ".");
    if (!parts().statement) throw ToolError("Couldn\u2019t make the PDF.");
    ensurePainting();
    AgentPrintedPDF made;
    // Named in the user's language, the file as the window's Export names it.
    // A customer's statement, not a bank's: its own key, worded as the file name's.
    made.title = trc("Statement %@", "customer", contact->name).toStdString();
    made.name = tr("Statement %@ %@", contact->name, to.toString()).toStdString();
    made.pages = 1;
    return madeOrRefused([&] {
        made.bytes = parts().statement(books, *statement);
        return made;
    });
}

} // namespace

std::string safe(std::string_view text) { return safeFileName(text); }

namespace {

std::optional<std::filesystem::path> chosenFolder() {
    if (const char* chosen = std::getenv("KELVO_EXPORT_DIR"); chosen != nullptr && *chosen != '\0') {
        return std::filesystem::path(chosen);
    }
    return std::nullopt;
}

std::filesystem::path documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? std::filesystem::path(QDir::homePath().toStdString()) / "Documents"
                               : std::filesystem::path(documents.toStdString());
}

std::string booksFolderName(const Workspace& books) {
    std::string name = safe(books.name);
    if (name.empty() || name == "." || name == "..") name = "Books";
    return name;
}

constexpr const char* exportsName = "Kelvo Exports";

} // namespace

std::filesystem::path folder(const Workspace& books) {
    if (std::optional<std::filesystem::path> chosen = chosenFolder()) return *chosen;
    return documentsFolder() / exportsName / booksFolderName(books);
}

std::filesystem::path madeFolder(const Workspace& books, const std::optional<std::filesystem::path>& to) {
    try {
        if (std::optional<std::filesystem::path> given = to ? to : chosenFolder()) {
            makePrivateFolders(*given);
            return *given;
        }
        const std::filesystem::path documents = documentsFolder();
        makePrivateFolders(documents);
        return ownFolder(ownFolder(documents, exportsName), booksFolderName(books));
    } catch (const FileError& failure) {
        throw ToolError(failure.what());
    }
}

JSONValue exportPDF(const JSONValue& arguments, const Workspace& books, LocalDate today,
                    const std::optional<std::filesystem::path>& to) {
    // The kinds an agent is told of when it names none or another.
    const std::string kinds = "Use invoice, bill, profit_and_loss, balance_sheet, cash_flow, trial_balance, aging, "
                              "month_end_pack, analytics or forecast.";
    const std::string kind = AgentToolbox::string(arguments["kind"]).value_or("");
    if (UnicodeText::trimmingWhitespace(kind).empty()) throw ToolError(AgentToolbox::missing("kind").message() + ". " + kinds);
    // The working month: the default period of a report and the month of the pack.
    const std::optional<LocalDate> monthGiven = dateArgument(arguments, "month");
    const LocalDate month = monthGiven.value_or(today).startOfMonth();
    // Read here first so that a bad date is named by its argument.
    (void)dateArgument(arguments, "from");
    (void)dateArgument(arguments, "to");
    const auto period = AgentToolbox::period(arguments, books, today,
                                             kind == "statement" ? DatePreset::Use::list
                                                                 : DatePreset::Use::periodReport);
    const std::optional<LocalDate> start = period ? period->first : std::nullopt;
    const std::optional<LocalDate> end = period ? period->second : std::nullopt;
    // Without from, a period starts on the first of the working month, or of to's month when
    // only to names one.
    LocalDate from = start ? *start : end && !monthGiven ? end->startOfMonth() : month;
    LocalDate until = end ? *end : std::min(today, month.endOfMonth());
    // A balance sheet, trial balance or aging stands as of `to` alone: no start is asked of it,
    // but one given after `to` is refused as for every other kind.
    const bool asOfOnly = kind == "balance_sheet" || kind == "trial_balance" || kind == "aging";
    // A working month after today's starts after its end (today), and is refused as any such
    // period is.
    if ((!asOfOnly || start) && until < from) throw ToolError("from must be on or before to");
    // The password is checked before anything is written, so a refused password never leaves
    // an unprotected file behind. A number is its text, as every text argument reads it (a PIN
    // sent as 48291375 locks the file); a value of another kind is refused, never taken as no
    // password, so a file asked to be locked is never written open.
    std::optional<std::string> password;
    if (const JSONValue* value = arguments["password"]; value != nullptr && !value->isNull()) {
        static const JSONValue passwordKind = JSONValue::makeObject(
            {{"type", "object"},
             {"properties", JSONValue::makeObject({{"password", JSONValue::makeObject({{"type", "string"}})}})}});
        (void)AgentToolbox::checkKinds(passwordKind, JSONValue::makeObject({{"password", *value}}));
        if (std::optional<std::string> text = AgentToolbox::string(value); text && !text->empty()) {
            if (!PDFPassword::isLongEnough(*text)) throw ToolError("password needs at least 6 characters");
            password = std::move(*text);
        }
    }

    AgentPrintedPDF made;
    if (kind == "invoice" || kind == "quote" || kind == "bill") {
        made = documentPDF(arguments, books, today, kind);
    } else if (kind == "statement") {
        if (!period) {
            // A statement asked for without a period covers this fiscal quarter up to today: it
            // states the balance and ages what is open as of its last day, and a day still to
            // come would tell the customer an invoice not yet due is months overdue.
            const DateRange quarter = *DatePreset(DatePreset::thisQuarter)
                                           .range(today, books.tax.fiscalYearStartMonth, 2,
                                                  DatePreset::Use::periodReport);
            from = quarter.from;
            until = std::min(today, quarter.to);
        }
        made = statementPDF(arguments, books, from, until);
    } else if (const std::optional<AgentReport> report = reportKind(kind)) {
        if (!parts().report) throw ToolError("Couldn\u2019t make the PDF.");
        ensurePainting();
        made = madeOrRefused([&] { return parts().report(books, {*report, today, month, from, until}); });
    } else {
        throw ToolError("Unknown kind " + kind + ". " + kinds);
    }

    const std::string name = safe(made.name);
    // The name is one path component inside the folder: never empty, "." or "..".
    if (name.empty() || name == "." || name == "..") {
        throw ToolError("Couldn\u2019t write the PDF: " + made.title + " makes no file name.");
    }
    const std::filesystem::path directory = madeFolder(books, to);
    // A new file beside whatever the folder holds: a file of the user's or a link at the name
    // is left as it is, and the export takes the next free number ("Trial Balance 2025-06-30
    // 2.pdf"); the answer names the file written.
    std::filesystem::path path = directory / (name + ".pdf");
    try {
        if (password) made.bytes = PDFPassword::protectedBytes(made.bytes, *password);
        path = writeNewFile(directory, name, ".pdf", made.bytes);
    } catch (const std::exception& failure) {
        const std::string message = failure.what();
        if (message.rfind("Couldn", 0) == 0) throw ToolError(message);
        throw ToolError(PaperFile::failure(path, failure));
    }
    const std::string note =
        password ? "Attach this file with your email tool. Send the password separately (a message or a call), never "
                   "in the same email. Kelvo doesn't send email itself."
                 : "Attach this file with your email tool. Kelvo doesn't send email itself.";
    return JSONValue::makeObject({{"path", JSONValue(path.string())},
                                  {"title", JSONValue(made.title)},
                                  {"pages", JSONValue(made.pages)},
                                  {"password_protected", JSONValue(password.has_value())},
                                  {"note", JSONValue(note)}});
}

void install(AgentPDFParts made) {
    parts() = std::move(made);
    AgentToolbox::setPDFExporter([](const JSONValue& arguments, const Workspace& books, LocalDate today) {
        return exportPDF(arguments, books, today);
    });
}

} // namespace kelvo::AgentPDF
