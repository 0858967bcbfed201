#pragma once

// Books for the investments screens' tests: a bank, holdings typed in one call and trades
// recorded through the engine, and a store over them for the actions.

#include <memory>

#include "app/store/AppStoreCore.h"
#include "app/views/investments/model/InvestmentsBasis.h"
#include "core/books/WorkspaceCore.h"
#include "core/preferences/Preferences.h"
#include "support/BidiMarks.h"
#include "support/InvestmentBooks.h"
#include "support/TempFolder.h"

namespace kelvo::investments_test {

using namespace test;

/// `name` in the first-strong isolate that holds a name inside a right-to-left sentence.
inline QString isolatedName(const QString& name) { return fsi + name + pdi; }

/// `text` without the right-to-left mark a right-to-left text may open with.
inline QString withoutOpeningMark(const QString& text) { return text.startsWith(QChar(0x200F)) ? text.mid(1) : text; }

/// Investment books whose `basis` is worked out afresh for each question.
struct Books : InvestmentBooks {
    using InvestmentBooks::InvestmentBooks;
    LocalDate today = day("2026-06-30");

    [[nodiscard]] InvestmentsBasis basis() const { return InvestmentsBasis(books, today); }

    /// A holding with a held-at place and a group.
    Holding placed(const char* name, const char* heldAt, std::optional<std::string> group = std::nullopt,
                   InvestmentType type = InvestmentType::stocks) {
        Holding h = holding(name, type);
        h.heldAt = heldAt;
        h.group = std::move(group);
        // Stored as typed: saving would take the spelling of a name already in use.
        for (std::size_t i = 0; i < books.holdings.size(); ++i)
            if (books.holdings[i].id == h.id) books.holdings.replace(i, h);
        return h;
    }
};

/// A store over books, with preferences of its own in a temporary folder and today pinned.
class StoreFixture {
public:
    AppStore& over(Workspace books, LocalDate today) {
        preferences_ = std::make_unique<Preferences>(folder_.path() / "preferences.json");
        AppStoreOptions options;
        options.preferences = preferences_.get();
        options.snapshotRun = true;
        store_ = std::make_unique<AppStore>(std::move(books), std::nullopt, std::move(options));
        store_->setToday(today);
        store_->setScreen(Screen::investments);
        return *store_;
    }

private:
    TempFolder folder_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<AppStore> store_;
};

} // namespace kelvo::investments_test
