#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QString>

#include "app/views/kit/model/Colors.h"
#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/TradeMapping.h"
#include "core/tradefiles/TradeFile.h"
#include "core/tradefiles/TradeImport.h"
#include "core/tradefiles/TradeRows.h"

namespace kelvo {

/// What the trades import sheet holds over one broker file: the columns step's mapping and
/// choices, and the review step's plan, ticks and filter. Every text and figure either step
/// shows is worked out from it and the books of the moment; the books change only through
/// `importChange`, run by the store as one edit.
struct TradeImportForm {
    /// The review's categories: the chip names, in chip order ("All" first).
    static constexpr const char* all = "All";
    static constexpr const char* ready = "Ready";
    static constexpr const char* fresh = "New holding";
    static constexpr const char* duplicate = "Already in the books";
    static constexpr const char* problem = "Needs a look";

    TradeFile file;
    /// The mapping came from the books' remembered layouts.
    bool remembered = false;
    TradeMapping mapping;
    std::string heldAt;
    std::optional<Uuid> cashID;
    InvestmentType newType = InvestmentType::stocks;
    bool reviewing = false;
    std::vector<TradeImportItem> plan;
    /// The ticked rows, by `TradeRow::row`.
    std::set<int> included;
    std::string filter = all;

    /// The sheet on `file` over `books`: the remembered mapping when it fits the file's columns,
    /// else a detected one (`monthFirst` deciding dates that read both ways); where new
    /// holdings are held, the cash account and the type guessed once. With `review` and a money
    /// account in the books, opened on the review of a plan made with plain choices.
    [[nodiscard]] static TradeImportForm open(TradeFile file, const Workspace& books, bool review, bool monthFirst);

    // The columns step.
    /// The choices of the import; none while no cash account is chosen.
    [[nodiscard]] std::optional<TradeImportOptions> options() const;
    /// The file read with the current mapping.
    [[nodiscard]] TradeRows read() const;
    /// How many of the read's skipped rows are no trade at all (totals, notes, balances).
    [[nodiscard]] static int notTrades(const TradeRows& read);
    /// Gives column `column` the role `role`, taking it from any other column that had it
    /// ("Don’t import" excepted).
    void setRole(std::size_t column, TradeColumn role);
    /// The title over column `column`: its header cell, else "Column n".
    [[nodiscard]] QString columnTitle(std::size_t column) const;
    /// The column's cell of the first row of data; empty when that row is shorter.
    [[nodiscard]] QString firstRowCell(std::size_t column) const;
    /// The line under the file name: rows, columns and the dates of the trades read.
    [[nodiscard]] QString fileLine(const TradeRows& read) const;
    /// The sentence under the choices, naming the rows left out, and those whose quantity
    /// could be decimals or thousands.
    [[nodiscard]] static QString explanation(const TradeRows& read);
    /// "Review 1 row", "Review %ld rows".
    [[nodiscard]] static QString reviewTitle(const TradeRows& read);
    /// Trades to review, a complete mapping and a cash account.
    [[nodiscard]] bool canReview(const TradeRows& read) const;
    /// Plans the trades read against `books` and moves to the review, all importable rows
    /// ticked and every row shown. Nothing when the review can't start.
    void startReview(const Workspace& books);

    // The review step.
    /// The category (chip name) of an item.
    [[nodiscard]] static const char* category(const TradeImportItem& item);
    /// How many items of the plan a chip stands for.
    [[nodiscard]] int count(const char* chip) const;
    /// The items the filter shows, in plan order.
    [[nodiscard]] std::vector<const TradeImportItem*> shown() const;
    /// The ticked importable items of the whole plan, in plan order.
    [[nodiscard]] std::vector<const TradeImportItem*> chosen() const;
    /// Whether an item's box shows ticked.
    [[nodiscard]] bool ticked(const TradeImportItem& item) const;
    void setTicked(int row, bool on);
    /// The names of the holdings the chosen rows make, each once, in plain character order.
    [[nodiscard]] std::vector<std::string> newNames() const;
    /// The magnitude of the cash of the chosen items of `kind`.
    [[nodiscard]] Decimal total(TradeKind kind) const;
    /// "Import 1 trade", "Import %ld trades".
    [[nodiscard]] QString importTitle() const;

    /// The texts and tones of one review row.
    struct Row {
        QString date;
        QString holding;
        QString trade;
        QString cash;
        ColorRole cashRole = ColorRole::textPrimary;
        QString status;
        ColorRole tone = ColorRole::positive;
        QString note;
        ColorRole noteRole = ColorRole::textTertiary;
        bool canTick = true;
        bool faded = false;
    };
    /// The texts of `item`'s row; its date with its year when `withYear`.
    [[nodiscard]] Row row(const TradeImportItem& item, const Workspace& books, bool withYear = false) const;
    /// The rows of the whole plan, in plan order: each date shows its year when the plan's
    /// dates fall in more than one year ("Apr 4, 2019" beside "Jan 13, 2025"), else none.
    [[nodiscard]] std::vector<Row> rows(const Workspace& books) const;
    /// The dot colour of a chip or category.
    [[nodiscard]] static ColorRole tone(const std::string& chip);

    /// The import: remembers the mapping under the file's layout and records the chosen items.
    /// Throws what the engine refuses; run on a copy by the store, so a refusal changes nothing.
    void importChange(Workspace& books) const;
};

/// "1 row", "%ld rows".
[[nodiscard]] QString rowCount(std::int64_t rows);
/// A quantity with the decimals it needs (at most 8), grouped.
[[nodiscard]] QString importQuantity(const Decimal& quantity);
/// A price with exactly two decimals, grouped.
[[nodiscard]] QString importPrice(const Decimal& price);

} // namespace kelvo
