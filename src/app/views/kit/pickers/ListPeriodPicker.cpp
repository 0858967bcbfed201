#include "app/views/kit/pickers/ListPeriodPicker.h"

#include <QHBoxLayout>
#include <QLocale>

#include "app/AppStore.h"
#include "app/views/kit/pickers/PeriodPicker.h"

namespace kelvo {

namespace {

// The first date of one store's books, kept as the store's child and dropped on every change
// of its books, so every list picker of the window shares one walk of the entries per change.
class BooksFirstDate final : public QObject {
public:
    explicit BooksFirstDate(AppStore& store) : QObject(&store) {
        setObjectName(QStringLiteral("kelvo.booksFirstDate"));
        connect(&store, &AppStore::workspaceChanged, this, [this] { cache_.invalidate(); });
    }
    [[nodiscard]] static BooksFirstDate& of(AppStore& store) {
        if (auto* found =
                store.findChild<BooksFirstDate*>(QStringLiteral("kelvo.booksFirstDate"), Qt::FindDirectChildrenOnly))
            return *found;
        return *new BooksFirstDate(store);
    }
    [[nodiscard]] LocalDate firstDate(const AppStore& store) {
        return cache_.firstDate(store.workspace().entries, store.today());
    }

private:
    ListPeriod::FirstDateCache cache_;
};

// The first weekday of the user's region, 1 = Sunday ... 7 = Saturday.
int regionWeekStart() { return static_cast<int>(QLocale().firstDayOfWeek()) % 7 + 1; }

} // namespace

ListPeriodPicker::ListPeriodPicker(AppStore& store, QWidget* parent)
    : QWidget(parent), store_(store), picker_(new PeriodPicker(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picker_);
    picker_->onPreset = [this](const std::string& name) { pick(ListPeriod::presetPick(name)); };
    picker_->onMonth = [this](LocalDate first) { pick(PeriodChoice::ofMonth(first)); };
    picker_->onRange = [this](LocalDate from, LocalDate to) { pick(PeriodChoice::custom(from, to)); };
    connect(&store, &AppStore::workspaceChanged, this, &ListPeriodPicker::refresh);
    connect(&store, &AppStore::todayChanged, this, &ListPeriodPicker::refresh);
    refresh();
}

ListPeriod::BooksDates ListPeriodPicker::booksDates(AppStore& store) {
    return {store.today(), store.workspace().tax.fiscalYearStartMonth, regionWeekStart(),
            BooksFirstDate::of(store).firstDate(store)};
}

void ListPeriodPicker::setProps(Props props) {
    props_ = std::move(props);
    refresh();
}

void ListPeriodPicker::pick(const PeriodChoice& choice) {
    if (onPick) onPick(choice);
}

void ListPeriodPicker::refresh() {
    const ListPeriod::BooksDates books = booksDates(store_);
    const PeriodChoice& period = props_.period;
    PeriodPicker::Props props;
    props.title = QString::fromStdString(ListPeriod::title(period, books));
    props.presets = ListPeriod::presetNames();
    if (const auto preset = period.preset()) props.period.selectedPreset = std::string(preset->rawValue());
    props.period.anchor = period.anchor(books.today, books.fiscalStartMonth, books.weekStart);
    props.period.today = books.today;
    props.period.offersRange = true;
    props.period.shownRange = ListPeriod::range(period, books);
    props.presetRange = [books](const std::string& name) { return ListPeriod::menuRange(name, books); };
    props.locked = props_.locked;
    props.note = QString::fromStdString(ListPeriod::fiscalNote(books.fiscalStartMonth));
    props.width = props_.width;
    picker_->setProps(std::move(props));
}

} // namespace kelvo
