#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include "app/l10n/L10n.h"
#include "app/views/contacts/StatementPaper.h"
#include "app/views/paper/AgentPDF.h"
#include "app/views/reports/ReportsAgentPDF.h"
#include "core/agent/AgentTool.h"
#include "core/agent/AgentToolbox.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceFile.h"
#include "core/mcp/ChatKeys.h"
#include "core/platform/FileIO.h"
#include "core/preferences/Preferences.h"
#include "core/records/BusinessDocument.h"
#include "core/samples/SampleData.h"
#include "support/DocumentShop.h"
#include "support/ProgramPaths.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"
#include "support/UsableRefusal.h"
#include "views/paper/PaperTestSupport.h"

namespace kelvo {
namespace {

using namespace test;

// The makers of statements, reports, the pack and insights, as the MCP server installs them.
void installParts() { AgentPDF::install({.report = ReportsAgentPDF::make, .statement = StatementPaper::pdfBytes}); }

// `text` without line breaks and runs of blanks, as pdftotext may break a sentence anywhere.
std::string oneLine(const std::string& text) {
    std::string line;
    for (const char c : text) {
        const char blank = c == '\n' || c == '\f' ? ' ' : c;
        if (blank == ' ' && (line.empty() || line.back() == ' ')) continue;
        line += blank;
    }
    return line;
}

// The replies of a `kelvo --mcp` server run as an agent runs it on `books`, one per line of
// `calls` (tools/call requests), with the user's folders and preferences in `folder` and the PDFs
// in `exports` when given.
QList<QByteArray> serverReplies(const TempFolder& folder, const std::filesystem::path& books,
                                const std::string& calls, const std::optional<std::filesystem::path>& exports) {
    const std::string key = ChatKeys(folder / "run" / "Kelvo" / "chat-keys").issue();
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), QString::fromStdString(folder.path().string()));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((folder / "config").string()));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString((folder / "data").string()));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString((folder / "run").string()));
    environment.insert(QStringLiteral("KELVO_CHAT_KEY"), QString::fromStdString(key));
    if (exports) environment.insert(QStringLiteral("KELVO_EXPORT_DIR"), QString::fromStdString(exports->string()));
    QProcess server;
    server.setProcessEnvironment(environment);
    server.start(QString::fromUtf8(test::programPath()), {QStringLiteral("--mcp"), QStringLiteral("--chat"),
                                                          QStringLiteral("--file"), QString::fromStdString(books.string())});
    if (!server.waitForStarted(10000)) return {};
    server.write(calls.data(), static_cast<qint64>(calls.size()));
    server.closeWriteChannel();
    if (!server.waitForFinished(60000)) return {};
    return server.readAllStandardOutput().split('\n');
}

// A tools/call line of `tool` with `arguments` (a JSON object's text) under the id `id`.
std::string toolCall(int id, const std::string& tool, const std::string& arguments) {
    return R"({"jsonrpc":"2.0","id":)" + std::to_string(id) + R"(,"method":"tools/call","params":{"name":")" + tool +
           R"(","arguments":)" + arguments + "}}\n";
}

std::string exportCall(int id, const std::string& arguments) { return toolCall(id, "export_pdf", arguments); }

// The answer of a tools/call reply: the tool's object, or null when the call was refused.
JSONValue toolAnswer(const QByteArray& line) {
    const JSONValue reply = JSONValue::parse(line.toStdString());
    const JSONValue* result = reply["result"];
    if (result == nullptr || ((*result)["isError"] != nullptr && (*result)["isError"]->flag().value_or(false)))
        return JSONValue();
    return JSONValue::parse((*(*result)["content"]->array())[0]["text"]->string().value_or("null"));
}

struct ExportBooks {
    Shop shop;
    TempFolder folder;
    // English texts while it lives; the language found comes back after it.
    const test::ScopedLanguage english{AppLanguage::en, test::ScopedLanguage::textsOnly};
    ExportBooks() {
        installParts();
        BusinessDocument invoice = shop.draft({{"Design sprint", "2", "1250", std::nullopt, shop.vat.id}});
        invoice.number = "INV-0042";
        invoice.status = DocumentStatus::issued;
        PaymentPlan plan;
        for (int month = 4; month <= 6; ++month) {
            PaymentTerm term;
            term.id = Uuid::random();
            term.dueDate = LocalDate(2026, month, 1);
            term.amount = Decimal(1000);
            plan.terms.push_back(term);
        }
        plan.billing = PlanBilling::upFront;
        invoice.plan = plan;
        shop.books.documents.append(invoice);
        BusinessDocument draft = shop.draft({{"Later", "1", "10"}});
        draft.number = "INV-0043";
        shop.books.documents.append(draft);
        BusinessDocument quote = shop.draft({{"Offer", "1", "10"}});
        quote.number = "Q-0001";
        quote.quoteStatus = QuoteStatus::open;
        shop.books.documents.append(quote);
    }
    JSONValue exportWith(std::initializer_list<JSONValue::Member> arguments) {
        return exportWith(JSONValue::makeObject(arguments));
    }
    JSONValue exportWith(const JSONValue& arguments) {
        return AgentPDF::exportPDF(arguments, shop.books, day("2026-03-10"), folder.path());
    }
    std::string refusal(const JSONValue& arguments) {
        try {
            (void)exportWith(arguments);
        } catch (const ToolError& error) {
            return error.what();
        }
        return "(no refusal)";
    }
    std::size_t files() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder.path()),
                                                      std::filesystem::directory_iterator()));
    }
};

TEST(AgentPDFTest, ExportsAnInvoiceAndAPaymentRequestForOneTerm) {
    ExportBooks f;
    const JSONValue whole = f.exportWith({{"kind", "invoice"}, {"number", "inv-0042"}});
    EXPECT_EQ(whole["title"]->string(), "INV-0042");
    EXPECT_EQ(whole["password_protected"]->flag(), false);
    const std::filesystem::path path = whole["path"]->string().value();
    EXPECT_EQ(path, f.folder / "INV-0042.pdf");
    EXPECT_EQ(pdfPages(path), whole["pages"]->integer());
    EXPECT_TRUE(qpdfChecks(path));
    if (const std::optional<std::string> text = pdfText(path)) {
        EXPECT_NE(text->find("INV-0042"), std::string::npos);
        EXPECT_NE(text->find("Acme"), std::string::npos);
        EXPECT_NE(text->find("$3,000.00"), std::string::npos); // 2 500 and 20 % tax
    }
    const JSONValue request = f.exportWith({{"kind", "invoice"}, {"number", "INV-0042"}, {"term", 2}});
    EXPECT_EQ(request["title"]->string(), "INV-0042-2");
    if (const std::optional<std::string> text = pdfText(request["path"]->string().value())) {
        EXPECT_NE(text->find("Payment request"), std::string::npos);
        EXPECT_NE(text->find("INV-0042-2"), std::string::npos);
    }
    // A long invoice answers with the pages it really has.
    BusinessDocument longInvoice = f.shop.draft({});
    longInvoice.number = "INV-0044";
    longInvoice.status = DocumentStatus::issued;
    for (int i = 0; i < 80; ++i) longInvoice.lines.push_back(f.shop.draft({{"Part", "1", "10"}}).lines.front());
    f.shop.books.documents.append(longInvoice);
    const JSONValue pages = f.exportWith({{"kind", "invoice"}, {"number", "INV-0044"}});
    EXPECT_GE(pages["pages"]->integer().value_or(0), 2);
    EXPECT_EQ(pdfPages(pages["path"]->string().value()), pages["pages"]->integer());
    // A draft quote exports; its number is looked up among invoices.
    const JSONValue quote = f.exportWith({{"kind", "quote"}, {"number", "Q-0001"}});
    EXPECT_EQ(quote["title"]->string(), "Q-0001");
    for (const JSONValue* reply : {&request, &pages, &quote}) EXPECT_TRUE(qpdfChecks((*reply)["path"]->string().value()));
}

TEST(AgentPDFTest, RefusesWithASentenceAndWritesNothing) {
    ExportBooks f;
    const std::pair<JSONValue, std::string> cases[] = {
        {JSONValue::makeObject({{"kind", "invoice"}}), "number is required"},
        {JSONValue::makeObject({{"kind", "bill"}, {"number", "INV-0042"}}), "No bill numbered INV-0042. Use list_documents to find it."},
        {JSONValue::makeObject({{"kind", "invoice"}, {"number", "INV-0043"}}),
         "INV-0043 is still a draft. Issue it first (issue_document), then export it."},
        {JSONValue::makeObject({{"kind", "invoice"}, {"number", "INV-0042"}, {"term", 0}}), "INV-0042 has no term 0."},
        {JSONValue::makeObject({{"kind", "invoice"}, {"number", "INV-0042"}, {"term", 4}}), "INV-0042 has no term 4."},
        {JSONValue::makeObject({{"kind", "invoice"}, {"number", "INV-0042"}, {"password", "  abcde "}}), "password needs at least 6 characters"},
        {JSONValue::makeObject({{"kind", "invoice"}, {"number", "INV-0042"}, {"password", 12345}}), "password needs at least 6 characters"},
        // A password of another kind is no password: refused, never written open.
        {JSONValue::makeObject({{"kind", "invoice"}, {"number", "INV-0042"}, {"password", true}}),
         "password takes text, not true, so nothing was done."},
        {JSONValue::makeObject({{"kind", "profit_and_loss"}, {"password", JSONValue::makeArray({"juniper-quartz"})}}),
         "password takes text, not [\"juniper-quartz\"], so nothing was done."},
        {JSONValue::makeObject({{"kind", "invoice"}, {"number", "INV-0042"}, {"from", "2026-03-10"}, {"to", "2026-03-01"}}),
         "from must be on or before to"},
        {JSONValue::makeObject({{"kind", "invoice"}, {"number", "INV-0042"}, {"month", "March"}}), "month must be a date as YYYY-MM-DD"},
        {JSONValue::makeObject({{"kind", "profit_and_loss"}, {"from", "2026-03-10"}, {"to", "2026-03-01"}}),
         "from must be on or before to"},
        {JSONValue::makeObject({{"kind", "month_end_pack"}, {"from", "2026-03-12"}}), "from must be on or before to"},
        // A working month after today's starts after its end, today, whatever the kind.
        {JSONValue::makeObject({{"kind", "profit_and_loss"}, {"month", "2026-04-01"}}), "from must be on or before to"},
        {JSONValue::makeObject({{"kind", "month_end_pack"}, {"month", "2027-01-31"}}), "from must be on or before to"},
        {JSONValue::makeObject({{"kind", "cash_flow"}, {"month", "2026-05-01"}, {"to", "2026-04-30"}}),
         "from must be on or before to"},
        {JSONValue::makeObject({{"kind", "statement"}, {"contact_name", "Acme"}, {"month", "2026-04-01"}}),
         "from must be on or before to"},
        // A report as of `to` asks no start, but refuses one given after it.
        {JSONValue::makeObject({{"kind", "balance_sheet"}, {"from", "2026-07-01"}, {"to", "2026-06-30"}}),
         "from must be on or before to"},
        {JSONValue::makeObject({{"kind", "trial_balance"}, {"from", "2026-07-01"}, {"to", "2026-06-30"}}),
         "from must be on or before to"},
        {JSONValue::makeObject({{"kind", "aging"}, {"from", "2026-07-01"}, {"to", "2026-06-30"}}),
         "from must be on or before to"},
        {JSONValue::makeObject({{"kind", "aging"}, {"to", "March 1"}}), "to must be a date as YYYY-MM-DD"},
        {JSONValue::makeObject({{"kind", "balance_sheet"}, {"period", "All time"}}),
         "All time isn't a report period. Pass from and to, or another period."},
        {JSONValue::makeObject({{"kind", "statement"}}),
         "Pass contact_name: the customer the statement is for (see list_contacts)."},
        {JSONValue::makeObject({{"kind", "statement"}, {"contact_name", "Nobody"}}),
         "Pass contact_name: the customer the statement is for (see list_contacts)."},
        {JSONValue::makeObject({{"kind", "receipt"}}),
         "Unknown kind receipt. Use invoice, bill, profit_and_loss, balance_sheet, cash_flow, trial_balance, aging, "
         "month_end_pack, analytics or forecast."},
    };
    for (const auto& [arguments, sentence] : cases) EXPECT_EQ(f.refusal(arguments), sentence);
    // A refused password leaves no unprotected file behind.
    EXPECT_EQ(f.files(), 0u);
}

// Every text argument of export_pdf sent empty or blank beside a call that exports: taken as
// none, or refused in a sentence that names the argument (or echoes the text where its subject
// goes); a refused call writes no file.
TEST(AgentPDFTest, EveryTextArgumentSentEmptyIsTakenOrRefusedInAUsableSentence) {
    const ToolSpec* spec = nullptr;
    for (const ToolSpec& each : AgentToolbox::specs())
        if (each.name == "export_pdf") spec = &each;
    ASSERT_NE(spec, nullptr);
    for (const auto& [argument, schema] : *spec->schema["properties"]->object()) {
        if (schema["type"] == nullptr || schema["type"]->string() != "string") continue;
        for (const char* sent : {"", "   "}) {
            SCOPED_TRACE(argument + " = \"" + sent + "\"");
            ExportBooks f;
            JSONValue::Object input{{"kind", JSONValue("invoice")}, {"number", JSONValue("INV-0042")}};
            input.insert_or_assign(argument, JSONValue(sent));
            const std::string refused = f.refusal(JSONValue(std::move(input)));
            if (refused == "(no refusal)") continue;
            EXPECT_EQ(test::unusableRefusal(refused, argument, sent), "") << refused;
            EXPECT_EQ(f.files(), 0u) << refused;
        }
    }
}

TEST(AgentPDFTest, AProtectedExportOpensOnlyWithThePassword) {
    ExportBooks f;
    const JSONValue reply = f.exportWith({{"kind", "invoice"}, {"number", "INV-0042"}, {"password", " harbor-river-2817"}});
    EXPECT_EQ(reply["password_protected"]->flag(), true);
    EXPECT_NE(reply["note"]->string()->find("Send the password separately"), std::string::npos);
    const std::filesystem::path path = reply["path"]->string().value();
    EXPECT_EQ(pdfPages(path), -1);
    EXPECT_EQ(pdfPages(path, std::string(" harbor-river-2817")), 1);
    EXPECT_TRUE(qpdfChecks(path, " harbor-river-2817"));
    EXPECT_TRUE(lockedWithAES256(path, " harbor-river-2817"));
    EXPECT_EQ(f.files(), 1u);
    // A PIN sent as a JSON number locks the file with its digits.
    const JSONValue pin = f.exportWith({{"kind", "invoice"}, {"number", "INV-0042"}, {"password", 48291375}});
    EXPECT_EQ(pin["password_protected"]->flag(), true);
    const std::filesystem::path locked = pin["path"]->string().value();
    EXPECT_EQ(pdfPages(locked), -1);
    EXPECT_EQ(pdfPages(locked, std::string("48291375")), 1);
}

TEST(AgentPDFTest, FileNamesStayOneComponentOfTheExportFolder) {
    EXPECT_EQ(AgentPDF::safe("Acme/North: 2026"), "Acme-North- 2026");
    EXPECT_EQ(AgentPDF::safe(" ../..\\etc|x*?\"<>% "), "..-..-etc-x------");
    EXPECT_EQ(AgentPDF::safe("a\x01" "b"), "a-b");
    ExportBooks f;
    for (const char* number : {"../../escape", "..", "/etc/passwd"}) {
        BusinessDocument invoice = f.shop.draft({{"Work", "1", "10"}});
        invoice.number = number;
        invoice.status = DocumentStatus::issued;
        f.shop.books.documents.append(invoice);
        try {
            const JSONValue reply = f.exportWith({{"kind", "invoice"}, {"number", number}});
            EXPECT_EQ(std::filesystem::path(reply["path"]->string().value()).parent_path(), f.folder.path()) << number;
        } catch (const ToolError& error) {
            EXPECT_EQ(std::string(error.what()), std::string("Couldn\u2019t write the PDF: ") + number + " makes no file name.");
        }
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(f.folder.path())) {
        EXPECT_EQ(entry.path().parent_path(), f.folder.path());
    }
}

// An export never writes through a link at its name nor over a file of the user's: it takes the
// next free number and answers with the path written, a file only the user reads.
TEST(AgentPDFTest, AnExportFollowsNoLinkAndReplacesNoFile) {
    ExportBooks f;
    test::TempFolder elsewhere;
    writeFileAtomically(elsewhere / "target.pdf", "outside");
    std::filesystem::create_symlink(elsewhere / "target.pdf", f.folder / "INV-0042.pdf");
    writeFileAtomically(f.folder / "INV-0042 2.pdf", "the user's own");
    const mode_t mask = ::umask(0);
    const JSONValue reply = f.exportWith({{"kind", "invoice"}, {"number", "INV-0042"}});
    const JSONValue again = f.exportWith({{"kind", "invoice"}, {"number", "INV-0042"}});
    ::umask(mask);
    const std::filesystem::path path = reply["path"]->string().value();
    EXPECT_EQ(path, f.folder / "INV-0042 3.pdf");
    EXPECT_EQ(again["path"]->string(), (f.folder / "INV-0042 4.pdf").string());
    EXPECT_EQ(pdfPages(path), 1);
    EXPECT_EQ(test::permissionBits(path), 0600u);
    EXPECT_EQ(readFile(elsewhere / "target.pdf"), "outside");
    EXPECT_EQ(readFile(f.folder / "INV-0042 2.pdf"), "the user's own");
    EXPECT_TRUE(std::filesystem::is_symlink(f.folder / "INV-0042.pdf"));

    // A folder made for exports is the user's alone too.
    const std::filesystem::path made = f.folder / "Kelvo Exports" / "Shop";
    const mode_t wide = ::umask(0);
    const JSONValue fresh = AgentPDF::exportPDF(JSONValue::makeObject({{"kind", "invoice"}, {"number", "INV-0042"}}),
                                                f.shop.books, day("2026-03-10"), made);
    ::umask(wide);
    EXPECT_EQ(fresh["path"]->string(), (made / "INV-0042.pdf").string());
    EXPECT_EQ(test::permissionBits(made), 0700u);
    EXPECT_EQ(test::permissionBits(made.parent_path()), 0700u);
    EXPECT_EQ(test::permissionBits(made / "INV-0042.pdf"), 0600u);
}

// The folders the program keeps in the documents folder are treated as the files are: a link at
// one of their names (to a folder others read) is left as it is and the next free name taken,
// and the folder written into is the user's alone, one found 0755 included.
TEST(AgentPDFTest, TheExportFoldersFollowNoLinkAndAreTheUsersAlone) {
    ExportBooks f;
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QByteArray::fromStdString(f.folder.path().string()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((f.folder / "config").string()));
    qunsetenv("KELVO_EXPORT_DIR");
    const std::filesystem::path exports = f.folder / "Documents" / "Kelvo Exports";
    const struct {
        const char* name;
        std::filesystem::path link;
        std::filesystem::path written;
    } cases[] = {
        {"the books' folder a link", exports / "Shop", exports / "Shop 2"},
        {"the exports folder a link", exports, f.folder / "Documents" / "Kelvo Exports 2" / "Shop"},
    };
    for (const auto& c : cases) {
        test::TempFolder elsewhere;
        std::filesystem::permissions(elsewhere.path(), std::filesystem::perms(0755));
        std::filesystem::remove_all(f.folder / "Documents");
        std::filesystem::create_directories(c.link.parent_path());
        std::filesystem::permissions(c.link.parent_path(), std::filesystem::perms(0755));
        std::filesystem::create_directory_symlink(elsewhere.path(), c.link);
        const JSONValue reply = AgentPDF::exportPDF(
            JSONValue::makeObject({{"kind", "invoice"}, {"number", "INV-0042"}}), f.shop.books, day("2026-03-10"));
        EXPECT_EQ(reply["path"]->string(), (c.written / "INV-0042.pdf").string()) << c.name;
        EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path())) << c.name;
        EXPECT_TRUE(std::filesystem::is_symlink(c.link)) << c.name;
        EXPECT_EQ(test::permissionBits(c.written), 0700u) << c.name;
        EXPECT_EQ(test::permissionBits(c.written.parent_path()), 0700u) << c.name;
        EXPECT_EQ(test::permissionBits(c.written / "INV-0042.pdf"), 0600u) << c.name;
    }
    qputenv("HOME", home);
    if (config.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", config);
    }
}

TEST(AgentPDFTest, TheExportFolderIsChosenByTheEnvironmentElseTheDocumentsFolder) {
    Shop shop;
    shop.books.name = "Acme/North: 2026";
    qputenv("KELVO_EXPORT_DIR", "");
    const std::filesystem::path standard = AgentPDF::folder(shop.books);
    EXPECT_EQ(standard.filename(), "Acme-North- 2026");
    EXPECT_EQ(standard.parent_path().filename(), "Kelvo Exports");
    qputenv("KELVO_EXPORT_DIR", "/tmp/chosen");
    EXPECT_EQ(AgentPDF::folder(shop.books), std::filesystem::path("/tmp/chosen"));
    qunsetenv("KELVO_EXPORT_DIR");
}

// The demo books ten days into December, exported into a folder of their own.
struct DemoExport {
    const Workspace books = SampleData::demo();
    TempFolder folder;
    // English texts while it lives; the language found comes back after it.
    const test::ScopedLanguage english{AppLanguage::en, test::ScopedLanguage::textsOnly};
    DemoExport() { installParts(); }
    JSONValue exportWith(const JSONValue& arguments) const {
        return AgentPDF::exportPDF(arguments, books, day("2026-12-10"), folder.path());
    }
};

// The financial reports, the month-end pack and the insights of the demo books, ten days into
// December: each names its title and file as an agent is told, and its pages read back.
TEST(AgentPDFTest, ReportsThePackAndInsightsWriteTheirPages) {
    DemoExport f;
    const struct {
        const char* kind;
        const char* title;
        const char* printed; // the heading on the first page
        const char* file;
    } cases[] = {
        {"profit_and_loss", "Profit and Loss", "Profit and loss", "Profit and Loss 2026-12-10"},
        {"balance_sheet", "Balance Sheet", "Balance sheet", "Balance Sheet 2026-12-10"},
        {"cash_flow", "Cash Flow Statement", "Cash flow", "Cash Flow Statement 2026-12-10"},
        {"trial_balance", "Trial Balance", "Trial balance", "Trial Balance 2026-12-10"},
        {"aging", "Receivables Aging", "Receivables aging", "Receivables Aging 2026-12-10"},
        {"month_end_pack", "Month-end pack", "Month-end pack", "Month-end pack December 2026"},
        {"analytics", "Analytics", "Analytics", "Analytics 2026-12-10"},
        {"forecast", "Cash forecast", "Cash forecast", "Cash forecast 2026-12-10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const JSONValue reply = f.exportWith(JSONValue::makeObject({{"kind", c.kind}}));
        EXPECT_EQ(reply["title"]->string(), c.title);
        const std::filesystem::path path = reply["path"]->string().value();
        EXPECT_EQ(path, f.folder / (std::string(c.file) + ".pdf"));
        const std::int64_t pages = reply["pages"]->integer().value_or(0);
        EXPECT_GE(pages, 1);
        EXPECT_EQ(pdfPages(path), pages);
        EXPECT_TRUE(qpdfChecks(path));
        if (const std::optional<std::string> text = pdfText(path)) {
            const std::string line = oneLine(*text);
            EXPECT_NE(line.find(c.printed), std::string::npos) << line;
            EXPECT_NE(line.find("Page " + std::to_string(pages) + " of " + std::to_string(pages)), std::string::npos)
                << line;
        }
    }
    // A pack of several statements runs to more than a page.
    EXPECT_GT(f.exportWith(JSONValue::makeObject({{"kind", "month_end_pack"}}))["pages"]->integer().value_or(0), 1);
}

// Without period arguments a report covers the current month up to today; "month" of an
// earlier month covers that whole month; "period" and "from"/"to" name it themselves. The
// file names the period's end; the page, its wording (a long one is cut short on the page).
TEST(AgentPDFTest, AReportCoversTheWorkingMonthUnlessAPeriodIsGiven) {
    DemoExport f;
    const struct {
        JSONValue arguments;
        const char* file;
        const char* period;
    } cases[] = {
        {JSONValue::makeObject({{"kind", "profit_and_loss"}}), "Profit and Loss 2026-12-10",
         "For the period from December 1, 2026"},
        {JSONValue::makeObject({{"kind", "profit_and_loss"}, {"month", "2026-11-15"}}), "Profit and Loss 2026-11-30",
         "For the month ended November 30, 2026"},
        {JSONValue::makeObject({{"kind", "profit_and_loss"}, {"period", "Last quarter"}}), "Profit and Loss 2026-09-30",
         "For the quarter ended September 30, 2026"},
        {JSONValue::makeObject({{"kind", "profit_and_loss"}, {"from", "2026-07-10"}, {"to", "2026-11-20"}}),
         "Profit and Loss 2026-11-20", "For the period from July 10, 2026"},
        {JSONValue::makeObject({{"kind", "balance_sheet"}, {"month", "2026-10-01"}}), "Balance Sheet 2026-10-31",
         "As of October 31, 2026"},
        {JSONValue::makeObject({{"kind", "month_end_pack"}, {"month", "2026-10-20"}}), "Month-end pack October 2026",
         "For the month ended October 31, 2026"},
        // The analytics of an earlier month read up to it; the file is named on the day made.
        {JSONValue::makeObject({{"kind", "analytics"}, {"month", "2026-11-15"}}), "Analytics 2026-12-10",
         "November 2026"},
        // A month before the books start spans itself alone, not back from their first month.
        {JSONValue::makeObject({{"kind", "analytics"}, {"month", "2020-06-15"}}), "Analytics 2026-12-10 2",
         "USD \u00B7 Jun 2020 Revenue \u00B7 since Jun 2020"},
        // A report as of a day takes `to` alone; a period given only its end is that end's month.
        {JSONValue::makeObject({{"kind", "balance_sheet"}, {"to", "2026-06-30"}}), "Balance Sheet 2026-06-30",
         "As of June 30, 2026"},
        {JSONValue::makeObject({{"kind", "trial_balance"}, {"to", "2026-06-30"}}), "Trial Balance 2026-06-30",
         "As of June 30, 2026"},
        {JSONValue::makeObject({{"kind", "aging"}, {"to", "2026-06-30"}}), "Receivables Aging 2026-06-30",
         "As of June 30, 2026"},
        {JSONValue::makeObject({{"kind", "profit_and_loss"}, {"to", "2026-06-30"}}), "Profit and Loss 2026-06-30",
         "For the month ended June 30, 2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const JSONValue reply = f.exportWith(c.arguments);
        const std::filesystem::path path = reply["path"]->string().value();
        EXPECT_EQ(path.filename(), std::string(c.file) + ".pdf");
        if (const std::optional<std::string> text = pdfText(path)) {
            EXPECT_NE(oneLine(*text).find(c.period), std::string::npos) << oneLine(*text);
        }
    }
}

// Up to today: the statement ages what is open as of its last day, and an invoice due after
// today is not yet overdue.
TEST(AgentPDFTest, AStatementCoversTheQuarterToDateUnlessAPeriodIsGiven) {
    ExportBooks f;
    BusinessDocument later = f.shop.draft({{"Retainer", "1", "400"}}, "2026-02-20"); // due 2026-03-22
    later.number = "INV-0045";
    later.status = DocumentStatus::issued;
    f.shop.books.documents.append(later);
    const JSONValue quarter = f.exportWith({{"kind", "statement"}, {"contact_name", "acme"}});
    EXPECT_EQ(quarter["title"]->string(), "Statement Acme");
    EXPECT_EQ(quarter["pages"]->integer(), 1);
    const std::filesystem::path path = quarter["path"]->string().value();
    EXPECT_EQ(path, f.folder / "Statement Acme 2026-03-10.pdf");
    EXPECT_EQ(pdfPages(path), 1);
    if (const std::optional<std::string> text = pdfText(path)) {
        EXPECT_NE(text->find("INV-0042"), std::string::npos);
        EXPECT_NE(oneLine(*text).find("Jan 1, 2026 \u2013 Mar 10, 2026"), std::string::npos) << oneLine(*text);
        EXPECT_EQ(text->find("1\u201330 days"), std::string::npos) << *text;
    }
    // The whole quarter when asked for, aged on its last day.
    const JSONValue whole = f.exportWith({{"kind", "statement"}, {"contact_name", "Acme"}, {"period", "This quarter"}});
    EXPECT_EQ(std::filesystem::path(whole["path"]->string().value()).filename(), "Statement Acme 2026-03-31.pdf");
    if (const std::optional<std::string> text = pdfText(whole["path"]->string().value())) {
        EXPECT_NE(text->find("1\u201330 days"), std::string::npos) << *text;
    }
    const JSONValue month = f.exportWith({{"kind", "statement"}, {"contact_name", "Acme"}, {"period", "Last month"}});
    EXPECT_EQ(std::filesystem::path(month["path"]->string().value()).filename(), "Statement Acme 2026-02-28.pdf");
}

// The MCP server runs without the window toolkit: the window program paints each PDF in a
// process of its own, on an offscreen application.
TEST(AgentPDFTest, AnAgentExportsThroughTheMCPServer) {
    ExportBooks f;
    const std::filesystem::path books = f.folder / "Shop.kelvo";
    WorkspaceFile(books).save(f.shop.books);
    const std::filesystem::path exports = f.folder / "exports";
    const QList<QByteArray> lines = serverReplies(
        f.folder, books,
        R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":"2025-06-18","clientInfo":{"name":"Probe"}}})"
        "\n" +
            exportCall(2, R"({"kind":"invoice","number":"INV-0042","password":"juniper-quartz-5120"})") +
            exportCall(3, R"({"kind":"profit_and_loss"})") +
            exportCall(4, R"({"kind":"statement","contact_name":"Acme","from":"2026-03-01","to":"2026-03-31"})") +
            exportCall(5, R"({"kind":"invoice","number":"INV-9999"})"),
        exports);
    ASSERT_GE(lines.size(), 5);
    const JSONValue reply = JSONValue::parse(lines[1].toStdString());
    const JSONValue* result = reply["result"];
    ASSERT_NE(result, nullptr) << lines[1].toStdString();
    EXPECT_FALSE((*result)["isError"] != nullptr && (*result)["isError"]->flag().value_or(false)) << lines[1].toStdString();
    const JSONValue answer = JSONValue::parse((*(*result)["content"]->array())[0]["text"]->string().value());
    const std::filesystem::path path = answer["path"]->string().value_or("");
    EXPECT_EQ(path, exports / "INV-0042.pdf");
    EXPECT_EQ(answer["password_protected"]->flag(), true);
    EXPECT_EQ(pdfPages(path), -1);
    EXPECT_EQ(pdfPages(path, std::string("juniper-quartz-5120")), 1);
    EXPECT_TRUE(qpdfChecks(path, "juniper-quartz-5120"));
    if (const std::optional<std::string> text = pdfText(path, "juniper-quartz-5120")) {
        EXPECT_NE(text->find("INV-0042"), std::string::npos);
        EXPECT_NE(text->find("Acme"), std::string::npos);
    }
    // A report is painted by the same process, on its own pages.
    const JSONValue report = JSONValue::parse(lines[2].toStdString());
    ASSERT_NE(report["result"], nullptr) << lines[2].toStdString();
    const JSONValue made = JSONValue::parse((*(*report["result"])["content"]->array())[0]["text"]->string().value());
    ASSERT_NE(made["path"], nullptr) << lines[2].toStdString();
    const std::filesystem::path pnl = made["path"]->string().value_or("");
    EXPECT_EQ(pnl.parent_path(), exports);
    EXPECT_EQ(pnl.filename().string().rfind("Profit and Loss 20", 0), 0u) << pnl;
    EXPECT_EQ(made["title"]->string(), "Profit and Loss");
    EXPECT_EQ(pdfPages(pnl), made["pages"]->integer());
    if (const std::optional<std::string> text = pdfText(pnl)) {
        EXPECT_NE(text->find("Profit and loss"), std::string::npos);
    }
    // So is a customer's statement.
    const JSONValue statement = JSONValue::parse(lines[3].toStdString());
    ASSERT_NE(statement["result"], nullptr) << lines[3].toStdString();
    const JSONValue sent = JSONValue::parse((*(*statement["result"])["content"]->array())[0]["text"]->string().value());
    ASSERT_NE(sent["path"], nullptr) << lines[3].toStdString();
    const std::filesystem::path statementPath = sent["path"]->string().value_or("");
    EXPECT_EQ(statementPath, exports / "Statement Acme 2026-03-31.pdf");
    EXPECT_EQ(pdfPages(statementPath), 1);
    if (const std::optional<std::string> text = pdfText(statementPath)) {
        EXPECT_NE(text->find("INV-0042"), std::string::npos);
    }
    // A refusal reaches the agent with the painter's own sentence.
    const JSONValue refused = JSONValue::parse(lines[4].toStdString());
    ASSERT_NE(refused["result"], nullptr) << lines[4].toStdString();
    EXPECT_EQ((*refused["result"])["isError"]->flag(), true) << lines[4].toStdString();
    const std::string sentence = (*(*refused["result"])["content"]->array())[0]["text"]->string().value_or("");
    EXPECT_EQ(sentence.rfind("No invoice numbered INV-9999", 0), 0u) << sentence;
}

// Through the server too, the books' export folder in the documents folder is reached through
// no link: the PDF goes into a folder of the user's alone, the link's target stays empty.
TEST(AgentPDFTest, AnAgentsExportFollowsNoLinkToItsFolder) {
    ExportBooks f;
    const std::filesystem::path books = f.folder / "Shop.kelvo";
    WorkspaceFile(books).save(f.shop.books);
    test::TempFolder elsewhere;
    const std::filesystem::path exports = f.folder / "Documents" / "Kelvo Exports";
    std::filesystem::create_directories(exports);
    std::filesystem::create_directory_symlink(elsewhere.path(), exports / "Shop");
    const QList<QByteArray> lines =
        serverReplies(f.folder, books, exportCall(1, R"({"kind":"invoice","number":"INV-0042"})"), std::nullopt);
    ASSERT_FALSE(lines.empty());
    const JSONValue answer = toolAnswer(lines[0]);
    ASSERT_NE(answer["path"], nullptr) << lines[0].toStdString();
    EXPECT_EQ(answer["path"]->string(), (exports / "Shop 2" / "INV-0042.pdf").string());
    EXPECT_EQ(test::permissionBits(exports / "Shop 2"), 0700u);
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
}

// The text of the PDF at `path` as its reader sees it, on one line: pdftotext's with the Arabic
// letters' joined shapes as the letters (CJK text as read), without the direction marks it puts
// around right-to-left runs; none without pdftotext.
std::optional<std::string> readText(const std::filesystem::path& path) {
    const std::optional<std::string> text = pdfText(path);
    if (!text) return std::nullopt;
    QString normal = QString::fromStdString(withArabicLetters(*text));
    normal.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}]")));
    return oneLine(normal.toStdString());
}

// The server's PDF of a report or a document is the one the window's Export writes: a report in
// the interface language and number style the user chose, its amounts with the minor units of
// the books' reporting currency; a document in its print language (the contact's, else the
// books', else the interface language).
TEST(AgentPDFTest, AnAgentsPDFIsWrittenInTheLanguageAndNumberStyleTheUserChose) {
    struct Export {
        std::string arguments;
        std::vector<std::string> shows;
        std::vector<std::string> hides;
    };
    struct Case {
        const char* what;
        const char* language;
        const char* numberStyle; // none: the region's
        bool yen;                // books in yen with one sale posted first, else the demo books
        std::vector<Export> exports;
    };
    const std::string december = R"({"kind":"profit_and_loss","month":"2026-12-01"})";
    const Case cases[] = {
        {"French with spaces and commas",
         "fr",
         "1 234,56",
         false,
         {{december, {"Compte de résultat", "Pour le mois clos le 31 décembre 2026", "5 200,00"},
           {"Profit and loss", "5,200.00"}}}},
        {"Japanese",
         "ja",
         nullptr,
         false,
         {{R"({"kind":"invoice","number":"INV-0018"})", {"請求書", "請求先", "2026年12月7日"},
           {"Invoice", "Billed to", "Dec 7, 2026", "⽉", "⽇"}},
          // Halcyon Labs reads its documents in Indonesian.
          {R"({"kind":"invoice","number":"INV-0013"})", {"Faktur", "Ditagihkan kepada"}, {"請求書", "Invoice"}}}},
        {"Simplified Chinese",
         "zh-Hans",
         nullptr,
         false,
         {{december, {"利润表", "截至2026年12月31日的月度", "收入合计"}, {"Profit and loss", "⼊", "⽉", "⽇"}}}},
        {"Arabic",
         "ar",
         nullptr,
         false,
         {{R"({"kind":"invoice","number":"INV-0018"})", {"فاتورة إلى", "ديسمبر"}, {"Invoice", "Billed to"}},
          {december, {"قائمة الدخل", "ديسمبر"}, {"Profit and loss", "December"}}}},
        {"English, books in yen",
         "en",
         nullptr,
         true,
         {{R"({"kind":"profit_and_loss","from":"2026-12-01","to":"2026-12-31"})", {"Profit and loss", "110,000"},
           {"110,000.00"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        Preferences preferences(folder / "config" / "Kelvo" / "preferences.json");
        preferences.set("language", JSONValue(c.language));
        if (c.numberStyle != nullptr) preferences.set("numberStyle", JSONValue(c.numberStyle));
        const std::filesystem::path books = folder / "Books.kelvo";
        std::string calls;
        int id = 0;
        if (c.yen) {
            WorkspaceFile(books).save(emptyBooks("Tokyo", CurrencyCode("JPY")));
            calls += toolCall(++id, "record_transactions",
                              R"({"post":true,"transactions":[{"date":"2026-12-03","amount":"110000",)"
                              R"("bank_account_code":"1010","account_code":"4000","memo":"Design"}]})");
        } else {
            WorkspaceFile(books).save(SampleData::demo());
        }
        const int first = id;
        for (const Export& each : c.exports) calls += exportCall(++id, each.arguments);
        const QList<QByteArray> lines = serverReplies(folder, books, calls, folder / "exports");
        ASSERT_GE(lines.size(), id);
        for (std::size_t at = 0; at < c.exports.size(); ++at) {
            const Export& each = c.exports[at];
            SCOPED_TRACE(each.arguments);
            const QByteArray& line = lines[first + static_cast<int>(at)];
            const JSONValue answer = toolAnswer(line);
            ASSERT_NE(answer["path"], nullptr) << line.toStdString();
            const std::optional<std::string> text = readText(answer["path"]->string().value_or(""));
            if (!text) continue;
            for (const std::string& shown : each.shows) EXPECT_NE(text->find(shown), std::string::npos) << shown << "\n" << *text;
            for (const std::string& hidden : each.hides) EXPECT_EQ(text->find(hidden), std::string::npos) << hidden << "\n" << *text;
        }
    }
}

// The server names its files and titles as the window's Export does, in the user's language.
TEST(AgentPDFTest, AnAgentsPDFIsNamedInTheLanguageTheUserChose) {
    const std::string statement =
        R"({"kind":"statement","contact_name":"Acme Robotics","from":"2026-10-01","to":"2026-12-31"})";
    const std::string december = R"({"kind":"profit_and_loss","month":"2026-12-01"})";
    const struct {
        const char* language;
        std::string arguments;
        std::string title;
        std::string file;
    } cases[] = {
        {"en", statement, "Statement Acme Robotics", "Statement Acme Robotics 2026-12-31.pdf"},
        {"de", statement, "Kontoauszug Acme Robotics", "Kontoauszug Acme Robotics 2026-12-31.pdf"},
        // A customer's statement, not a bank's (明細書, Rekening koran): the word of its file's name.
        {"ja", statement, "取引明細書 Acme Robotics", "取引明細書 Acme Robotics 2026-12-31.pdf"},
        {"id", statement, "Laporan rekening Acme Robotics", "Laporan rekening Acme Robotics 2026-12-31.pdf"},
        {"de", december, "Gewinn- und Verlustrechnung", "Gewinn- und Verlustrechnung 2026-12-31.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.arguments);
        TempFolder folder;
        Preferences preferences(folder / "config" / "Kelvo" / "preferences.json");
        preferences.set("language", JSONValue(c.language));
        const std::filesystem::path books = folder / "Books.kelvo";
        WorkspaceFile(books).save(SampleData::demo());
        const QList<QByteArray> lines = serverReplies(folder, books, exportCall(1, c.arguments), folder / "exports");
        ASSERT_FALSE(lines.isEmpty());
        const JSONValue answer = toolAnswer(lines[0]);
        ASSERT_NE(answer["path"], nullptr) << lines[0].toStdString();
        EXPECT_EQ(answer["title"]->string(), c.title);
        EXPECT_EQ(std::filesystem::path(*answer["path"]->string()).filename().string(), c.file);
    }
}

} // namespace
} // namespace kelvo
