// The fields of several lines, each typed into as a user types an address in the window of the
// demo books at the default and the least size: Return breaks the line where it is typed, the
// keys stay in the field and the sheet around it stays open, and the text is kept line by line;
// Ctrl+Return still saves the sheet.

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/kit/controls/GrowingTextField.h"
#include "app/views/kit/controls/Toggles.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Brand.h"
#include "core/records/Contact.h"
#include "support/DemoWindow.h"
#include "support/OnScreen.h"
#include "support/TestWindow.h"

namespace kelvo::line_breaks_test {
namespace {

using namespace test;

// Clicks into the named field, selects what it holds and types `text` over it key by key.
void typeInto(DemoWindow& w, const char* name, const QString& text) {
    QWidget* field = shownNamed(w, name);
    ASSERT_TRUE(field) << name << " is not on screen";
    QWidget* editor = field->findChild<QPlainTextEdit*>();
    if (!editor) editor = field->focusProxy() ? field->focusProxy() : field;
    click(editor);
    pressKey(w.window.get(), Qt::Key_A, Qt::ControlModifier);
    typeText(w.window.get(), text);
}

struct Field {
    const char* name;
    const char* field; // its object name
    // Brings it on screen, with what a save needs typed first.
    std::function<void(DemoWindow&)> open;
    bool inSheet;
    // The text the books hold for it.
    std::function<std::optional<std::string>(const Workspace&)> stored;
};

const Field fields[] = {
    {"the business's address", "businessAddress",
     [](DemoWindow& w) { w.store->openSettings(SettingsSection::business); }, false,
     [](const Workspace& books) { return books.profile.address; }},
    {"a payment note", "paymentNote",
     [](DemoWindow& w) {
         w.store->openSettings(SettingsSection::business);
         letEventsRun();
         if (QWidget* add = shownNamed(w, "addPaymentDetails")) click(add);
     },
     false,
     [](const Workspace& books) -> std::optional<std::string> {
         if (!books.profile.paymentDetails) return std::nullopt;
         for (const PaymentDetails& block : *books.profile.paymentDetails)
             if (block.text.find("Alder") != std::string::npos) return block.text;
         return std::nullopt;
     }},
    {"the invoices' footer note", "designFooter",
     [](DemoWindow& w) {
         w.store->openSettings(SettingsSection::invoiceDesign);
         letEventsRun();
         if (auto* tabs = qobject_cast<ASegmented*>(shownNamed(w, "designTabs"))) click(tabs->segment(2));
     },
     false, [](const Workspace& books) { return books.profile.invoiceFooter; }},
    {"a new contact's address", "contactEditorAddress",
     [](DemoWindow& w) {
         w.store->setSheet(sheets::EditContact{std::nullopt});
         letEventsRun();
         typeInto(w, "contactEditorName", QStringLiteral("Alder Works"));
     },
     true,
     [](const Workspace& books) -> std::optional<std::string> {
         for (const Contact& contact : books.contacts)
             if (contact.name == "Alder Works") return contact.address;
         return std::nullopt;
     }},
    {"a new brand's address", "brandAddress",
     [](DemoWindow& w) {
         w.store->openSettings(SettingsSection::brands);
         letEventsRun();
         if (QWidget* add = shownNamed(w, "addBrand")) click(add);
         typeInto(w, "brandName", QStringLiteral("Alder Studio"));
     },
     true,
     [](const Workspace& books) -> std::optional<std::string> {
         for (const Brand& brand : books.brands)
             if (brand.name == "Alder Studio") return brand.address;
         return std::nullopt;
     }},
};

TEST(LineBreaksTest, ReturnBreaksTheLineInEveryFieldOfSeveralLines) {
    const std::string typed = "42 Alder Street\nPortland, OR 97205";
    for (const WindowSize& size : windowSizes)
        for (const Field& f : fields) {
            SCOPED_TRACE(std::string(size.name) + ", " + f.name);
            DemoWindow w(size.size);
            f.open(w);
            letEventsRun();
            const QPointer<GrowingTextField> field = qobject_cast<GrowingTextField*>(shownNamed(w, f.field));
            ASSERT_TRUE(field) << "the field is not on screen";
            QWidget* sheet = f.inSheet ? w.layer().sheet() : nullptr;
            if (f.inSheet) ASSERT_TRUE(sheet);
            typeInto(w, f.field, QStringLiteral("42 Alder Street"));
            pressKey(w.window.get(), Qt::Key_Return);
            ASSERT_TRUE(field) << "Return closed the sheet with the field";
            typeText(w.window.get(), QStringLiteral("Portland, OR 97205"));
            EXPECT_EQ(field->text().toStdString(), typed);
            EXPECT_EQ(QApplication::focusWidget(), field->editor()) << "Return took the keys out of the field";
            EXPECT_TRUE(isOnScreen(field));
            EXPECT_EQ(field->shownLines(), 2) << "the field does not show the second line";
            if (f.inSheet) {
                EXPECT_EQ(w.layer().sheet(), sheet) << "Return closed the sheet";
                EXPECT_FALSE(f.stored(w.store->workspace())) << "Return saved the sheet";
                pressKey(w.window.get(), Qt::Key_Return, Qt::ControlModifier);
                EXPECT_FALSE(w.layer().sheet()) << "Ctrl+Return did not save the sheet";
            }
            EXPECT_EQ(f.stored(w.store->workspace()), std::optional<std::string>(typed));
        }
}

} // namespace
} // namespace kelvo::line_breaks_test
