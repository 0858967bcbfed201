#include "app/views/settings/SeriesField.h"

#include <QEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/settings/model/NumberingPage.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

SeriesField::SeriesField(AppStore& store, NumberSeries series, Kind kind, QWidget* parent)
    : QWidget(parent), store_(store), series_(series), kind_(kind) {
    auto* layout = SettingsLayout::column(this, 3);
    // The next number is a count: kept as typed, and marked while it holds no whole number.
    if (kind_ == Kind::next) {
        next_ = new NumberField(this);
        next_->setObjectName(QStringLiteral("nextNumber"));
    }
    field_ = next_ ? next_ : new TextField(this);
    field_->editor()->setFont(Theme::amount(12));
    field_->editor()->installEventFilter(this);
    field_->onEdited = [this](const QString& typed) {
        text_ = typed;
        problem_.reset();
        show();
    };
    connect(field_->editor(), &QLineEdit::returnPressed, this, &SeriesField::commit);
    layout->addWidget(field_);
    problemLabel_ = SettingsLayout::text(QString(), Theme::system(11), ColorRole::negative, true, this);
    layout->addWidget(problemLabel_);
    text_ = stored();
    taken_ = text_;
    show();
}

QString SeriesField::stored() const {
    const Workspace& books = store_.workspace();
    if (kind_ == Kind::prefix) return QString::fromStdString(NumberingPage::series(books.numbering, series_).prefix);
    const std::optional<std::int64_t> next = NumberingPage::nextValue(books, series_, store_.today());
    return next ? NumberingPage::nextText(*next) : QString();
}

void SeriesField::refresh() {
    const QString now = stored();
    const bool showedBooks = text_ == taken_;
    const bool moved = now != taken_;
    taken_ = now;
    // Out of the field it shows the books' value; in it, too, once that value moves under what
    // the field showed of the books (an undo, an agent's change) or under a refused text. A
    // refusal belongs to the text it refused, so it goes with that text. A text being typed
    // stays.
    if ((!field_->editor()->hasFocus() && text_ != now) || (moved && (showedBooks || problem_))) {
        text_ = now;
        problem_.reset();
    }
    show();
}

void SeriesField::type(const QString& text) {
    field_->editor()->setText(text);
    text_ = text;
    problem_.reset();
    show();
}

void SeriesField::commit() {
    const Workspace& books = store_.workspace();
    const std::string typed = text_.toStdString();
    if (kind_ == Kind::prefix) {
        const NumberingPage::Commit<std::string> checked = NumberingPage::commitPrefix(books, series_, typed);
        problem_ = checked.problem;
        if (checked.save) {
            const NumberSeries series = series_;
            const std::string prefix = *checked.save;
            store_.perform(kelvo::tr("Couldn’t save"), [series, prefix](Workspace& edited) {
                NumberingPage::series(edited.numbering, series).prefix = prefix;
            });
        }
    } else {
        const LocalDate today = store_.today();
        const NumberingPage::Commit<std::int64_t> checked = NumberingPage::commitNext(books, series_, today, typed);
        problem_ = checked.problem;
        if (checked.save) {
            const NumberSeries series = series_;
            const std::int64_t value = *checked.save;
            store_.perform(kelvo::tr("Couldn’t save"),
                           [series, value, today](Workspace& edited) { setNextNumber(edited, value, series, today); });
        }
    }
    show();
}

void SeriesField::show() {
    const NumberingSettings& numbering = store_.workspace().numbering;
    // The next number follows yearly numbering once it is in force.
    const bool enabled = kind_ == Kind::prefix || !numbering.isYearly(store_.today().year());
    if (next_)
        next_->setProps({.text = text_, .enabled = enabled, .negative = false, .count = true});
    else
        field_->setProps({text_, QString(), enabled, Qt::AlignLeading});
    problemLabel_->setText(problem_.value_or(QString()));
    problemLabel_->setVisible(problem_.has_value());
}

bool SeriesField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_->editor() && event->type() == QEvent::FocusOut) commit();
    return QWidget::eventFilter(watched, event);
}

} // namespace kelvo

#include "moc_SeriesField.cpp"
