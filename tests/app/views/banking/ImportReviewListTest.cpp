#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "app/l10n/Tr.h"
#include "app/views/banking/ImportReviewList.h"
#include "app/views/banking/ImportStatementSheet.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "core/import/ImportCandidates.h"
#include "core/records/Contact.h"
#include "support/AccessibleTree.h"
#include "support/FocusNews.h"
#include "support/OnScreen.h"
#include "support/PaintedText.h"
#include "support/ScopedLanguage.h"
#include "support/SharedTestData.h"
#include "support/SheetInput.h"
#include "support/SizesAndDirections.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"
#include "support/WorkspaceBooks.h"
#include "views/banking/BankingTestSupport.h"

namespace kelvo::import_review_list_test {
namespace {

using namespace test;

// A long statement's review: the list shows its first rows at once and keeps the window
// answering while it measures the rest a batch at a time (it once measured every row before
// the first event, half a minute for half a million lines), and keeps each row's height until
// the row changes.
TEST(ImportReviewListTest, ALongStatementShowsAtOnceAndIsMeasuredInBatches) {
    WorkspaceBooks b{CurrencyCode::eur()};
    const Account bank = b.account("1010", "Girokonto", AccountType::asset, true);
    const Account costs = b.account("6000", "Costs", AccountType::expense);
    constexpr std::size_t count = 20'000;
    std::vector<ImportCandidate> candidates(count);
    for (std::size_t i = 0; i < count; ++i) {
        candidates[i].line = BankLine{.row = static_cast<int>(i) + 2,
                                      .date = LocalDate(2026, 3, 1).addingDays(static_cast<int>(i % 300)),
                                      .text = "Card payment " + std::to_string(i) + " at a shop with a long name",
                                      .amount = -*Decimal::parse("12." + std::to_string(10 + i % 90))};
    }
    ImportReview::Choices rows = ImportReview::choices(candidates);
    const ImportReview::RepeatedNumbers repeated;
    std::vector<std::size_t> all(count);
    std::iota(all.begin(), all.end(), std::size_t{0});

    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
        QWidget window;
        window.resize(size);
        auto* layout = new QVBoxLayout(&window);
        auto* list = new ImportReviewList(&window);
        layout->addWidget(list);
        list->setProps({&candidates, &rows, &b.books, CurrencyCode::eur(), bank.id, &repeated});
        list->setShown(all);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return list->visualRect(list->rows().index(0)).intersects(list->viewport()->rect()); }, 10000));
        // The first rows are on screen before the list has measured them all.
        EXPECT_LT(list->measuredRows(), count) << size.width();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->measuredRows() == count; }, 300000)) << list->measuredRows();
        list->scrollToBottom();
        QCoreApplication::processEvents();
        EXPECT_TRUE(list->visualRect(list->rows().index(static_cast<int>(count) - 1))
                        .intersects(list->viewport()->rect()));

        // A category chosen by the user adds its note and rule line: that row grows, and no other
        // row is measured again.
        const int width = list->viewport()->width();
        const int before = list->rowHeight(5, width);
        rows.at(candidates[5].line.row).accountID = costs.id;
        list->touch(5);
        EXPECT_GT(list->rowHeight(5, width), before);
        EXPECT_EQ(list->measuredRows(), count);
        list->scrollTo(list->rows().index(5));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return list->visualRect(list->rows().index(5)).height() == list->rowHeight(5, width); }, 300000));
        rows.at(candidates[5].line.row).accountID.reset();
    }
}

// Dollar books for a checking account's statement: the categories its lines go to, and two
// contacts, one the statement names.
struct CheckingBooks {
    WorkspaceBooks b;
    Account bank;
    Account templates;
    Account office;
    Account fees;
    Contact chase;
    Contact vending;
    CheckingBooks() {
        bank = b.account("1010", "Checking", AccountType::asset, true);
        templates = b.account("4100", "Templates & UI Kits", AccountType::income);
        office = b.account("6100", "Office", AccountType::expense);
        fees = b.account("6800", "Bank fees", AccountType::expense);
        chase = contact("JPMorgan Chase");
        vending = contact("Vending Co");
    }
    Contact contact(const char* name) {
        Contact made;
        made.id = Uuid::random();
        made.name = name;
        b.books.contacts.append(made);
        return made;
    }
};

// The checking account's statement read into an import sheet over a real window of `size`, its
// review started with the key that moves the columns step on.
struct ReviewInWindow {
    CheckingBooks c;
    BankingStore store{c.b.books};
    ViewContext context;
    ImportStatementSheet* sheet;
    SheetInWindow shown;
    ReviewInWindow(const std::filesystem::path& statement, QSize size)
        : sheet(new ImportStatementSheet(*store, context, StatementFile{Uuid::random(), {}, std::nullopt, c.bank.id},
                                         store->workspace(), false, std::nullopt, {})),
          shown(sheet, size) {
        sheet->load(statement);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !sheet->isLoading(); }, 10000));
        letEventsRun();
        pressKey(&shown.window, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(sheet->step(), ImportStatementSheet::Step::review);
    }
    [[nodiscard]] ImportReviewList* list() const { return sheet->reviewList(); }
    /// Tab until the list has the keys.
    bool tabIntoList() {
        for (int press = 0; press < 30 && QApplication::focusWidget() != list(); ++press) pressKey(&shown.window, Qt::Key_Tab);
        return QApplication::focusWidget() == list();
    }
    /// Down or Up until the current row is the line whose description starts so.
    bool arrowTo(const std::string& description) {
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up})
            for (int press = 0; press < 20; ++press) {
                if (currentText().starts_with(description)) return true;
                pressKey(&shown.window, key);
            }
        return currentText().starts_with(description);
    }
    [[nodiscard]] std::string currentText() const {
        const QModelIndex current = list()->currentIndex();
        return current.isValid() ? sheet->candidates()[list()->rows().candidateAt(current.row())].line.text : "";
    }
    /// Tab or Shift+Tab within the current row until the keys stand on `cell`.
    bool tabToCell(ImportReviewList::Cell cell) {
        for (const bool back : {false, true})
            for (int press = 0; press < 5 && list()->currentCell() != cell; ++press)
                pressKey(&shown.window, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        return list()->currentCell() == cell && QApplication::focusWidget() == list();
    }
    /// Opens the current control's picker with Space, types to find `words` and takes it with
    /// Return; the keys come back to the list.
    void pickTyped(const QString& words) {
        pressKey(&shown.window, Qt::Key_Space);
        typeText(&shown.window, words);
        pressKey(&shown.window, Qt::Key_Return);
    }
    /// By keys, the COMPASS VENDING line's category picked as Office, which asks for a rule: Tab
    /// into the list, the arrows to the line, Tab to its category, "Office" typed in its list
    /// and taken; true once the keys are back on the list.
    [[nodiscard]] bool categoriseTheVendingLine() {
        if (!tabIntoList() || !arrowTo("COMPASS VENDING") || !tabToCell(ImportReviewList::Cell::category)) return false;
        pickTyped(QStringLiteral("Office"));
        return QTest::qWaitFor([&] { return QApplication::focusWidget() == list(); }, 2000);
    }
    [[nodiscard]] const ImportReview::RowChoice& choiceOf(const std::string& description) const {
        for (const ImportCandidate& candidate : sheet->candidates())
            if (candidate.line.text.starts_with(description)) return sheet->rows().at(candidate.line.row);
        throw std::runtime_error("no line " + description);
    }
};

// What a screen reader finds of the controls of the list's current row: name, value, state.
struct PartSeen {
    std::string name;
    std::string value;
    bool checked = false;
    bool enabled = true;
    std::string description;
    friend bool operator==(const PartSeen&, const PartSeen&) = default;
};
std::ostream& operator<<(std::ostream& out, const PartSeen& part) {
    return out << part.name << " = " << part.value << (part.checked ? " [x]" : "") << (part.enabled ? "" : " (off)")
               << (part.description.empty() ? "" : " (" + part.description + ")");
}
std::vector<PartSeen> partsOfCurrentRow(ImportReviewList* list) {
    std::vector<PartSeen> seen;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    if (!face || !list->currentIndex().isValid()) return seen;
    QAccessibleInterface* row = face->child(list->currentIndex().row());
    if (!row) return seen;
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_FALSE(row->text(QAccessible::Name).isEmpty());
    for (int i = 0; i < row->childCount(); ++i) {
        QAccessibleInterface* part = row->child(i);
        // A picker's choice and a field's text are read after the name, as a screen reader reads
        // a combo box's or a field's text: not the value alone, which it does not read.
        if (part->role() == QAccessible::ComboBox || part->role() == QAccessible::EditableText) {
            QAccessibleTextInterface* read = part->textInterface();
            EXPECT_TRUE(read && read->text(0, read->characterCount()) == part->text(QAccessible::Value))
                << "a screen reader reads nothing of " << part->text(QAccessible::Name).toStdString() << "'s "
                << part->text(QAccessible::Value).toStdString();
        }
        // A picker says that it opens a list, and that the list is closed.
        if (part->role() == QAccessible::ComboBox)
            EXPECT_TRUE(part->state().expandable && part->state().collapsed && !part->state().expanded)
                << part->text(QAccessible::Name).toStdString() << " does not say it opens a list";
        seen.push_back({part->text(QAccessible::Name).toStdString(), part->text(QAccessible::Value).toStdString(),
                        part->state().checked != 0, part->state().disabled == 0,
                        part->text(QAccessible::Description).toStdString()});
    }
    return seen;
}

// A real statement's lines categorised by keys alone at both window sizes: Tab into the review's
// list, the arrows to a line, Tab to its category and its contact, Space to open each picker,
// typed words or Down and Return to pick; Left to a line's tick and Space to leave it out; then
// the import key. Every row's controls are in the accessibility tree, named, with their values,
// and the keys' ring stands on screen; the books hold what was chosen.
TEST(ImportReviewKeysTest, ARealStatementsLinesAreCategorisedAndLeftOutByKeysAlone) {
    const auto statement = sharedTestFile("statements", "us-schwab-checking-title-lines.csv");
    if (!statement) GTEST_SKIP() << "no shared test data";
    using Cell = ImportReviewList::Cell;
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        ReviewInWindow r(*statement, size.size);
        ASSERT_TRUE(r.list());
        const CheckingBooks& c = r.c;
        ASSERT_TRUE(r.tabIntoList());
        EXPECT_EQ(r.list()->currentCell(), Cell::include) << "Tab comes in on the row's first control";
        for (const std::string& unnamed : unnamedElements(&r.shown.window)) ADD_FAILURE() << unnamed;

        ASSERT_TRUE(r.arrowTo("COMPASS VENDING"));
        ASSERT_TRUE(r.tabToCell(Cell::category));
        // A picker dismissed with Escape changes nothing and gives the keys back to its row.
        pressKey(&r.shown.window, Qt::Key_Space);
        ASSERT_NE(QApplication::focusWidget(), r.list()) << "Space did not open the picker";
        pressKey(&r.shown.window, Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), r.list());
        EXPECT_EQ(r.list()->currentCell(), Cell::category);
        EXPECT_FALSE(r.choiceOf("COMPASS VENDING").accountID);
        ASSERT_EQ(r.sheet->step(), ImportStatementSheet::Step::review) << "Escape closed the picker only";
        EXPECT_TRUE(isOnScreen(r.list()));
        EXPECT_TRUE(r.list()->viewport()->rect().contains(r.list()->cellRect(r.list()->currentIndex().row(), Cell::category)));
        r.pickTyped(QStringLiteral("Office"));
        EXPECT_EQ(r.choiceOf("COMPASS VENDING").accountID, c.office.id);
        EXPECT_EQ(QApplication::focusWidget(), r.list()) << "the picker gave the keys back to its row";
        EXPECT_EQ(r.list()->currentCell(), Cell::category);
        ASSERT_TRUE(r.tabToCell(Cell::contact));
        // A short list without a search: Down from "—" to the contacts, capitals first.
        pressKey(&r.shown.window, Qt::Key_Space);
        pressKey(&r.shown.window, Qt::Key_Down);
        pressKey(&r.shown.window, Qt::Key_Down);
        pressKey(&r.shown.window, Qt::Key_Return);
        EXPECT_EQ(r.choiceOf("COMPASS VENDING").contactID, c.vending.id);
        EXPECT_EQ(QApplication::focusWidget(), r.list());
        // Each control is called by its line as well (its date, words and amount): every line
        // has them.
        const std::vector<PartSeen> vending = partsOfCurrentRow(r.list());
        const std::string line = " · Jan 12, COMPASS VENDING BURNABY BC #000000190, −$6.14";
        ASSERT_GE(vending.size(), 3u);
        EXPECT_EQ(vending[0], (PartSeen{"Include" + line, "", true, true, ""}));
        EXPECT_EQ(vending[1], (PartSeen{"Category" + line, "6100 · Office", false, true, "Changed by you"}));
        EXPECT_EQ(vending[2], (PartSeen{"Contact" + line, "Vending Co", false, true, ""}));

        // The ATM line, one down, is left out: Left to its tick, Space.
        pressKey(&r.shown.window, Qt::Key_Down);
        ASSERT_TRUE(r.currentText().starts_with("ATM AT SOME BANK"));
        EXPECT_EQ(r.list()->currentCell(), Cell::contact) << "Down keeps to the same control";
        pressKey(&r.shown.window, Qt::Key_Left);
        pressKey(&r.shown.window, Qt::Key_Left);
        EXPECT_EQ(r.list()->currentCell(), Cell::include);
        pressKey(&r.shown.window, Qt::Key_Space);
        EXPECT_FALSE(r.choiceOf("ATM AT SOME BANK").include);
        EXPECT_FALSE(partsOfCurrentRow(r.list()).at(0).checked);
        // The interest, one up from the vending line, goes to the fees by its code.
        ASSERT_TRUE(r.arrowTo("Interest Paid"));
        ASSERT_TRUE(r.tabToCell(Cell::category));
        r.pickTyped(QStringLiteral("6800"));
        EXPECT_EQ(r.choiceOf("Interest Paid").accountID, c.fees.id);

        const std::size_t ready = ImportReview::counts(r.sheet->candidates(), r.sheet->rows()).ready;
        EXPECT_EQ(ready, 2u);
        pressKey(&r.shown.window, Qt::Key_Return, Qt::ControlModifier);
        ASSERT_EQ(r.sheet->step(), ImportStatementSheet::Step::result);
        const auto& entries = r.store->workspace().entries;
        ASSERT_EQ(entries.size(), ready);
        std::map<std::string, const JournalEntry*> posted;
        for (const JournalEntry& entry : entries) posted[entry.memo.substr(0, 15)] = &entry;
        ASSERT_TRUE(posted.contains("COMPASS VENDING"));
        EXPECT_EQ(posted["COMPASS VENDING"]->contactID, c.vending.id);
        EXPECT_TRUE(std::any_of(posted["COMPASS VENDING"]->lines.begin(), posted["COMPASS VENDING"]->lines.end(),
                                [&](const JournalLine& line) { return line.accountID == c.office.id; }));
        ASSERT_TRUE(posted.contains("Interest Paid"));
        EXPECT_FALSE(posted.contains("ATM AT SOME BA")) << "the line left out is not imported";
    }
}

// A line's controls by Tab alone, as in every sheet: in from the row on its tick, then its
// category, then its contact, back the same way by Shift+Tab, a screen reader told each one the
// keys stand on. Letters and digits typed on the closed category open its list with them in the
// search, so "6800" and Return pick the account as in every other picker, and the keys come back
// to the line's category, said so. From a line's last control Tab goes on to the next line.
TEST(ImportReviewKeysTest, TabGoesThroughALinesControlsInOrderAndTypingOpensTheCategory) {
    const auto statement = sharedTestFile("statements", "us-schwab-checking-title-lines.csv");
    if (!statement) GTEST_SKIP() << "no shared test data";
    using Cell = ImportReviewList::Cell;
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        ReviewInWindow r(*statement, size.size);
        ASSERT_TRUE(r.tabIntoList());
        ASSERT_TRUE(r.arrowTo("Interest Paid"));
        FocusNews news;
        for (int back = 0; back < 3 && r.list()->currentCell() != Cell::include; ++back)
            pressKey(&r.shown.window, Qt::Key_Left);
        ASSERT_EQ(r.list()->currentCell(), Cell::include);
        const struct {
            Qt::KeyboardModifiers modifiers;
            Cell then;
            const char* heard;
        } tabs[] = {{Qt::NoModifier, Cell::category, "Category"},
                    {Qt::NoModifier, Cell::contact, "Contact"},
                    {Qt::ShiftModifier, Cell::category, "Category"},
                    {Qt::ShiftModifier, Cell::include, "Include"},
                    {Qt::NoModifier, Cell::category, "Category"}};
        for (const auto& tab : tabs) {
            pressKey(&r.shown.window, Qt::Key_Tab, tab.modifiers);
            EXPECT_EQ(QApplication::focusWidget(), r.list());
            EXPECT_EQ(r.list()->currentCell(), tab.then) << tab.heard;
            EXPECT_EQ(news.last(), std::string(tab.heard) + " · Jan 31, Interest Paid, +$0.09")
                << "a screen reader is not told the control the ring is on, by its line";
        }
        ASSERT_TRUE(r.currentText().starts_with("Interest Paid"));
        typeText(&r.shown.window, QStringLiteral("6800"));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            auto* search = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            return search && search->text() == QStringLiteral("6800");
        }, 2000)) << "the digits typed on the closed category did not open its list with them";
        news.clear();
        pressKey(&r.shown.window, Qt::Key_Return);
        EXPECT_EQ(r.choiceOf("Interest Paid").accountID, r.c.fees.id);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == r.list(); }, 2000))
            << "the keys did not come back to the line";
        EXPECT_TRUE(r.currentText().starts_with("Interest Paid")) << "the typed digits moved the list";
        EXPECT_EQ(r.list()->currentCell(), Cell::category);
        EXPECT_EQ(news.last(), "Category · Jan 31, Interest Paid, +$0.09")
            << "a screen reader is not told the keys are back on the category";
        // The picker holds the keys a moment as its list closes: it is said as the same line's
        // category, no nameless stop on the way back.
        EXPECT_EQ(news.detour(), "") << news.heard().join(QStringLiteral(" | ")).toStdString();

        // Tab from the line's last control goes on to the next line's first, Shift+Tab back to
        // it: every line is reached by Tab, as the lines read.
        const int row = r.list()->currentIndex().row();
        ASSERT_LT(row + 1, r.list()->rows().rowCount()) << "the line is the last";
        const std::vector<Cell> cells = r.list()->cellsOf(row);
        for (int press = 0; press < 6 && r.list()->currentCell() != cells.back(); ++press)
            pressKey(&r.shown.window, Qt::Key_Tab);
        ASSERT_EQ(r.list()->currentCell(), cells.back());
        pressKey(&r.shown.window, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), r.list()) << "Tab left the list from a line that is not the last";
        EXPECT_EQ(r.list()->currentIndex().row(), row + 1);
        EXPECT_EQ(r.list()->currentCell(), r.list()->cellsOf(row + 1).front());
        EXPECT_TRUE(news.last().starts_with("Include · ")) << news.last();
        pressKey(&r.shown.window, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(r.list()->currentIndex().row(), row);
        EXPECT_EQ(r.list()->currentCell(), cells.back());
    }
}

// The rule line says "saved as a rule" only while its box is ticked: a rule box unticked saves
// nothing, and the line says so neither on screen nor to a screen reader.
TEST(ImportReviewKeysTest, ARuleLineSaysSavedAsARuleOnlyWhileItsBoxIsTicked) {
    const auto statement = sharedTestFile("statements", "us-schwab-checking-title-lines.csv");
    if (!statement) GTEST_SKIP() << "no shared test data";
    using Cell = ImportReviewList::Cell;
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        ReviewInWindow r(*statement, size.size);
        ASSERT_TRUE(r.categoriseTheVendingLine());
        const auto ruleText = [&] {
            const std::vector<PartSeen> parts = partsOfCurrentRow(r.list());
            return parts.size() == 5 ? parts[4] : PartSeen{};
        };
        // Only this line's category is the user's, so its rule line is the only one shown.
        const auto painted = [&] {
            const std::vector<QString> texts = textsPaintedBy(r.list()->viewport());
            return std::find(texts.begin(), texts.end(), QStringLiteral("saved as a rule")) != texts.end();
        };
        EXPECT_TRUE(r.choiceOf("COMPASS VENDING").makeRule);
        EXPECT_EQ(ruleText().description, "saved as a rule");
        EXPECT_TRUE(painted());
        ASSERT_TRUE(r.tabToCell(Cell::makeRule));
        pressKey(&r.shown.window, Qt::Key_Space);
        ASSERT_FALSE(r.choiceOf("COMPASS VENDING").makeRule);
        EXPECT_EQ(ruleText().description, "");
        EXPECT_FALSE(painted()) << "an unticked rule box is said to be saved as a rule";
        pressKey(&r.shown.window, Qt::Key_Space);
        EXPECT_EQ(ruleText().description, "saved as a rule");
    }
}

// The rule's text is a field the keys type in. Tab from the rule's tick puts the keys in its
// real text field, its text chosen whole and said as the line's editable text with its value, in
// the tree under its line; End, letters, Space and Backspace edit it, Left stays in it. Escape
// drops what was typed and keeps the field open and editable with the keys in it; with nothing
// to drop, it gives the keys back to the line, where End or a key typed opens the field again
// after the text; Return keeps what was typed. The import saves the one rule the user meant,
// never the tries.
TEST(ImportReviewKeysTest, TheRuleTextTakesTypingAndEscapeDropsTheEdit) {
    const auto statement = sharedTestFile("statements", "us-schwab-checking-title-lines.csv");
    if (!statement) GTEST_SKIP() << "no shared test data";
    using Cell = ImportReviewList::Cell;
    for (const SizeAndLanguage& setting : sizesAndDirections) {
        SCOPED_TRACE(setting.name);
        const ScopedLanguage language(setting.language);
        const bool english = setting.language == AppLanguage::en;
        ReviewInWindow r(*statement, setting.size);
        ASSERT_TRUE(r.categoriseTheVendingLine());
        ASSERT_TRUE(r.tabToCell(Cell::makeRule));
        const std::string rule = r.choiceOf("COMPASS VENDING").ruleText;
        ASSERT_FALSE(rule.empty());
        FocusNews news;
        pressKey(&r.shown.window, Qt::Key_Tab);
        const auto field = [] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); };
        ASSERT_TRUE(field()) << "Tab to the rule's text did not put the keys in a text field";
        EXPECT_EQ(r.list()->currentCell(), Cell::ruleText);
        EXPECT_EQ(field()->selectedText().toStdString(), rule) << "the text is not chosen whole as Tab reaches it";
        EXPECT_TRUE(isOnScreen(field()));
        const std::string name = "When the description contains · Jan 12, COMPASS VENDING BURNABY BC #000000190, −$6.14";
        if (english) EXPECT_EQ(news.last(), name);
        QAccessibleInterface* focused = focusedElement();
        ASSERT_TRUE(focused);
        EXPECT_EQ(focused->role(), QAccessible::EditableText);
        if (english) EXPECT_EQ(focused->text(QAccessible::Name).toStdString(), name);
        EXPECT_EQ(focused->text(QAccessible::Value).toStdString(), rule);
        EXPECT_EQ(focused->text(QAccessible::Description), kelvo::tr("saved as a rule"));
        // Found where it stands, under its line, by a reader that walks the tree.
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(r.list())->focusChild();
        ASSERT_TRUE(line);
        EXPECT_EQ(line->focusChild(), focused) << "the field is not under its line in the tree";
        EXPECT_GE(line->indexOfChild(focused), 0);
        // The keys' ring stands around the field, and the line's around the line, as they were
        // around the tick before: the user sees where the keys are while typing.
        const auto ringed = [&] {
            const QImage shot = r.list()->viewport()->grab().toImage();
            const qreal ratio = shot.devicePixelRatio();
            const QRect box = field()->geometry();
            const QRect row = r.list()->visualRect(r.list()->currentIndex());
            const QColor accent = Theme::color(ColorRole::accent);
            const auto accentAt = [&](QPoint at) {
                const QColor c = shot.pixelColor(QPoint(qRound(at.x() * ratio), qRound(at.y() * ratio)));
                return std::abs(c.red() - accent.red()) + std::abs(c.green() - accent.green()) +
                           std::abs(c.blue() - accent.blue()) < 60;
            };
            return accentAt(QPoint(box.left() - 2, box.center().y())) && accentAt(QPoint(1, row.center().y()));
        };
        EXPECT_TRUE(ringed()) << "no ring is seen where the keys are";

        pressKey(&r.shown.window, Qt::Key_End);
        typeText(&r.shown.window, QStringLiteral(" Bank"));
        ASSERT_TRUE(field()) << "typing left the field";
        EXPECT_EQ(field()->text().toStdString(), rule + " Bank");
        EXPECT_TRUE(ringed()) << "the ring went as the user typed";
        pressKey(&r.shown.window, Qt::Key_Left);
        pressKey(&r.shown.window, Qt::Key_Backspace);
        ASSERT_TRUE(field()) << "Left left the field";
        EXPECT_EQ(field()->text().toStdString(), rule + " Bak");
        EXPECT_EQ(r.choiceOf("COMPASS VENDING").ruleText, rule + " Bak");
        // Escape drops the edit and keeps the field open, the keys in it, its text chosen whole
        // and told an editable text again; End goes to its end, where a letter types (no
        // picker of the line opens), and Escape drops that too.
        const auto stillEditable = [&] {
            ASSERT_TRUE(field()) << "Escape closed the field";
            EXPECT_EQ(field()->text().toStdString(), rule);
            EXPECT_EQ(r.list()->currentCell(), Cell::ruleText);
            EXPECT_EQ(r.choiceOf("COMPASS VENDING").ruleText, rule);
            EXPECT_EQ(r.sheet->step(), ImportStatementSheet::Step::review);
            QAccessibleInterface* told = focusedElement();
            ASSERT_TRUE(told);
            EXPECT_EQ(told->role(), QAccessible::EditableText);
            EXPECT_FALSE(told->state().readOnly);
            EXPECT_EQ(told->text(QAccessible::Value).toStdString(), rule);
        };
        pressKey(&r.shown.window, Qt::Key_Escape);
        stillEditable();
        EXPECT_EQ(field()->selectedText().toStdString(), rule);
        pressKey(&r.shown.window, Qt::Key_End);
        ASSERT_TRUE(field()) << "End left the field";
        EXPECT_EQ(field()->cursorPosition(), field()->text().size());
        EXPECT_TRUE(OverlayLayer::of(&r.shown.window)->popovers().empty()) << "End opened a picker";
        typeText(&r.shown.window, QStringLiteral(" S"));
        ASSERT_TRUE(field()) << "a letter left the field";
        EXPECT_EQ(field()->text().toStdString(), rule + " S");
        EXPECT_TRUE(OverlayLayer::of(&r.shown.window)->popovers().empty()) << "a letter opened a picker";
        pressKey(&r.shown.window, Qt::Key_Escape);
        stillEditable();
        // With nothing typed to drop, Escape gives the keys back to the line, the sheet still on
        // its lines.
        pressKey(&r.shown.window, Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), r.list());
        EXPECT_EQ(r.list()->currentCell(), Cell::ruleText);
        ASSERT_EQ(r.sheet->step(), ImportStatementSheet::Step::review);
        // End on the line's closed field opens it at its end, where a key typed goes.
        pressKey(&r.shown.window, Qt::Key_End);
        ASSERT_TRUE(field()) << "End on the closed field did not open it";
        EXPECT_EQ(field()->cursorPosition(), field()->text().size());
        EXPECT_TRUE(OverlayLayer::of(&r.shown.window)->popovers().empty()) << "End opened a picker";
        typeText(&r.shown.window, QStringLiteral(" STORE"));
        ASSERT_TRUE(field());
        EXPECT_EQ(field()->text().toStdString(), rule + " STORE");
        pressKey(&r.shown.window, Qt::Key_Backspace);
        pressKey(&r.shown.window, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), r.list());
        EXPECT_EQ(r.choiceOf("COMPASS VENDING").ruleText, rule + " STOR");
        EXPECT_EQ(partsOfCurrentRow(r.list()).at(4).value, rule + " STOR");

        pressKey(&r.shown.window, Qt::Key_Return, Qt::ControlModifier);
        ASSERT_EQ(r.sheet->step(), ImportStatementSheet::Step::result);
        const Workspace& books = r.store->workspace();
        ASSERT_EQ(books.importRules.size(), 1u);
        EXPECT_EQ(books.importRules[0].text, rule + " STOR");
        EXPECT_EQ(books.importRules[0].accountID, r.c.office.id);
    }
}

// Where the ink of the text drawn in `box` of `list`'s viewport lies now, as the user sees the
// list with its open editor (a child of the viewport) over it: its first and last columns and
// its centre of mass, from the box's left. A column inked nearly from top to bottom is the
// caret, no letter's, and left out. None inked: first after last.
struct Ink {
    int first = 0;
    int last = -1;
    double centre = 0;
};
Ink inkIn(ImportReviewList* list, QRect box) {
    const QImage shot = list->viewport()->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    Ink ink{box.width(), -1, 0};
    long mass = 0;
    const int top = box.top() + 2;
    const int bottom = box.bottom() - 1;
    for (int x = 1; x < box.width() - 1; ++x) {
        int dark = 0;
        for (int y = top; y < bottom; ++y)
            if (qGray(shot.pixel(QPoint(qRound((box.left() + x) * ratio), qRound(y * ratio)))) < 110) ++dark;
        if (dark == 0 || dark > (bottom - top) * 2 / 3) continue;
        ink.first = std::min(ink.first, x);
        ink.last = std::max(ink.last, x);
        ink.centre += static_cast<double>(x) * dark;
        mass += dark;
    }
    if (mass > 0) ink.centre /= static_cast<double>(mass);
    return ink;
}

// The rule's text is typed where and as it is drawn: a Latin text at the field's leading end in
// Arabic as in English, and a text of Latin and Arabic words in the direction the line draws it,
// so nothing jumps as the field opens over the drawn text or closes on what was typed. Reached by
// Tab (the text chosen whole), typed over key by key and kept by Return, at both sizes.
TEST(ImportReviewKeysTest, TheRuleTextIsTypedWhereAndAsItIsDrawn) {
    const auto statement = sharedTestFile("statements", "us-schwab-checking-title-lines.csv");
    if (!statement) GTEST_SKIP() << "no shared test data";
    using Cell = ImportReviewList::Cell;
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::ar})
        for (const WindowSize& size : windowSizes) {
            SCOPED_TRACE(std::string(size.name) + " " + std::string(enumName(language)));
            const ScopedLanguage speaking(language);
            ReviewInWindow r(*statement, size.size);
            ASSERT_TRUE(r.categoriseTheVendingLine());
            const bool rightToLeft = r.list()->layoutDirection() == Qt::RightToLeft;
            ASSERT_TRUE(r.tabToCell(Cell::makeRule));
            for (const QString& typed : {QStringLiteral("ACME STORE"), QStringLiteral("ACME متجر"), QStringLiteral("متجر ACME")}) {
                SCOPED_TRACE(typed.toStdString());
                ASSERT_EQ(r.list()->currentCell(), Cell::makeRule);
                pressKey(&r.shown.window, Qt::Key_Tab);
                auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                ASSERT_TRUE(field) << "Tab to the rule's text put the keys in no field";
                const QRect box = field->geometry();
                typeText(&r.shown.window, typed);
                ASSERT_EQ(field->text(), typed);
                const Ink typing = inkIn(r.list(), box);
                pressKey(&r.shown.window, Qt::Key_Return);
                ASSERT_EQ(QApplication::focusWidget(), r.list());
                EXPECT_EQ(r.choiceOf("COMPASS VENDING").ruleText, typed.toStdString());
                const Ink drawn = inkIn(r.list(), box);
                ASSERT_LE(drawn.first, drawn.last) << "no text is drawn";
                // At the field's leading end, as the line draws it.
                if (rightToLeft) EXPECT_GE(drawn.last, box.width() - 12) << "the text is not at the field's right";
                else EXPECT_LE(drawn.first, 12) << "the text is not at the field's left";
                // Typed where it is drawn, its words in the order they are drawn in: the caret and
                // the shade of a pixel apart, never the width of a word.
                EXPECT_NEAR(typing.first, drawn.first, 3) << "the text typed starts elsewhere than it is drawn";
                EXPECT_NEAR(typing.last, drawn.last, 3) << "the text typed ends elsewhere than it is drawn";
                EXPECT_NEAR(typing.centre, drawn.centre, 3) << "the words typed stand otherwise than they are drawn";
                pressKey(&r.shown.window, Qt::Key_Backtab, Qt::ShiftModifier);
            }
        }
}

// What a screen reader finds in the result of an import: every element it comes to says what
// it is, from the first (the badge beside the headline) on; an empty label is none.
TEST(ImportReviewKeysTest, TheImportsResultNamesEachOfItsElements) {
    const auto statement = sharedTestFile("statements", "us-schwab-checking-title-lines.csv");
    if (!statement) GTEST_SKIP() << "no shared test data";
    ReviewInWindow r(*statement, QSize(1440, 900));
    ASSERT_TRUE(r.tabIntoList());
    ASSERT_TRUE(r.arrowTo("Interest Paid"));
    ASSERT_TRUE(r.tabToCell(ImportReviewList::Cell::category));
    r.pickTyped(QStringLiteral("6800"));
    pressKey(&r.shown.window, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(r.sheet->step(), ImportStatementSheet::Step::result);
    letEventsRun();
    std::vector<std::string> nameless;
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* face) {
        if (!face || face->state().invisible) return;
        if (face->childCount() == 0 && face->text(QAccessible::Name).trimmed().isEmpty() &&
            face->role() != QAccessible::StaticText)
            nameless.push_back(accessibleTree::place(face));
        for (int child = 0; child < face->childCount(); ++child) walk(face->child(child));
    };
    walk(QAccessible::queryAccessibleInterface(r.sheet));
    EXPECT_EQ(nameless, std::vector<std::string>{});
}

// The review redrawn under an open category list, as a busy machine does it between the list's
// opening and the keys typed in it (the sheet refreshed by the last pick, rows laid out anew, the
// list scrolled by the row growing): the list stays open with the keys in its search, the keys
// typed pick the account, and they come back to the line.
TEST(ImportReviewKeysTest, AnOpenCategoryListOutlivesTheReviewRedrawnUnderIt) {
    const auto statement = sharedTestFile("statements", "us-schwab-checking-title-lines.csv");
    if (!statement) GTEST_SKIP() << "no shared test data";
    using Cell = ImportReviewList::Cell;
    const std::vector<std::pair<const char*, std::function<void(ImportReviewList&)>>> redraws = {
        {"refreshed", [](ImportReviewList& list) { list.setProps(list.props()); }},
        {"scrolled", [](ImportReviewList& list) { list.verticalScrollBar()->setValue(list.verticalScrollBar()->value() + 7); }},
        {"resized", [](ImportReviewList& list) { list.resize(list.width() - 3, list.height()); }},
    };
    for (const auto& [what, redraw] : redraws) {
        SCOPED_TRACE(what);
        ReviewInWindow r(*statement, QSize(1050, 540));
        ASSERT_TRUE(r.tabIntoList());
        ASSERT_TRUE(r.arrowTo("Interest Paid"));
        ASSERT_TRUE(r.tabToCell(Cell::category));
        pressKey(&r.shown.window, Qt::Key_Space);
        ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget())) << "Space did not open the category's list";
        redraw(*r.list());
        letEventsRun();
        ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget())) << "the open list went with the redraw";
        typeText(&r.shown.window, QStringLiteral("6800"));
        pressKey(&r.shown.window, Qt::Key_Return);
        EXPECT_EQ(r.choiceOf("Interest Paid").accountID, r.c.fees.id);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == r.list(); }, 2000))
            << "the keys did not come back to the line";
    }
}

// The statement's debit and credit of "JPMorgan" given other categories by keys: both rows offer
// a rule for "JPMorgan", and each says that only one is saved. As first shown the debit's, the
// statement's earlier line, stands; the user may tick the credit's instead, by keys, which
// unticks the debit's. What the review shows ticked is the rule the books keep, and the next
// statement is suggested by it.
TEST(ImportReviewKeysTest, TwoLinesAskingForARuleOfOneTextShowWhichIsKept) {
    const auto statement = sharedTestFile("statements", "us-schwab-checking-title-lines.csv");
    if (!statement) GTEST_SKIP() << "no shared test data";
    using Cell = ImportReviewList::Cell;
    for (const bool creditStands : {false, true}) {
        for (const WindowSize& size : windowSizes) {
            SCOPED_TRACE(std::string(size.name) + (creditStands ? " the credit's ticked" : " as first shown"));
            ReviewInWindow r(*statement, size.size);
            const CheckingBooks& c = r.c;
            ASSERT_TRUE(r.tabIntoList());
            for (const auto& [line, code] : {std::pair{"JPMorgan Chase Auth Crdt", "4100"}, std::pair{"JPMorgan Chase Auth Debit", "6800"}}) {
                ASSERT_TRUE(r.arrowTo(line));
                ASSERT_TRUE(r.tabToCell(Cell::category));
                r.pickTyped(QString::fromLatin1(code));
            }
            const auto rule = [&](const char* line) {
                EXPECT_TRUE(r.arrowTo(line));
                const std::vector<PartSeen> parts = partsOfCurrentRow(r.list());
                return parts.size() == 5 ? parts[3] : PartSeen{};
            };
            const PartSeen debit = rule("JPMorgan Chase Auth Debit");
            const PartSeen credit = rule("JPMorgan Chase Auth Crdt");
            // Said with its line, as the line's other controls are: two lines may ask for one rule.
            EXPECT_TRUE(debit.name.starts_with("Always use 6800 · Bank fees for descriptions containing · ")) << debit.name;
            EXPECT_TRUE(debit.name.find("JPMorgan Chase Auth Debit") != std::string::npos) << debit.name;
            EXPECT_TRUE(credit.name.find("JPMorgan Chase Auth Crdt") != std::string::npos) << credit.name;
            EXPECT_TRUE(debit.checked);
            EXPECT_EQ(debit.description,
                      "Another line asks for a rule for “JPMorgan” with 4100 · Templates & UI Kits. Only this one is saved.");
            EXPECT_FALSE(credit.checked);
            EXPECT_EQ(credit.description,
                      "The rule for “JPMorgan” is saved from another line, with 6800 · Bank fees. Tick this one to save it "
                      "instead.");
            if (creditStands) {
                // On the credit's row: Tab on from its contact to its rule's tick, Space.
                ASSERT_TRUE(r.tabToCell(Cell::makeRule));
                EXPECT_TRUE(r.list()->viewport()->rect().contains(
                    r.list()->cellRect(r.list()->currentIndex().row(), Cell::makeRule)))
                    << "the tick the keys stand on is in sight";
                pressKey(&r.shown.window, Qt::Key_Space);
                EXPECT_TRUE(rule("JPMorgan Chase Auth Crdt").checked);
                EXPECT_FALSE(rule("JPMorgan Chase Auth Debit").checked);
            }
            pressKey(&r.shown.window, Qt::Key_Return, Qt::ControlModifier);
            ASSERT_EQ(r.sheet->step(), ImportStatementSheet::Step::result);
            const Workspace& books = r.store->workspace();
            ASSERT_EQ(books.importRules.size(), 1u);
            EXPECT_EQ(books.importRules[0].text, "JPMorgan");
            const Uuid kept = creditStands ? c.templates.id : c.fees.id;
            EXPECT_EQ(books.importRules[0].accountID, kept);
            const std::vector<BankLine> nextLines = {
                BankLine{2, LocalDate(2020, 11, 27), "JPMorgan Chase Auth Debit", *Decimal::parse("-2.00"), std::nullopt}};
            const std::vector<ImportCandidate> next = importCandidates(books, nextLines, c.bank.id);
            EXPECT_EQ(next.at(0).suggestion.accountID, kept);
        }
    }
}

} // namespace
} // namespace kelvo::import_review_list_test
