#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeF>
#include <QTemporaryDir>
#include <QUrl>

#include <limits>
#include <string>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/workspaces/WorkspacesStates.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/LogoField.h"
#include "app/views/shell/NewWorkspaceSheet.h"

namespace kelvo::Snapshot {

namespace {

namespace fs = std::filesystem;

// Scrolls the first scroll area inside `host` that has room to scroll to `offset` from the top
// (clamped to its range); gives its range, 0 when nothing scrolls.
int scrollTo(QWidget* host, int offset) {
    for (QScrollArea* area : host->findChildren<QScrollArea*>()) {
        QScrollBar* bar = area->verticalScrollBar();
        if (bar->maximum() <= 0) continue;
        bar->setValue(std::clamp(offset, 0, bar->maximum()));
        return bar->maximum();
    }
    return 0;
}

// Shoots the sheet scrolled to its end under `name` when it scrolls, then scrolls it back.
void shotScrolled(Drive& drive, const fs::path& file) {
    if (scrollTo(drive.sheet(), std::numeric_limits<int>::max()) <= 0) return;
    drive.settle(8);
    drive.shotSheet(file);
    scrollTo(drive.sheet(), 0);
    drive.settle(2);
}

// Opens the picker named `control`, shoots its popover and closes it again (a second click
// could land on a choice of a popover that covers its control).
void shotPicker(Drive& drive, const char* control, const fs::path& file) {
    drive.click(control);
    drive.shotPopover(file);
    if (OverlayLayer* layer = OverlayLayer::of(drive.host()); layer && !layer->popovers().empty())
        layer->closePopover(layer->popovers().back());
    drive.settle(8);
}

// Drops a file that is no picture on the logo tile (the field says why), then a picture (it
// becomes the logo, with its change and remove buttons), shooting both.
void dropShots(Drive& drive, LogoField& field, const fs::path& folder) {
    QTemporaryDir scratch;
    const QString notes = scratch.filePath(QStringLiteral("notes.txt"));
    const QString picture = scratch.filePath(QStringLiteral("logo.png"));
    {
        QFile text(notes);
        if (!text.open(QIODevice::WriteOnly)) return;
        text.write("Opening hours");
        QImage logo(240, 240, QImage::Format_ARGB32);
        logo.fill(QColor(0x1F, 0x3A, 0x5F));
        QPainter painter(&logo);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0xE5, 0xA3, 0x3A));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(50, 50, 140, 140));
        painter.end();
        if (!logo.save(picture, "PNG")) return;
    }
    (void)field.dropUrls({QUrl::fromLocalFile(notes)});
    drive.settle(10);
    drive.shotSheet(folder / "new-logo-refused.png");
    (void)field.dropUrls({QUrl::fromLocalFile(picture), QUrl::fromLocalFile(notes)});
    drive.settle(10);
    drive.shotSheet(folder / "new-logo-image.png");
}

} // namespace

void captureNewWorkspace(AppStore& store, bool narrow, const fs::path& folder) {
    // The sheet opens over a window that high, as over the main window, and is shot alone.
    const double height = narrow ? 560 : 720;
    NewWorkspaceSheet* sheet = nullptr;
    Drive drive([](ViewContext&) { return new QWidget; }, QSizeF(windowSize().width, height));
    drive.openSheet([&store, &sheet](ViewContext&) {
        sheet = new NewWorkspaceSheet(store);
        return static_cast<QWidget*>(sheet);
    });
    drive.settle(8);
    drive.shotSheet(folder / "new-default.png");
    shotScrolled(drive, folder / "new-scrolled.png");
    if (!narrow) {
        shotPicker(drive, "reportingCurrency", folder / "new-currency.png");
        shotPicker(drive, "fiscalStart", folder / "new-fiscal-month.png");
        shotPicker(drive, "booksStart", folder / "new-books-start.png");
        shotPicker(drive, "booksLanguage", folder / "new-language.png");

        NewWorkspaceForm form = sheet->form();
        form.name = usesStress() ? "Atelier international de création, d’édition et de restauration du patrimoine"
                                 : "Rovovidav Design Studio";
        form.tax = TaxStyle::vat;
        form.taxRate.clear();
        sheet->setForm(form);
        drive.settle(8);
        drive.shotSheet(folder / "new-vat-empty.png");

        form.taxRate = usesStress() ? "11,25" : "8.25";
        form.chartTemplate = ChartTemplate::products;
        sheet->setForm(form);
        drive.settle(8);
        drive.shotSheet(folder / "new-ready.png");
        shotScrolled(drive, folder / "new-ready-scrolled.png");
        // The icon choice lies open in the sheet: a symbol and a colour picked.
        sheet->findChild<LogoField*>()->setMode(LogoField::Mode::icon);
        form = sheet->form();
        form.logoSymbol = "leaf";
        form.logoColor = "#3DBE8B";
        sheet->setForm(form);
        drive.settle(8);
        drive.shotSheet(folder / "new-icon.png");
        dropShots(drive, *sheet->findChild<LogoField*>(), folder);
    }
    drive.close();
}

} // namespace kelvo::Snapshot
