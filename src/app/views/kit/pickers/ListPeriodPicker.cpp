/*
 * Feeds a general period picker from a stored choice and the dates of the books, and turns its
 * picks back into choices. A preset name, a month or a range coming from the inner picker becomes
 * one PeriodChoice and goes to onPick; props_ changes only when the owner calls setProps. Both
 * setProps and a change signalled by the source end in refresh, which derives the inner props
 * anew.
 */
#include "app/views/kit/pickers/ListPeriodPicker.h"

#include <QHBoxLayout>

#include "app/views/kit/pickers/BooksDatesSource.h"
#include "app/views/kit/pickers/PeriodPicker.h"

namespace kelvo {

ListPeriodPicker::ListPeriodPicker(BooksDatesSource& source, QWidget* parent)
    : QWidget(parent), source_(source), picker_(new PeriodPicker(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picker_);
    picker_->onPreset = [this](const std::string& name) { pick(ListPeriod::presetPick(name)); };
    picker_->onMonth = [this](LocalDate first) { pick(PeriodChoice::ofMonth(first)); };
    picker_->onRange = [this](LocalDate from, LocalDate to) { pick(PeriodChoice::custom(from, to)); };
    connect(&source, &BooksDatesSource::booksDatesChanged, this, &ListPeriodPicker::refresh);
    // Fills the picker from the default props_, so it has content before the first setProps.
    refresh();
}

void ListPeriodPicker::setProps(Props props) {
    props_ = std::move(props);
    refresh();
}

void ListPeriodPicker::pick(const PeriodChoice& choice) {
    if (onPick) onPick(choice);
}

void ListPeriodPicker::refresh() {
    const ListPeriod::BooksDates books = source_.booksDates();
    const PeriodChoice& period = props_.period;
    PeriodPicker::Props props;
    props.title = QString::fromStdString(ListPeriod::title(period, books));
    props.presets = ListPeriod::presetNames();
    if (const auto preset = period.preset()) props.period.selectedPreset = std::string(preset->rawValue());
    props.period.anchor = period.anchor(books.today, books.fiscalStartMonth, books.weekStart);
    props.period.today = books.today;
    props.period.offersRange = true;
    props.period.shownRange = ListPeriod::range(period, books);
    // Holds its own copy of books, because the picker can call this after refresh has returned.
    // The menu's ranges thus rest on the same dates as the title and the shown range until the
    // next refresh.
    props.presetRange = [books](const std::string& name) { return ListPeriod::menuRange(name, books); };
    props.locked = props_.locked;
    props.note = QString::fromStdString(ListPeriod::fiscalNote(books.fiscalStartMonth));
    props.width = props_.width;
    picker_->setProps(std::move(props));
}

} // namespace kelvo

#include "moc_ListPeriodPicker.cpp"
