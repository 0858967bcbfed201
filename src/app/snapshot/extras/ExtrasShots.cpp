/*
 * Turns live views and printed pages into PNG files and runs the sections of the extra shots in a
 * fixed order. Window, sheet and lone-view shots end in render(), printed pages are painted into
 * an image by pageShot(), and the command menu is driven step by step. renderExtras() hands one
 * Run to each section, so what a section stores there or changes in the live store is what the
 * next one meets. The look-ups return pointers into the books they are given, which hold only
 * while those books live and stay unchanged.
 */
#include "app/snapshot/extras/ExtrasShots.h"

#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/Theme.h"
#include "app/views/paper/DocumentPaper.h"
#include "app/views/paper/model/PaperPage.h"
#include "app/views/shell/CommandPalette.h"
#include "app/views/shell/RootView.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo::Snapshot {

namespace Extras {

namespace {

// Paints its whole rectangle in one colour under the content. The role is kept and not the colour,
// so the theme in force at the moment of painting decides.
class FilledBox : public QWidget {
public:
    FilledBox(QWidget* content, ColorRole role, QMargins margins, std::optional<int> width)
        : role_(role), width_(width) {
        // A layout set on the box makes the content its child, which is how the box comes to own
        // it.
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(margins);
        layout->addWidget(content);
        if (width) setFixedWidth(*width);
    }
    // A fixed width gives the height the content takes at that width.
    [[nodiscard]] QSize sizeHint() const override {
        if (!width_) return QWidget::sizeHint();
        // Wrapping content is asked for its height at the fixed width. A layout without
        // height-for-width would answer -1 there, so its plain size hint is used.
        const int height =
            layout()->hasHeightForWidth() ? layout()->heightForWidth(*width_) : layout()->sizeHint().height();
        return {*width_, height};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::color(role_));
    }

private:
    ColorRole role_;
    std::optional<int> width_;
};

} // namespace

QWidget* onBackground(QWidget* content, ColorRole role, QMargins margins, std::optional<int> width) {
    return new FilledBox(content, role, margins, width);
}

CompanyValuation companyValueRule() {
    CompanyValuation rule;
    rule.basis = CompanyValuation::Basis::arr;
    rule.multiple = Decimal(5);
    rule.amount = Decimal(0);
    rule.cashLessOwed = true;
    rule.includeInvestments = true;
    return rule;
}

void windowShot(AppStore& store, const fs::path& file, std::optional<QSizeF> size) {
    render(rootView(store), size.value_or(windowPoints()), file);
}

void windowShot(AppStore& store, Screen screen, PageFactory page, const fs::path& file, std::optional<QSizeF> size) {
    render(rootView(store, screen, std::move(page)), size.value_or(windowPoints()), file);
}

void sheetShot(AppStore& store, const EditorSheet& sheet, const fs::path& file) {
    render(editorView(store, sheet), std::nullopt, file);
}

void aloneShot(SnapshotView view, const fs::path& file, std::optional<QSizeF> size) { render(view, size, file); }

void pageShot(QSizeF size, const std::function<void(QPainter&)>& paint, const fs::path& file) {
    // Two pixels per point unless the run is at standard resolution: an A4 page of 595 by 842
    // points becomes 1190 by 1684 pixels. Rounding up keeps a fractional edge, so 595.3 points at
    // ratio 1 take 596 pixels.
    const qreal ratio = arguments().isStandardResolution() ? 1 : 2;
    QImage image(
        QSize(static_cast<int>(std::ceil(size.width() * ratio)), static_cast<int>(std::ceil(size.height() * ratio))),
        QImage::Format_ARGB32_Premultiplied);
    // Printed pages measure their text at 72 dots per inch, as on paper: a point is a pixel.
    image.setDotsPerMeterX(static_cast<int>(2835 * ratio));
    // 72 dots per inch divided by 0.0254 metres is 2834.6, rounded to 2835 dots per metre; at
    // ratio 2 it is 5670.
    image.setDotsPerMeterY(static_cast<int>(2835 * ratio));
    image.setDevicePixelRatio(ratio);
    // A new QImage has undefined pixels, so the page is filled before anything is drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Holds `paint` to the page itself, also in the sliver that rounding up may add at the right
    // and bottom edges.
    painter.setClipRect(QRectF(QPointF(0, 0), size));
    paint(painter);
    // The painter has to let go of the image before the image is written.
    painter.end();
    writePNG(image, file);
}

void documentPageShot(const Workspace& books, const BusinessDocument& document, std::optional<InvoiceTemplate> design,
                      bool letter, std::optional<std::int64_t> term, LocalDate today, const fs::path& file) {
    PaperRequest request;
    request.document = document;
    request.forPrint = true;
    request.templateDesign = design;
    request.request = term;
    request.paper = letter ? PaperSize::letter : PaperSize::a4;
    request.fillsPage = true;
    const PaperPage page(books, request, today);
    // The painter may capture `page` by reference because pageShot() calls it before returning. No
    // part is named, so the document is drawn whole, where bendTest() paints it part by part.
    pageShot(
        QSizeF(paperWidth(request.paper), paperHeight(request.paper)),
        [&page](QPainter& painter) { (void)DocumentPaper::paint(&painter, page, std::nullopt); }, file);
}

const BusinessDocument* documentNumbered(const Workspace& books, std::string_view number) {
    for (const BusinessDocument& document : books.documents)
        if (document.number == number) return &document;
    return nullptr;
}

const BusinessDocument* documentWithID(const Workspace& books, const Uuid& id) {
    for (const BusinessDocument& document : books.documents)
        if (document.id == id) return &document;
    return nullptr;
}

const JournalEntry* entryWithMemo(const Workspace& books, std::string_view memo) {
    for (const JournalEntry& entry : books.entries)
        if (entry.memo == memo) return &entry;
    return nullptr;
}

const Account* accountWithCode(const Workspace& books, std::string_view code) {
    for (const Account& account : books.accounts)
        if (account.code == code) return &account;
    return nullptr;
}

// Accepts the result of accountWithCode() directly, a missing account included.
std::optional<Uuid> idOf(const Account* account) { return account ? std::optional<Uuid>(account->id) : std::nullopt; }

const Contact* contactWithName(const Workspace& books, std::string_view name) {
    for (const Contact& contact : books.contacts)
        if (contact.name == name) return &contact;
    return nullptr;
}

void Run::screen(const std::string& name) const { windowShot(store, file(name)); }

void Run::screen(const std::string& name, Screen shown, PageFactory page) const {
    windowShot(store, shown, std::move(page), file(name));
}

void Run::sheet(const std::string& name, const EditorSheet& sheet) const {
    sheetShot(store, sheet, file("form-" + name));
}

void Run::sheet(const std::string& name, SnapshotView view) const { aloneShot(std::move(view), file("form-" + name)); }

void commandMenuShot(AppStore& store, const QString& query, const fs::path& file) {
    commandMenuShot(store, query, file, nullptr);
}

void commandMenuShot(AppStore& store, const QString& query, const fs::path& file, PageFactory page) {
    // An empty `page`, as the shorter overload passes, keeps the window's own page. A Drive is
    // used because the palette has to open before it can take the query.
    Drive drive(page ? rootView(store, store.screen(), std::move(page)) : rootView(store), windowPoints());
    store.setCommandMenuOpen(true);
    drive.settle(8);
    // The palette is asked for after the settling. When there is none the query is skipped and the
    // window is shot as it is.
    if (auto* root = qobject_cast<RootView*>(drive.host()); root && root->palette()) root->palette()->setQuery(query);
    drive.shot(file);
    // The flag sits in the store, which outlives this window, so it is cleared for the shots that
    // follow.
    store.setCommandMenuOpen(false);
    drive.close();
}

} // namespace Extras

void renderExtras(AppStore& store, const std::filesystem::path& folder) {
    // The books are copied before a section runs. The other members start empty and are filled by
    // the sections, such as the saved screen by shellShots(), so a section that reads one must
    // come after the section that sets it.
    Extras::Run run{store, folder, store.workspace()};
    Extras::liveDetails(run);
    Extras::creditShots(run);
    Extras::pendingShots(run);
    Extras::shellShots(run);
    Extras::reportShots(run);
    Extras::formShots(run);
    Extras::booksShots(run);
}

} // namespace kelvo::Snapshot
