#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "app/l10n/L10n.h"
#include "app/views/paper/AgentPDF.h"
#include "core/agent/AgentTool.h"
#include "core/books/WorkspaceFile.h"
#include "core/mcp/ChatKeys.h"
#include "support/DocumentShop.h"
#include "support/TempFolder.h"
#include "views/paper/PaperTestSupport.h"

namespace kelvo {
namespace {

using namespace test;

struct ExportBooks {
    Shop shop;
    TempFolder folder;
    ExportBooks() {
        L10n::use(AppLanguage::en);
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
        {JSONValue::makeObject({{"kind", "invoice"}}), "No invoice numbered (missing). Use list_documents to find it."},
        {JSONValue::makeObject({{"kind", "bill"}, {"number", "INV-0042"}}), "No bill numbered INV-0042. Use list_documents to find it."},
        {JSONValue::makeObject({{"kind", "invoice"}, {"number", "INV-0043"}}),
         "INV-0043 is still a draft. Issue it first (issue_document), then export it."},
        {JSONValue::makeObject({{"kind", "invoice"}, {"number", "INV-0042"}, {"term", 0}}), "INV-0042 has no term 0."},
        {JSONValue::makeObject({{"kind", "invoice"}, {"number", "INV-0042"}, {"term", 4}}), "INV-0042 has no term 4."},
        {JSONValue::makeObject({{"kind", "invoice"}, {"number", "INV-0042"}, {"password", "  abcde "}}), "password needs at least 6 characters"},
        {JSONValue::makeObject({{"kind", "invoice"}, {"number", "INV-0042"}, {"from", "2026-03-10"}, {"to", "2026-03-01"}}),
         "from must be on or before to"},
        {JSONValue::makeObject({{"kind", "invoice"}, {"number", "INV-0042"}, {"month", "March"}}), "month must be a date as YYYY-MM-DD"},
        {JSONValue::makeObject({{"kind", "receipt"}}),
         "Unknown kind receipt. Use invoice, bill, profit_and_loss, balance_sheet, cash_flow, trial_balance, aging, "
         "month_end_pack, analytics or forecast."},
    };
    for (const auto& [arguments, sentence] : cases) EXPECT_EQ(f.refusal(arguments), sentence);
    // A refused password leaves no unprotected file behind.
    EXPECT_EQ(f.files(), 0u);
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

// The MCP server process has no display: it paints on its own offscreen application.
TEST(AgentPDFTest, AnAgentExportsThroughTheMCPServer) {
    ExportBooks f;
    const std::filesystem::path books = f.folder / "Shop.kelvo";
    WorkspaceFile(books).save(f.shop.books);
    const std::filesystem::path exports = f.folder / "exports";
    const std::string key = ChatKeys(f.folder / "run" / "Kelvo" / "chat-keys").issue();
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), QString::fromStdString(f.folder.path().string()));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((f.folder / "config").string()));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString((f.folder / "data").string()));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString((f.folder / "run").string()));
    environment.insert(QStringLiteral("KELVO_CHAT_KEY"), QString::fromStdString(key));
    environment.insert(QStringLiteral("KELVO_EXPORT_DIR"), QString::fromStdString(exports.string()));
    QProcess server;
    server.setProcessEnvironment(environment);
    server.start(QStringLiteral(KELVO_EXECUTABLE),
                 {QStringLiteral("--mcp"), QStringLiteral("--chat"), QStringLiteral("--file"), QString::fromStdString(books.string())});
    ASSERT_TRUE(server.waitForStarted(10000));
    server.write(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":"2025-06-18","clientInfo":{"name":"Probe"}}})"
                 "\n"
                 R"({"jsonrpc":"2.0","id":2,"method":"tools/call","params":{"name":"export_pdf","arguments":{"kind":"invoice","number":"INV-0042","password":"juniper-quartz-5120"}}})"
                 "\n");
    server.closeWriteChannel();
    ASSERT_TRUE(server.waitForFinished(60000));
    const QList<QByteArray> lines = server.readAllStandardOutput().split('\n');
    ASSERT_GE(lines.size(), 2);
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
}

} // namespace
} // namespace kelvo
