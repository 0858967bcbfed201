#pragma once

#include <QSizeF>

#include <chrono>
#include <functional>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/snapshot/SnapshotFrame.h"
#include "app/store/state/TaxesState.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/tax/TaxReturn.h"

namespace kelvo {

class AppStore;
class Drive;

namespace Snapshot {

/// One set of taxes fixture books: the books, the day the screens treat as today, and the ids
/// of the returns the runs select, by short key ("wht-q4", "sales-fy26", ...).
struct TaxesFixture {
    Workspace workspace;
    LocalDate today;
    std::map<std::string, std::string> ids;
};

/// The six fixtures: the demo books, a year end with an imported tax payment, a quarter end
/// with returns paid, filed and changed since, the demo books after their due dates, a return
/// filed with nothing owed, and rates with many decimals.
struct TaxesBooks {
    TaxesFixture base;
    TaxesFixture yearEnd;
    TaxesFixture quarterEnd;
    TaxesFixture lateQuarter;
    TaxesFixture filedNil;
    TaxesFixture fineRate;
};

/// One row of a table of return keys: a key, a tax account's code and a period's first day.
struct ReturnKey {
    std::string_view key;
    std::string_view account;
    LocalDate start;
};

/// Builds the six fixtures afresh through the ordinary operations of the books; a refused
/// operation is left out and the build goes on.
[[nodiscard]] TaxesBooks taxesBooks();
/// The ids of the returns of `books` on `today` named by `keys`; a key without a return is
/// left out.
[[nodiscard]] std::map<std::string, std::string> taxReturnIDs(const Workspace& books, LocalDate today,
                                                              std::span<const ReturnKey> keys);
/// The return of `fixture` its key names; none when the key or the return is missing.
[[nodiscard]] std::optional<TaxReturn> fixtureReturn(const TaxesFixture& fixture, std::string_view key);
/// The books without any tax setup: new services books in rupiah, dated as `base`.
[[nodiscard]] TaxesFixture emptyTaxBooks(const TaxesFixture& base);
/// The stress books with the keys of their VAT and withholding returns on 2026-12-31.
[[nodiscard]] TaxesFixture taxesStressFixture();

/// A store over a copy of the fixture's books on the Taxes screen, today the fixture's, the chat
/// panel open with `chat`, the sidebar folded with `folded`.
[[nodiscard]] std::unique_ptr<AppStore> taxesStore(const TaxesFixture& fixture, bool chat, bool folded);
/// The page's state for a shot: `tab`, the selection named by `select` (a key of the fixture's
/// ids, or itself when none), `filter` and `year`.
[[nodiscard]] TaxesState taxesState(const TaxesFixture& fixture, std::string tab, std::optional<std::string> select,
                                    std::string filter = "All", std::optional<LocalDate> year = std::nullopt);
/// Prints one line per tax code and per return of `books` on `today` (with `only` empty,
/// returns from 2026 on), each return named by its key in `only`.
void probeTaxes(const Workspace& books, LocalDate today, const std::map<std::string, std::string>& only);

/// The shot clock and the timing lines of the runs.
namespace TaxesShots {
using Clock = std::chrono::steady_clock;
/// Makes a sheet over a store and the snapshot wrapping's context.
using SheetMaker = std::function<QWidget*(AppStore& store, ViewContext& context)>;
/// One page state: the main window over a store of its own at `size` (none: the window's).
void page(const std::filesystem::path& file, const TaxesFixture& fixture, const TaxesState& state, bool chat,
          bool folded, std::optional<QSizeF> size = std::nullopt);
/// A sheet at its own size, over a store of its own on the fixture (or `store` when given).
void sheet(const std::filesystem::path& file, const TaxesFixture& fixture, const SheetMaker& make,
           AppStore* store = nullptr);
/// The tax code editor on the fixture's code `code` (a new code when none), as the window's
/// sheet host presents it, alone at its own size: the contacts area's editor, or the shell's
/// placeholder until that area registers one.
void codeEditor(const std::filesystem::path& file, const TaxesFixture& fixture, std::optional<std::string> code,
                AppStore* store = nullptr);
/// The payment sheet of the fixture's return `key` as the sheet host opens it, or with a typed
/// amount and a paying account.
[[nodiscard]] SheetMaker paymentSheet(const TaxesFixture& fixture, std::string_view key,
                                        std::optional<std::string> typed = std::nullopt,
                                        std::optional<Uuid> paidFrom = std::nullopt);
/// The filing sheet of the fixture's return `key`, with the way of paying `how` ("notPaid",
/// "inBooks", "outside") or the sheet's own choice.
[[nodiscard]] SheetMaker filingSheet(const TaxesFixture& fixture, std::string_view key,
                                       std::optional<std::string_view> how = std::nullopt);
/// Clicks the History filter `filter` by its tab in the drive's window.
void clickFilter(Drive& drive, const QString& filter);
} // namespace TaxesShots

/// The taxes states run ("--states taxes"): the figures of four fixtures, the Taxes page in its
/// named states, the tax code, payment and filing forms, then the driven stage.
void renderTaxesStates(const std::filesystem::path& folder);
/// The driven stage: the History filters, the close-books offer after a year end, and the
/// popovers and choices of the forms, reached by clicks. Nothing in a narrow run.
void renderTaxesDriven(const std::filesystem::path& folder, const TaxesBooks& books, bool narrow);
/// The forms part of the driven stage.
void renderTaxesFormsDriven(const std::filesystem::path& folder, const TaxesBooks& books);
/// The live run ("taxes-live"): the page and the sheets in the states of daily work, over the
/// fixtures or, with "--stress", over the stress books.
void renderTaxesLive(const std::filesystem::path& folder);
/// The stress run ("--states taxes --stress"): the page, the forms and a short driven stage
/// over the stress books.
void renderTaxesStress(const std::filesystem::path& folder);

} // namespace Snapshot
} // namespace kelvo
