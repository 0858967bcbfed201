// Cost of the view kit's work per user action: a keystroke in a select's search over 300
// options (filter, headers, hints, row layout), the filter alone, and a record list of 100,000
// rows (model reset, first paint, a page of scrolling), and the books' first date over 100,000
// entries: the walk once per change of the books, then the kept answer every other call.
#include <QAbstractListModel>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/views/kit/controls/Select.h"
#include "app/views/kit/lists/ListView.h"
#include "app/views/kit/lists/TwoLineRow.h"
#include "app/views/kit/model/ListPeriod.h"

namespace kelvo {
namespace {

std::vector<AnyOption> options300() {
    std::vector<AnyOption> options;
    for (int i = 0; i < 300; ++i) {
        AnyOption option;
        option.value = i;
        option.label = "Currency number " + std::to_string(i) + (i % 7 == 0 ? " Überweisung" : "");
        option.code = "C" + std::to_string(100 + i);
        option.detail = "$" + std::to_string(i);
        option.section = i < 5 ? "In these books" : (i < 28 ? "Common" : "All currencies");
        option.keywords = {"Country " + std::to_string(i), "Région " + std::to_string(i * 3)};
        options.push_back(std::move(option));
    }
    return options;
}

const char* const queries[] = {"c", "co", "cou", "coun", "count", "countr", "country", "country 1", "région 2", "über"};

void BM_SelectKeystroke300(benchmark::State& state) {
    OptionListView view(options300(), QVariant(3), 340);
    std::size_t i = 0;
    for (auto _ : state) {
        view.setQuery(QString::fromUtf8(queries[i++ % std::size(queries)]));
        benchmark::DoNotOptimize(view.rows().size());
    }
}
BENCHMARK(BM_SelectKeystroke300)->Unit(benchmark::kMicrosecond);

void BM_OptionFilter300(benchmark::State& state) {
    const std::vector<AnyOption> options = options300();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(OptionListModel::rows(options, queries[i++ % std::size(queries)]));
}
BENCHMARK(BM_OptionFilter300)->Unit(benchmark::kMicrosecond);

// A list model of `count` records known by their row, as a screen's model keyed by id is.
class Records final : public QAbstractListModel {
public:
    void reset(int count) {
        beginResetModel();
        count_ = count;
        endResetModel();
    }
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count_; }
    [[nodiscard]] QVariant data(const QModelIndex&, int) const override { return {}; }

private:
    int count_ = 0;
};

// Rows made so far: only painted rows are made.
std::int64_t made = 0;

TwoLineRowModel record(int i) {
    ++made;
    TwoLineRowModel row;
    row.date = QStringLiteral("Mar 14, 2026");
    row.number = QStringLiteral("INV-%1").arg(i);
    row.title = QStringLiteral("Customer %1").arg(i % 977);
    row.subtitle = QStringLiteral("Due Apr 13");
    row.amount = QStringLiteral("$%1.00").arg(i % 10000);
    row.icon = QStringLiteral("doc.text");
    row.voided = i % 50 == 0;
    row.badges = {{QStringLiteral("Overdue"), ColorRole::negative, ColorRole::negativeSubtle, std::nullopt}};
    return row;
}

// A long list as a screen builds it on the kit's list view: a delegate that makes each painted
// row's view model when it is painted.
class RowDelegate final : public QStyledItemDelegate {
public:
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        TwoLineRow::paint(*painter, option.rect, record(index.row()), option.direction, painter->device()->devicePixelRatioF());
    }
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), TwoLineRow::height};
    }
};

class PaintedRecords final : public ListView {
public:
    PaintedRecords() {
        setUniformItemSizes(true);
        setItemDelegate(&delegate_);
    }

private:
    RowDelegate delegate_;
};

struct ListFixture {
    Records model;
    PaintedRecords list;
    QImage image{900, 700, QImage::Format_ARGB32_Premultiplied};
    ListFixture() {
        list.setModel(&model);
        list.resize(900, 700);
        list.setAttribute(Qt::WA_DontShowOnScreen);
        list.show();
    }
    void paint() {
        QPainter painter(&image);
        list.viewport()->render(&painter);
    }
};

void BM_RecordListReset100k(benchmark::State& state) {
    ListFixture fixture;
    for (auto _ : state) {
        fixture.model.reset(100'000 + static_cast<int>(state.iterations() % 2));
        fixture.list.doItemsLayout();
        benchmark::DoNotOptimize(fixture.list.verticalScrollBar()->maximum());
    }
}
BENCHMARK(BM_RecordListReset100k)->Unit(benchmark::kMillisecond);

void BM_RecordListFirstPaint100k(benchmark::State& state) {
    ListFixture fixture;
    made = 0;
    for (auto _ : state) {
        fixture.model.reset(100'000);
        fixture.list.doItemsLayout();
        fixture.paint();
    }
    state.counters["rowsMadePerPaint"] = static_cast<double>(made) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RecordListFirstPaint100k)->Unit(benchmark::kMillisecond);

void BM_RecordListPageScroll100k(benchmark::State& state) {
    ListFixture fixture;
    fixture.model.reset(100'000);
    fixture.list.doItemsLayout();
    fixture.paint();
    QScrollBar* bar = fixture.list.verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->value() + bar->pageStep() > bar->maximum() ? 0 : bar->value() + bar->pageStep());
        fixture.paint();
    }
}
BENCHMARK(BM_RecordListPageScroll100k)->Unit(benchmark::kMillisecond);

RecordList<JournalEntry> entries100k() {
    std::vector<JournalEntry> entries;
    entries.reserve(100'000);
    const LocalDate start(2016, 1, 1);
    for (int i = 0; i < 100'000; ++i) {
        JournalEntry entry;
        entry.date = LocalDate::fromDaysSinceUnixEpoch(start.daysSinceUnixEpoch() + (i * 7919) % 3650);
        entry.status = i % 10 == 0 ? EntryStatus::draft : EntryStatus::posted;
        entries.push_back(std::move(entry));
    }
    return RecordList<JournalEntry>(std::move(entries));
}

// After a change of the books: one walk of the entries.
void BM_FirstDateAfterChange100k(benchmark::State& state) {
    const RecordList<JournalEntry> entries = entries100k();
    ListPeriod::FirstDateCache cache;
    for (auto _ : state) {
        cache.invalidate();
        benchmark::DoNotOptimize(cache.firstDate(entries, LocalDate(2026, 3, 10)));
    }
}
BENCHMARK(BM_FirstDateAfterChange100k)->Unit(benchmark::kMicrosecond);

// Every further call while the books stay as they are (each redraw of a list picker).
void BM_FirstDate100k(benchmark::State& state) {
    const RecordList<JournalEntry> entries = entries100k();
    ListPeriod::FirstDateCache cache;
    benchmark::DoNotOptimize(cache.firstDate(entries, LocalDate(2026, 3, 10)));
    for (auto _ : state) benchmark::DoNotOptimize(cache.firstDate(entries, LocalDate(2026, 3, 10)));
}
BENCHMARK(BM_FirstDate100k)->Unit(benchmark::kNanosecond);

} // namespace
} // namespace kelvo

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
