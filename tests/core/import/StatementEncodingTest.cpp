// Statements in the encodings Japanese, Chinese, Arab and Russian banks write, read as written in
// any books, and Latin statements that must never be taken for them.
#include <gtest/gtest.h>

#include <unicode/ucnv.h>

#include <string>
#include <variant>
#include <vector>

#include "core/books/LocalizedName.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/import/StatementEncoding.h"
#include "core/import/StatementFile.h"
#include "core/records/Account.h"

namespace kelvo {
namespace {

using E = StatementEncoding;

// `text` (UTF-8) as the converter `name` writes it, as a bank's program saves its export.
std::string bytesIn(const std::string& text, const char* name) {
    std::string bytes(text.size() * 4 + 16, '\0');
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length = ucnv_convert(name, "UTF-8", bytes.data(), static_cast<std::int32_t>(bytes.size()),
                                             text.data(), static_cast<std::int32_t>(text.size()), &status);
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    bytes.resize(static_cast<std::size_t>(length));
    return bytes;
}

// A Japanese bank's account history: quoted cells, full-width letters and the half-width kana
// of the payers' names.
const std::string japanese = "\"取引日\",\"摘要\",\"お支払金額\",\"お預り金額\",\"残高\",\"メモ\"\r\n"
                             "\"2026/12/01\",\"振込　ｶ)ﾔﾏﾀﾞｼｮｳｼﾞ\",\"\",\"182,838\",\"1,310,401\",\"\"\r\n"
                             "\"2026/12/05\",\"ＡＴＭ　セブン銀行\",\"20,000\",\"\",\"1,290,401\",\"\"\r\n"
                             "\"2026/12/10\",\"口座振替　NTTﾄﾞｺﾓ\",\"8,640\",\"\",\"1,281,761\",\"携帯電話\"\r\n";
// A Chinese bank's statement.
const std::string chinese = "交易日期,摘要,交易场所,收入金额,支出金额,余额,对方户名\n"
                            "2026-12-01,转账,网上银行,1500.00,,8200.00,上海星辰贸易有限公司\n"
                            "2026-12-02,消费,支付宝,,36.50,8163.50,美团外卖\n";
// An Arab bank's statement.
const std::string arabic = "التاريخ,الوصف,مدين,دائن,الرصيد\n"
                           "01/12/2026,تحويل وارد من شركة النور,,1500.00,8200.00\n"
                           "02/12/2026,سحب نقدي - صراف آلي,300.00,,7900.00\n";
// A Russian bank's statement, its payee's name in the quotes Russian writes.
const std::string russian = "Дата;Описание;Приход;Расход;Остаток\n"
                            "01.12.2026;Перевод от ООО «Ромашка»;1500,00;;8200,00\n"
                            "02.12.2026;Оплата услуг связи;;300,00;7900,00\n";

constexpr E everyEncoding[] = {E::none, E::shiftJIS, E::gb18030, E::windows1256, E::windows1251};

const char* converterOf(E encoding) {
    switch (encoding) {
    case E::shiftJIS: return "windows-31j";
    case E::gb18030: return "gb18030";
    case E::windows1256: return "windows-1256";
    case E::windows1251: return "windows-1251";
    case E::none: break;
    }
    return "windows-1252";
}

TEST(StatementEncodingTest, TheFixturesAreTheBytesTheBanksWrite) {
    // 日付 and 振込 as CP932 writes them; ｶ a single byte; 转账 in GB18030; تحويل in Windows-1256;
    // Дата in Windows-1251.
    EXPECT_EQ(bytesIn("日付,振込ｶ", "windows-31j"), "\x93\xFA\x95\x74,\x90\x55\x8D\x9E\xB6");
    EXPECT_EQ(bytesIn("转账", "gb18030"), "\xD7\xAA\xD5\xCB");
    EXPECT_EQ(bytesIn("تحويل", "windows-1256"), "\xCA\xCD\xE6\xED\xE1");
    EXPECT_EQ(bytesIn("Дата", "windows-1251"), "\xC4\xE0\xF2\xE0");
}

// The file decides: a statement in any of the encodings reads as written whatever encoding the
// books or the account would prefer, English books in US dollars among them.
TEST(StatementEncodingTest, AStatementReadsAsWrittenWhateverTheBooksPrefer) {
    struct Case {
        const char* name;
        E encoding;
        const std::string& text;
        std::size_t rows;
        std::vector<std::string> header;
        std::string memo; // the second cell of the first line
    };
    const Case cases[] = {
        {"Japanese", E::shiftJIS, japanese, 4, {"取引日", "摘要", "お支払金額", "お預り金額", "残高", "メモ"},
         "振込　ｶ)ﾔﾏﾀﾞｼｮｳｼﾞ"},
        {"Chinese", E::gb18030, chinese, 3, {"交易日期", "摘要", "交易场所", "收入金额", "支出金额", "余额", "对方户名"},
         "转账"},
        {"Arabic", E::windows1256, arabic, 3, {"التاريخ", "الوصف", "مدين", "دائن", "الرصيد"},
         "تحويل وارد من شركة النور"},
        {"Russian", E::windows1251, russian, 3, {"Дата", "Описание", "Приход", "Расход", "Остаток"},
         "Перевод от ООО «Ромашка»"},
    };
    for (const Case& c : cases) {
        const std::string bytes = bytesIn(c.text, converterOf(c.encoding));
        ASSERT_NE(bytes, c.text) << "the fixture is not in its encoding";
        EXPECT_EQ(decodedIn(bytes, c.encoding), c.text) << c.name;
        for (const E preferred : everyEncoding) {
            SCOPED_TRACE(std::string(c.name) + " where " + converterOf(preferred) + " is preferred");
            EXPECT_EQ(decodeStatementText(bytes, preferred), c.text);
            const auto read = readStatement(bytes, "statement.csv", std::nullopt, preferred);
            ASSERT_TRUE(std::holds_alternative<StatementRead>(read));
            const CSVTable& table = std::get<StatementRead>(read).table;
            ASSERT_EQ(table.rows.size(), c.rows);
            EXPECT_EQ(table.rows[0], c.header);
            EXPECT_EQ(table.rows[1][1], c.memo);
        }
    }
}

// A file too short for the detection to tell two readings apart (a Japanese one reads as hanzi
// too): the account's, then the books' encoding breaks the tie, and without either the order
// that is right most often, Japanese before Chinese.
TEST(StatementEncodingTest, ATieIsBrokenByThePreferenceElseJapaneseFirst) {
    const std::string shortJapanese = "日付,摘要,金額\n2024/05/01,振込,-350\n";
    const std::string bytes = bytesIn(shortJapanese, "windows-31j");
    ASSERT_TRUE(decodedIn(bytes, E::gb18030).has_value()) << "the fixture reads both ways";
    const std::string asChinese = *decodedIn(bytes, E::gb18030);
    EXPECT_EQ(decodeStatementText(bytes, E::none), shortJapanese);
    EXPECT_EQ(decodeStatementText(bytes, E::shiftJIS), shortJapanese);
    EXPECT_EQ(decodeStatementText(bytes, E::windows1251), shortJapanese);
    EXPECT_EQ(decodeStatementText(bytes, E::gb18030), asChinese);
    EXPECT_EQ(scriptReading(bytes)->first, E::shiftJIS);
}

TEST(StatementEncodingTest, LatinStatementsReadAsWindows1252WhateverTheBooksPrefer) {
    // Latin statements decode in Shift_JIS or GB18030 too ("ä" and the "h" after it make one
    // kanji) and always in Windows-1256 and Windows-1251, but as single signs inside Latin words
    // or as symbols alone.
    const std::vector<std::pair<const char*, std::string>> latin = {
        {"German", bytesIn("Buchungstag;Verwendungszweck;Betrag;W\u00e4hrung\n01.12.2026;\u00dcberweisung M\u00fcller "
                           "GmbH;-12,50;EUR\n",
                           "windows-1252")},
        {"French", bytesIn("Date;Libell\u00e9;Montant\n01/12/2026;Pr\u00e9l\u00e8vement EDF;-45,20\n", "windows-1252")},
        {"French capitals", bytesIn("Date;Texte;Montant\n01/12/2026;SOCI\u00c9T\u00c9 G\u00c9N\u00c9RALE;-45,20\n",
                                    "windows-1252")},
        {"signs alone", bytesIn("Date,Text,Amount\n2026-12-01,Freezer 25\u00b0 \u00b12 \u00ab1\u00bb,-3.00\n",
                                "windows-1252")},
        {"a Spanish name", bytesIn("Fecha,Concepto,Importe\n01/12/2026,N\u00f3mina Pe\u00f1a,2500.00\n", "windows-1252")},
        {"a Portuguese one", bytesIn("Data;Hist\u00f3rico;Valor\n01/12/2026;Transfer\u00eancia Jo\u00e3o;-80,00\n",
                                     "windows-1252")},
    };
    for (const auto& [name, bytes] : latin) {
        const std::optional<std::string> windows1252 = strictlyDecoded(bytes, "windows-1252");
        ASSERT_TRUE(windows1252.has_value()) << name;
        EXPECT_EQ(scriptReading(bytes), std::nullopt) << name;
        for (const E encoding : everyEncoding) {
            SCOPED_TRACE(std::string(name) + " where " + converterOf(encoding) + " is preferred");
            EXPECT_EQ(decodedIn(bytes, encoding), std::nullopt);
            EXPECT_EQ(decodeStatementText(bytes, encoding), *windows1252);
        }
    }
    // The French letters Windows-1256 shares with Windows-1252 read in an Arab bank's statement.
    const std::string bilingual = "Date,Libell\u00e9,المبلغ\n01/12/2026,Virement reçu تحويل,1500.00\n";
    EXPECT_EQ(decodeStatementText(bytesIn(bilingual, "windows-1256")), bilingual);
    // Another script's statement, and text of nothing but ASCII, is no reason to change.
    EXPECT_EQ(decodedIn(bytesIn(chinese, "gb18030"), E::windows1256), std::nullopt);
    EXPECT_EQ(decodedIn(bytesIn(russian, "windows-1251"), E::windows1256), std::nullopt);
    EXPECT_EQ(decodedIn("Date,Amount\n2026-12-01,-3.00\n", E::shiftJIS), std::nullopt);
}

TEST(StatementEncodingTest, ALargeStatementIsReadWholeAcrossTheReadersSlices) {
    std::string japaneseLines = "取引日,摘要,金額\n";
    while (japaneseLines.size() < (1u << 20)) japaneseLines += "2026/12/01,振込　ｶ)ﾔﾏﾀﾞｼｮｳｼﾞ 口座振替,182838\n";
    EXPECT_EQ(decodedIn(bytesIn(japaneseLines, "windows-31j"), E::shiftJIS), japaneseLines);
    // A name of nothing but a character beyond the first plane (𠮷, four bytes in GB18030, two
    // UTF-16 units), after an odd and an even number of units: a pair then stands across the
    // end of a slice, whatever even size the slices have.
    for (const std::string start : {"名,", "名字,"}) {
        std::string chineseLines = start;
        for (int i = 0; i < 100000; ++i) chineseLines += "𠮷";
        chineseLines += "\n";
        EXPECT_EQ(decodedIn(bytesIn(chineseLines, "gb18030"), E::gb18030), chineseLines) << start;
    }
}

TEST(StatementEncodingTest, TheAccountsThenTheBooksCurrencyOrLanguageNamePreferredEncoding) {
    struct Case {
        const char* account; // the bank account's currency; none: no account
        const char* currency;
        std::optional<std::string> documents;
        const char* interface;
        E encoding;
    };
    const Case cases[] = {
        {nullptr, "JPY", std::nullopt, "en", E::shiftJIS},   {nullptr, "CNY", std::nullopt, "en", E::gb18030},
        {nullptr, "SAR", std::nullopt, "en", E::windows1256}, {nullptr, "AED", "en", "fr", E::windows1256},
        {nullptr, "RUB", std::nullopt, "en", E::windows1251}, {nullptr, "UAH", "en", "en", E::windows1251},
        {nullptr, "EUR", "ja", "en", E::shiftJIS},           {nullptr, "USD", std::nullopt, "zh-Hans", E::gb18030},
        {nullptr, "USD", "system", "ar", E::windows1256},     {nullptr, "EUR", "bg", "en", E::windows1251},
        {nullptr, "EUR", "fr", "ja", E::none},               {nullptr, "EUR", std::nullopt, "de", E::none},
        {nullptr, "USD", std::nullopt, "en", E::none},       {"JPY", "USD", std::nullopt, "en", E::shiftJIS},
        {"RUB", "EUR", "de", "de", E::windows1251},          {"USD", "JPY", std::nullopt, "en", E::shiftJIS},
        {"EUR", "USD", "ar", "en", E::windows1256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.account ? c.account : "-") + " " + c.currency + " " + c.documents.value_or("-") +
                     " " + c.interface);
        const std::string interface = c.interface;
        setInterfaceLanguage([interface] { return interface; });
        Workspace books = emptyBooks("Shop", CurrencyCode(c.currency));
        books.profile.documentLanguage = c.documents;
        Account bank;
        if (c.account) bank.currencies = {CurrencyCode(c.account)};
        EXPECT_EQ(statementEncoding(books, c.account ? &bank : nullptr), c.encoding);
    }
    setInterfaceLanguage({});
}

} // namespace
} // namespace kelvo
