#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/Journal.h"

namespace kelvo {

/// Puts the books back exactly as they were when an investments edit, made in place, is
/// refused. A copy of the whole books would share the journal and the trades, so the edit's
/// first change to either would copy it: O(entries) per trade. Instead this keeps every other
/// list shared (the few the edit changes, such as the chart, are small) and, for the journal
/// and the trades, only what puts them back: their lengths (an edit appends) and the trades it
/// replaced. An edit that takes entries or trades out calls `keepJournal` or `keepTrades` first:
/// taking out copies the list anyway.
///
/// Lives on the stack of one edit over `books`, which must outlive it; restores them when
/// destroyed before `commit`, so a throwing edit leaves them untouched.
class BooksRollback {
public:
    explicit BooksRollback(Workspace& books);
    ~BooksRollback();
    BooksRollback(const BooksRollback&) = delete;
    BooksRollback& operator=(const BooksRollback&) = delete;

    /// Keeps the journal as it was when the edit began, before entries are taken out of it.
    /// Until then the edit may only have appended entries.
    void keepJournal();
    /// Keeps the trade list as it is now, before trades are taken out of it.
    void keepTrades();
    /// Keeps the trade at `at`, before it is replaced.
    void keepTrade(std::size_t at);
    /// The edit succeeded: nothing is put back.
    void commit() { committed_ = true; }

private:
    Workspace& books_;
    Workspace saved_; // the books without their journal and trades
    std::size_t entryCount_;
    std::size_t tradeCount_;
    std::optional<RecordList<JournalEntry>> journal_;
    std::optional<RecordList<InvestmentTrade>> trades_;
    std::vector<std::pair<std::size_t, RecordList<InvestmentTrade>::Element>> replaced_;
    bool committed_ = false;
};

} // namespace kelvo
