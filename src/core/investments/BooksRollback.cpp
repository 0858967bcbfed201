#include "core/investments/BooksRollback.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/Journal.h"

#include <algorithm>

namespace kelvo {

BooksRollback::BooksRollback(Workspace& books)
    : books_(books), saved_(books), entryCount_(books.entries.size()), tradeCount_(books.trades.size()) {
    // Released so that the edit changes an unshared journal and trade list in place.
    saved_.entries = {};
    saved_.trades = {};
}

BooksRollback::~BooksRollback() {
    if (committed_) return;
    if (journal_) {
        saved_.entries = std::move(*journal_);
    } else {
        const auto& now = books_.entries.elements();
        saved_.entries = RecordList<JournalEntry>::fromElements(
            {now.begin(), now.begin() + static_cast<std::ptrdiff_t>(std::min(entryCount_, now.size()))});
    }
    if (trades_) {
        saved_.trades = std::move(*trades_);
    } else {
        const auto& now = books_.trades.elements();
        std::vector<RecordList<InvestmentTrade>::Element> trades(
            now.begin(), now.begin() + static_cast<std::ptrdiff_t>(std::min(tradeCount_, now.size())));
        // Latest first, so a trade replaced twice gets its first state back.
        for (auto it = replaced_.rbegin(); it != replaced_.rend(); ++it) {
            if (it->first < trades.size()) trades[it->first] = it->second;
        }
        saved_.trades = RecordList<InvestmentTrade>::fromElements(std::move(trades));
    }
    books_ = std::move(saved_);
}

void BooksRollback::keepJournal() {
    if (journal_) return;
    // The journal as it was when the edit began: entries the edit appended since then (a new
    // trade's own entry) are not part of it.
    journal_ = books_.entries;
    while (journal_->size() > entryCount_) journal_->erase(journal_->size() - 1);
}

void BooksRollback::keepTrades() {
    if (!trades_) trades_ = books_.trades;
}

void BooksRollback::keepTrade(std::size_t at) {
    if (!trades_ && at < tradeCount_) replaced_.emplace_back(at, books_.trades.element(at));
}

} // namespace kelvo
