#pragma once

#include <QMargins>
#include <QSizeF>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/snapshot/SnapshotFrame.h"
#include "app/store/EditorSheet.h"
#include "app/store/ScreenRegistry.h"
#include "app/views/kit/model/Colors.h"
#include "core/books/WorkspaceCore.h"

class QPainter;

namespace kelvo {

class AppStore;

namespace Snapshot {

/// The extra shots of the default run over the second company's books: detail screens of the
/// run's live store, fixture books of their own (credits, waiting agent changes, rupiah books,
/// brands, new books), the report, tax, ledger and settings screens, every editor form and the
/// wide report shots. `store` is the run's live store; its books are never changed, its screen
/// and view settings are. Main thread only; returns when the last file is written.
void renderExtras(AppStore& store, const std::filesystem::path& folder);

/// The wide report and planner screens of rupiah books in the hundreds of millions, with and
/// without the chat panel and in millions: "wide-pnl.png" to "wide-scenarios.png". Leaves no
/// "forecastCompareIDs" preference and the shared formatting as it found them.
void renderWideReports(const std::filesystem::path& folder);

/// The taxes page and the two tax sheets over demo books with a filed sales tax return, a taxed
/// sale in the filed period and an imported payroll withholding payment: "taxes-history.png",
/// "taxes-return.png", "taxes-mark-filed.png" and "taxes-pay.png".
void renderTaxFiling(const std::filesystem::path& folder);

/// The investments side of the second company's books with investments: the investments page
/// and the screens that show investment figures, and every investment form and sheet.
void renderInvestments(const std::filesystem::path& folder);

/// An invoice paid in five monthly terms: its printed pages in three templates and as a payment
/// request, its detail, the document editor in its three modes, and a worst-case copy in the
/// billions; then the bend test of the worst copy.
void renderPlans(const std::filesystem::path& folder);

/// Splits four hard invoices into A4 pages in every template, measures each page's natural
/// height, writes every page ("bend-<template>-<case>-p<n>.png") and the page report
/// "bend-report.txt". `worst` must be in `books` by id; nothing is written when it is not, when
/// no brand can be stored or when the books have no account "4000".
void bendTest(Workspace books, const BusinessDocument& worst, LocalDate today, const std::filesystem::path& folder);

/// The report line of one template and case of the bend test: the template padded to 8, the
/// case padded to 20 (longer names cut), the page count and "ok" or the overflowing pages.
[[nodiscard]] std::string bendLine(std::string_view design, std::string_view name, std::size_t pages,
                                   const std::vector<int>& overflowing);

/// What the shots of the extras share: how one screen, form or printed page is shot, and the
/// first-match look-ups of the fixture books.
namespace Extras {

namespace fs = std::filesystem;

/// The whole window over `store` as it stands, at `size` (the run's window when none).
void windowShot(AppStore& store, const fs::path& file, std::optional<QSizeF> size = std::nullopt);
/// The whole window over `store` on `screen`, its page made by `page`.
void windowShot(AppStore& store, Screen screen, PageFactory page, const fs::path& file,
                std::optional<QSizeF> size = std::nullopt);
/// The editor `sheet` opens over `store`, alone at its own size.
void sheetShot(AppStore& store, const EditorSheet& sheet, const fs::path& file);
/// A view alone at its own size (or at `size`).
void aloneShot(SnapshotView view, const fs::path& file, std::optional<QSizeF> size = std::nullopt);
/// A printed page of `size` points drawn by `paint` on white, at the run's pixels per point;
/// printed pages keep their inks whatever the run's appearance.
void pageShot(QSizeF size, const std::function<void(QPainter&)>& paint, const fs::path& file);
/// The printed page of `document` in `design` (none: its own), letter or A4, the whole document
/// on one sheet-high page, with the plan term `term` as a payment request when given.
void documentPageShot(const Workspace& books, const BusinessDocument& document, std::optional<InvoiceTemplate> design,
                      bool letter, std::optional<std::int64_t> term, LocalDate today, const fs::path& file);

/// `content` on a filled background of `role` as a popover or panel draws it, `margins` inside
/// the fill, `width` wide when given (else its own width). The box owns the content.
[[nodiscard]] QWidget* onBackground(QWidget* content, ColorRole role, QMargins margins = {},
                                    std::optional<int> width = std::nullopt);
/// The company value rule the forms of the extras and the investments shots show: five times
/// the recurring revenue of a year, cash less what is owed and the investments added.
[[nodiscard]] CompanyValuation companyValueRule();

/// The first document numbered `number`; none when there is none.
[[nodiscard]] const BusinessDocument* documentNumbered(const Workspace& books, std::string_view number);
/// The first document with `id`.
[[nodiscard]] const BusinessDocument* documentWithID(const Workspace& books, const Uuid& id);
/// The first entry whose memo is `memo`.
[[nodiscard]] const JournalEntry* entryWithMemo(const Workspace& books, std::string_view memo);
/// The first account with `code`.
[[nodiscard]] const Account* accountWithCode(const Workspace& books, std::string_view code);
/// The id of `account`; none for none.
[[nodiscard]] std::optional<Uuid> idOf(const Account* account);
/// The first contact named `name`.
[[nodiscard]] const Contact* contactWithName(const Workspace& books, std::string_view name);

/// The values the extras keep from start to end, and the steps every section uses.
struct Run {
    AppStore& store;
    fs::path folder;
    /// The live books as the stage found them; every look-up reads these.
    Workspace start;
    /// The invoice "INV-0211" of the start books.
    std::optional<BusinessDocument> invoice0211;
    /// Second-company books in which an agent prepared a reconciliation of "1010".
    Workspace agentBooks;
    /// The live store's screen before the shell shots.
    Screen savedScreen{};

    /// The live window as it stands into `name` + ".png".
    void screen(const std::string& name) const;
    /// The live window on `shown` with its page made by `page` into `name` + ".png".
    void screen(const std::string& name, Screen shown, PageFactory page) const;
    /// The editor `sheet` over the live store into "form-" + `name` + ".png".
    void sheet(const std::string& name, const EditorSheet& sheet) const;
    /// A view over the live store alone into "form-" + `name` + ".png".
    void sheet(const std::string& name, SnapshotView view) const;
    [[nodiscard]] fs::path file(const std::string& name) const { return folder / (name + ".png"); }
};

/// The live store's detail screens and the agent-reconciliation books.
void liveDetails(Run& run);
/// An invoice part paid and over-credited, its refund form and a fresh credit note's form.
void creditShots(const Run& run);
/// Waiting agent changes, agent quotes, a bill's attachments and three recurring forms.
void pendingShots(const Run& run);
/// Rupiah books in three screens, the attention popover, the switcher and the shell folded.
void shellShots(Run& run);
/// Analytics, the agent's reconciliation, taxes, reports, exports, printed pages and ledgers.
void reportShots(Run& run);
/// Every editor form, workspace sheets, the lock, settings, activity and help.
void formShots(Run& run);
/// Statement import, brands, pickers, the command menu and new books.
void booksShots(Run& run);

/// The command palette open on `query` over the window of `store` into `file`, as the user
/// sees it after typing: the page dimmed, the palette with its matches.
void commandMenuShot(AppStore& store, const QString& query, const fs::path& file);
/// The same over the page of the store's screen made by `page`.
void commandMenuShot(AppStore& store, const QString& query, const fs::path& file, PageFactory page);
/// A fixed preview of the app's two chart hover styles: a sparkline slot and a bar chart
/// hover band, both pinned in their hovered state with their tooltips.
[[nodiscard]] QWidget* makeChartHoverPreview(ViewContext& context);

} // namespace Extras

} // namespace Snapshot

} // namespace kelvo
