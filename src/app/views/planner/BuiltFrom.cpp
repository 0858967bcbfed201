#include "app/views/planner/BuiltFrom.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/planner/PlannerControls.h"
#include "app/views/planner/model/PlannerBooks.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

/// One source chip: symbol, title (wide pages only), detail and a small chevron on a capsule
/// outline, filled while its popover is open.
class SourceChipButton : public KitButton {
public:
    SourceChipButton(BuiltFrom* strip, QWidget* parent) : KitButton(parent), strip_(strip) {
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(26);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        Painting::followTheme(this);
    }
    void setChip(ForecastSources::Chip chip, bool titled) {
        chip_ = std::move(chip);
        titled_ = titled;
        setToolTip(titled ? QString() : chip_.title);
        setAccessibleName(chip_.title + QLatin1Char(' ') + chip_.detail);
        updateGeometry();
        update();
    }
    [[nodiscard]] const ForecastSources::Chip& chip() const { return chip_; }
    [[nodiscard]] QSize sizeHint() const override {
        double w = 10 + 12 + 5;
        if (titled_) w += RowPaint::width(Theme::uiSmall(), chip_.title) + 5;
        w += RowPaint::width(Theme::amount(11, QFont::Medium), chip_.detail) + 5 + 8 + 10;
        return {static_cast<int>(std::ceil(w)), 26};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        const bool open = strip_->openKey() == chip_.key;
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        Painting::roundedBox(painter, box, box.height() / 2,
                             open ? Theme::color(ColorRole::bgActive) : QColor(0, 0, 0, 0),
                             Theme::color(ColorRole::border), 1);
        const RowPaint::Mirror m{QRectF(rect()), layoutDirection() == Qt::RightToLeft};
        double x = 10;
        RowPaint::symbol(painter, m.at(x, 0, 12, height()), chip_.symbol, 10, ColorRole::textSecondary,
                         layoutDirection(), devicePixelRatioF());
        x += 12 + 5;
        if (titled_) {
            const double w = RowPaint::width(Theme::uiSmall(), chip_.title);
            RowPaint::line(painter, m.at(x, 0, w, height()), chip_.title, Theme::uiSmall(), ColorRole::textSecondary);
            x += w + 5;
        }
        const QFont detail = Theme::amount(11, QFont::Medium);
        const double w = RowPaint::width(detail, chip_.detail);
        RowPaint::line(painter, m.at(x, 0, w, height()), chip_.detail, detail, ColorRole::textPrimary);
        x += w + 5;
        RowPaint::symbol(painter, m.at(x, 0, 8, height()), QStringLiteral("chevron.down"), 7, ColorRole::textSecondary,
                         layoutDirection(), devicePixelRatioF());
    }

private:
    BuiltFrom* strip_;
    ForecastSources::Chip chip_;
    bool titled_ = true;
};

/// "Read-only. Try changes in Scenarios ›", or only "Scenarios ›" where the strip is short.
class ReadOnlyNote : public KitButton {
public:
    explicit ReadOnlyNote(QWidget* parent) : KitButton(parent) {
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(18);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setToolTip(kelvo::tr("The forecast is read-only. Try changes in Scenarios."));
        setAccessibleName(toolTip());
        Painting::followTheme(this);
    }
    void setFull(bool full) {
        if (full == full_) return;
        full_ = full;
        updateGeometry();
        update();
    }
    [[nodiscard]] double widthFor(bool full) const {
        double w = 12 + 4 + RowPaint::width(medium(), kelvo::tr("Scenarios")) + 4 + 10;
        if (full) w += RowPaint::width(Theme::uiSmall(), kelvo::tr("Read-only. Try changes in")) + 4;
        return std::ceil(w);
    }
    [[nodiscard]] QSize sizeHint() const override { return {static_cast<int>(widthFor(full_)), 18}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        const RowPaint::Mirror m{QRectF(rect()), layoutDirection() == Qt::RightToLeft};
        RowPaint::symbol(painter, m.at(0, 0, 12, height()), QStringLiteral("lock"), 10, ColorRole::textTertiary,
                         layoutDirection(), devicePixelRatioF());
        double x = 16;
        if (full_) {
            const QString lead = kelvo::tr("Read-only. Try changes in");
            const double w = RowPaint::width(Theme::uiSmall(), lead);
            RowPaint::line(painter, m.at(x, 0, w, height()), lead, Theme::uiSmall(), ColorRole::textTertiary);
            x += w + 4;
        }
        const QString link = kelvo::tr("Scenarios");
        const double w = RowPaint::width(medium(), link);
        RowPaint::line(painter, m.at(x, 0, w, height()), link, medium(), ColorRole::accentText);
        RowPaint::symbol(painter, m.at(x + w + 4, 0, 10, height()), QStringLiteral("chevron.forward"), 9,
                         ColorRole::accentText, layoutDirection(), devicePixelRatioF());
    }

private:
    static QFont medium() { return Theme::system(12, QFont::Medium); }
    bool full_ = true;
};

BuiltFrom::BuiltFrom(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("plannerBuiltFrom"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(8);
    builtFrom_ = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, kelvo::tr("Built from"), this);
    row->addWidget(builtFrom_);
    for (std::size_t i = 0; i < chips_.size(); ++i) {
        chips_[i] = new SourceChipButton(this, this);
        SourceChipButton* chip = chips_[i];
        chip->onClick = [this, chip] { toggle(chip->chip().key); };
        opensPopup(chip);
        row->addWidget(chip);
    }
    row->addStretch(1);
    note_ = new ReadOnlyNote(this);
    note_->setObjectName(QStringLiteral("plannerReadOnly"));
    note_->onClick = [this] {
        if (onOpenScenarios) onOpenScenarios();
    };
    row->addWidget(note_);
    setMinimumHeight(46);
}

void BuiltFrom::setBooks(std::shared_ptr<const PlannerBooks> books, double contentWidth) {
    books_ = std::move(books);
    contentWidth_ = contentWidth;
    const bool titled = ForecastSources::showsTitles(contentWidth);
    builtFrom_->setVisible(titled);
    const std::array<ForecastSources::Chip, 4> chips = ForecastSources::chips(*books_);
    for (std::size_t i = 0; i < chips.size(); ++i) {
        chips_[i]->setObjectName(QStringLiteral("plannerSource-") + QString::fromStdString(chips[i].key));
        chips_[i]->setChip(chips[i], titled);
    }
    fitNote();
}

void BuiltFrom::resizeEvent(QResizeEvent*) { fitNote(); }

void BuiltFrom::fitNote() {
    double used = 32;
    if (!builtFrom_->isHidden()) used += builtFrom_->sizeHint().width() + 8;
    for (SourceChipButton* chip : chips_) used += chip->sizeHint().width() + 8;
    used += 8;
    note_->setFull(width() - used >= note_->widthFor(true));
}

std::string BuiltFrom::openKey() const { return popover_.isOpen() ? key_ : std::string(); }

void BuiltFrom::close() {
    popover_.close();
    for (SourceChipButton* chip : chips_) chip->update();
}

void BuiltFrom::toggle(const std::string& key) {
    const bool same = openKey() == key;
    close();
    if (same || !books_) return;
    key_ = key;
    for (SourceChipButton* chip : chips_)
        if (chip->chip().key == key) popover_.open(chip, Edge::bottom, [this, key] { return popover(key); });
    for (SourceChipButton* chip : chips_) chip->update();
}

QWidget* BuiltFrom::popover(const std::string& key) {
    const PlannerBooks& books = *books_;
    const QPointer<BuiltFrom> self(this);
    const auto closing = [self](std::function<void()> then) {
        return [self, then = std::move(then)] {
            if (!self) return;
            self->close();
            if (then) then();
        };
    };
    // A settings row: the tick, the label, the figure it gives, filled when it is the stored one.
    const auto choiceRow = [](QWidget* parent, const ForecastSources::Choice& choice) {
        auto* row = new PopoverRow(28, parent);
        row->setChosen(choice.ticked);
        row->setAccessibleName(choice.label);
        row->setAccessibleDescription(choice.trailing);
        row->paint = [choice, row](QPainter& painter, const RowPaint::Mirror& m, bool) {
            const double h = row->height();
            if (choice.ticked)
                RowPaint::symbol(painter, m.at(8, 0, 12, h), QStringLiteral("checkmark"), 10, ColorRole::textPrimary,
                                 row->layoutDirection(), row->devicePixelRatioF());
            const QFont amount = Theme::amount(11);
            const double trailing = RowPaint::width(amount, choice.trailing);
            RowPaint::line(painter, m.at(28, 0, m.row.width() - 28 - 8 - trailing - 8, h), choice.label, Theme::ui(),
                           ColorRole::textPrimary);
            RowPaint::line(painter, m.at(m.row.width() - 8 - trailing, 0, trailing, h), choice.trailing, amount,
                           ColorRole::textSecondary, Qt::AlignTrailing);
        };
        return row;
    };
    // A name and a figure at the trailing end.
    const auto figureRow = [](QWidget* parent, const QString& name, const QString& figure, const QFont& nameFont) {
        auto* row = new QWidget(parent);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        auto* label = TextLabel::made(nameFont, ColorRole::textPrimary, name, row);
        label->setElide(Qt::ElideRight);
        line->addWidget(label->keepLeading(), 1);
        line->addWidget(TextLabel::made(Theme::amount(11), ColorRole::textSecondary, figure, row));
        return row;
    };

    if (key == ForecastSources::recurringKey) {
        auto* column = new PopoverColumn(300, 8);
        column->addHeading(kelvo::tr("Recurring items, on their dates"),
                           kelvo::tr("Each one in its own currency, at the latest rate."));
        const ForecastSources::RecurringList list = ForecastSources::recurring(books);
        for (const auto& row : list.rows) column->add(figureRow(column, row.name, row.amount, Theme::ui()));
        if (list.more) column->addNote(*list.more);
        auto* link = new PlannerLink(kelvo::tr("Open Recurring"), std::nullopt, ColorRole::accentText, column);
        link->onClick = closing([self] { self->store_.setScreen(Screen::recurring); });
        column->add(link);
        return column;
    }
    if (key == ForecastSources::averageKey) {
        auto* column = new PopoverColumn(300, 4);
        column->addHeading(kelvo::tr("Everything else, averaged over"),
                           kelvo::tr("Covers money that isn’t recurring or due: Other spending and Other money in."), 6);
        const std::vector<ForecastSources::Choice> choices = ForecastSources::averageChoices(books);
        for (std::size_t i = 0; i < choices.size(); ++i) {
            auto* row = choiceRow(column, choices[i]);
            row->setObjectName(QStringLiteral("plannerAverage-%1").arg(ForecastSources::averageWindows[i]));
            const std::int64_t n = ForecastSources::averageWindows[i];
            row->onClick = closing([self, n] {
                self->store_.perform(kelvo::tr("Couldn’t save"),
                                     [n](Workspace& w) { w.forecastSettings.averageMonths = n; });
            });
            column->add(row);
        }
        return column;
    }
    if (key == ForecastSources::dueKey) {
        auto* column = new PopoverColumn(300, 4);
        column->addHeading(kelvo::tr("Open invoices and bills on their due dates"),
                           kelvo::tr("How much of what’s overdue to expect next month."), 6);
        const std::vector<ForecastSources::Choice> choices = ForecastSources::overdueChoices(books);
        const std::array<Decimal, 3> shares = ForecastSources::overdueShares();
        for (std::size_t i = 0; i < choices.size(); ++i) {
            auto* row = choiceRow(column, choices[i]);
            const Decimal share = shares[i];
            row->onClick = closing([self, share] {
                self->store_.perform(kelvo::tr("Couldn’t save"),
                                     [share](Workspace& w) { w.forecastSettings.overdueCollection = share; });
            });
            column->add(row);
        }
        return column;
    }
    auto* column = new PopoverColumn(280, 8);
    column->addHeading(kelvo::tr("Other currencies, at the latest rate"), QString());
    const std::vector<ForecastSources::RateRow> rates = ForecastSources::rateRows(books);
    if (rates.empty())
        column->addNote(kelvo::tr("Everything is in %@.", books.reporting().rawValue()));
    for (const auto& rate : rates) column->add(figureRow(column, rate.code, rate.text, Theme::ui()));
    auto* link = new PlannerLink(kelvo::tr("Exchange rates"), std::nullopt, ColorRole::accentText, column);
    link->onClick = closing([self] { self->store_.setScreen(Screen::settings); });
    column->add(link);
    return column;
}

} // namespace kelvo

#include "moc_BuiltFrom.cpp"
