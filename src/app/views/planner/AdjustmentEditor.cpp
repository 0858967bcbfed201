#include "app/views/planner/AdjustmentEditor.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <variant>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/FormHost.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/planner/RemovalPrompt.h"
#include "app/views/planner/model/PlannerBooks.h"
#include "app/views/planner/model/PlannerText.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"

namespace kelvo {

using Mode = AdjustmentForm::Mode;

/// The four kinds of change as cards in two columns; the chosen one is filled and outlined.
class ModeCards : public QWidget {
public:
    explicit ModeCards(QWidget* parent) : QWidget(parent) {
        setFixedHeight(2 * 64 + 8);
        setCursor(Qt::PointingHandCursor);
        Painting::followTheme(this);
    }
    void setState(Mode mode, bool incoming) {
        mode_ = mode;
        incoming_ = incoming;
        update();
    }
    std::function<void(Mode)> onPick;

protected:
    [[nodiscard]] QRectF cardRect(std::size_t i) const {
        const double w = (width() - 8) / 2.0;
        const QRectF box((w + 8) * static_cast<double>(i % 2), (64 + 8) * static_cast<double>(i / 2), w, 64);
        return CardPaint::visual(this, QRectF(rect()), box);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        for (std::size_t i = 0; i < 4; ++i)
            if (cardRect(i).contains(event->position()) && onPick) onPick(static_cast<Mode>(i));
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const struct {
            const char* symbol;
            QString title;
            QString in;
            QString out;
        } cards[] = {
            {"calendar.badge.plus", kelvo::tr("Monthly amount"), kelvo::tr("New income each month"),
             kelvo::tr("New cost each month")},
            {"percent", kelvo::tr("Change by %"), kelvo::tr("Grow or shrink all income"), kelvo::tr("Raise or cut costs")},
            {"nosign", kelvo::tr("Stop a recurring item"), kelvo::tr("A client or retainer ends"),
             kelvo::tr("Cancel a subscription")},
            {"bolt", kelvo::tr("One-time"), kelvo::tr("A single payment in"), kelvo::tr("A single payment out")},
        };
        for (std::size_t i = 0; i < 4; ++i) {
            const bool chosen = static_cast<std::size_t>(mode_) == i;
            const QRectF box = cardRect(i);
            Painting::roundedBox(painter, box.adjusted(0.75, 0.75, -0.75, -0.75), 8,
                                 Theme::color(chosen ? ColorRole::bgActive : ColorRole::bgSurface),
                                 Theme::color(chosen ? ColorRole::borderStrong : ColorRole::border), chosen ? 1.5 : 1);
            const RowPaint::Mirror m{box.adjusted(10, 0, -10, 0), layoutDirection() == Qt::RightToLeft};
            const double inner = box.width() - 20;
            RowPaint::symbol(painter, m.at(0, box.top() + 10, 13, 14), QString::fromLatin1(cards[i].symbol), 11,
                             chosen ? ColorRole::textPrimary : ColorRole::textTertiary, layoutDirection(),
                             devicePixelRatioF());
            RowPaint::line(painter, m.at(0, box.top() + 26, inner, 17), cards[i].title, Theme::uiMedium(),
                           chosen ? ColorRole::textPrimary : ColorRole::textSecondary);
            RowPaint::line(painter, m.at(0, box.top() + 44, inner, 14), incoming_ ? cards[i].in : cards[i].out,
                           Theme::system(11), ColorRole::textTertiary);
        }
    }

private:
    Mode mode_ = Mode::monthly;
    bool incoming_ = false;
};

/// The recurring items of one direction, each a row with its choice circle, name and amount.
class ItemList : public QWidget {
public:
    struct Row {
        Uuid id;
        QString name;
        QString amount;
    };
    explicit ItemList(QWidget* parent) : QWidget(parent) {
        setCursor(Qt::PointingHandCursor);
        Painting::followTheme(this);
    }
    void setRows(std::vector<Row> rows, std::optional<Uuid> chosen, QString empty) {
        rows_ = std::move(rows);
        chosen_ = chosen;
        empty_ = std::move(empty);
        setFixedHeight(rows_.empty() ? 36 : static_cast<int>(34 * rows_.size()));
        update();
    }
    std::function<void(const Uuid&)> onPick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        const auto index = static_cast<std::size_t>(event->position().y() / 34);
        if (index < rows_.size() && onPick) onPick(rows_[index].id);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds(rect());
        Painting::roundedBox(painter, bounds, 6, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
        const RowPaint::Mirror m{bounds.adjusted(10, 0, -10, 0), layoutDirection() == Qt::RightToLeft};
        if (rows_.empty()) {
            RowPaint::line(painter, m.at(0, 0, width() - 20, height()), empty_, Theme::uiSmall(), ColorRole::textTertiary);
            return;
        }
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const double top = 34 * static_cast<double>(i);
            const bool chosen = chosen_ == rows_[i].id;
            if (chosen) {
                painter.save();
                QPainterPath clip;
                clip.addRoundedRect(bounds.adjusted(1, 1, -1, -1), 5, 5);
                painter.setClipPath(clip);
                painter.fillRect(QRectF(0, top, width(), 34), Theme::color(ColorRole::bgActive));
                painter.restore();
            }
            const QRectF circle = m.at(0, top + 11, 12, 12);
            painter.setPen(QPen(Theme::color(chosen ? ColorRole::accentMark : ColorRole::borderStrong), 1.5));
            painter.setBrush(chosen ? QBrush(Theme::color(ColorRole::accentMark)) : Qt::NoBrush);
            painter.drawEllipse(circle.adjusted(0.75, 0.75, -0.75, -0.75));
            const double amount = RowPaint::width(Theme::amount(11), rows_[i].amount);
            RowPaint::line(painter, m.at(22, top, width() - 20 - 22 - amount - 10, 34), rows_[i].name, Theme::ui(),
                           chosen ? ColorRole::textPrimary : ColorRole::textSecondary);
            RowPaint::line(painter, m.at(width() - 20 - amount, top, amount, 34), rows_[i].amount, Theme::amount(11),
                           ColorRole::textTertiary, Qt::AlignTrailing);
        }
    }

private:
    std::vector<Row> rows_;
    std::optional<Uuid> chosen_;
    QString empty_;
};

/// "Cash by …" with the ending cash and, for a valid change, what it changes.
class PreviewLine : public QWidget {
public:
    explicit PreviewLine(QWidget* parent) : QWidget(parent) {
        setFixedHeight(40);
        Painting::followTheme(this);
    }
    void setPreview(std::optional<AdjustmentPreview> preview) {
        preview_ = std::move(preview);
        setVisible(preview_.has_value());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!preview_) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
        const RowPaint::Mirror m{QRectF(rect()).adjusted(12, 0, -12, 0), layoutDirection() == Qt::RightToLeft};
        const double inner = width() - 24;
        RowPaint::symbol(painter, m.at(0, 0, 13, 40), QStringLiteral("chart.line.uptrend.xyaxis"), 11, ColorRole::textTertiary,
                         layoutDirection(), devicePixelRatioF());
        double right = inner;
        if (preview_->chip) {
            const QSizeF chip = CardPaint::chipSize(*preview_->chip);
            right -= chip.width();
            CardPaint::chip(painter, this, m.at(right, (40 - chip.height()) / 2, chip.width(), chip.height()).topLeft(),
                            *preview_->chip);
            right -= 8;
        }
        const QFont amount = Theme::amount(12, QFont::DemiBold);
        const double aw = RowPaint::width(amount, preview_->amount);
        RowPaint::line(painter, m.at(right - aw, 0, aw, 40), preview_->amount, amount, ColorRole::textPrimary);
        RowPaint::line(painter, m.at(21, 0, right - aw - 8 - 21, 40), preview_->label, Theme::uiSmall(),
                       ColorRole::textSecondary);
    }

private:
    std::optional<AdjustmentPreview> preview_;
};

namespace {

QString key(const char* text) { return QString::fromUtf8(text); }

TextLabel* hintLabel(QWidget* parent) {
    auto* label = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, parent);
    label->setWraps(true);
    label->keepLeading(Qt::AlignTop);
    return label;
}

QString idText(const std::optional<Uuid>& id) { return id ? QString::fromStdString(id->toString()) : QString(); }
std::optional<Uuid> idOf(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    return Uuid::parse(text.toStdString());
}

} // namespace

AdjustmentEditor::AdjustmentEditor(AppStore& store, ViewContext&, AdjustmentForm form, std::function<void()> close,
                                   QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)),
      host_(new FormHost<AdjustmentForm>(std::move(form), this)) {
    setObjectName(QStringLiteral("adjustmentEditor"));
    connect(&store_, &AppStore::workspaceChanged, host_, [this] {
        books_.reset();
        host_->requestRefresh();
    });
    QWidget* content = buildForm();
    footer_ = buildFooter();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new SheetScaffold(content, footer_, this);
    // The subtitle names the scenario as the books name it now; set only when it changes.
    host_->onRefresh(scaffold, [this, scaffold, shown = std::optional<SheetScaffold::Props>()]() mutable {
        QString scenarioName;
        for (const Scenario& scenario : books().books().scenarios)
            if (scenario.id == host_->form().scenarioID) scenarioName = QString::fromStdString(scenario.name);
        // A finished subtitle: the scaffold finds no key for it and shows it as it is.
        const SheetScaffold::Props props{host_->form().isNew ? key(textKey("Add a change")) : key(textKey("Edit change")),
                                         kelvo::tr("Part of “%@”. Your books don’t change.", scenarioName), 460, true};
        if (shown == props) return;
        shown = props;
        scaffold->setProps(props);
    });
    layout->addWidget(scaffold);
    acceptOnReturn(this, [this] { footer_->press(QStringLiteral("adjustmentSave")); });
}

AdjustmentEditor::~AdjustmentEditor() = default;

const AdjustmentForm& AdjustmentEditor::form() const { return host_->form(); }

const PlannerBooks& AdjustmentEditor::books() {
    if (!books_) books_ = PlannerBooks::of(store_.workspace(), store_.today());
    return *books_;
}

QWidget* AdjustmentEditor::buildForm() {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    // Shows `row` while the form's mode is one of `modes`.
    const auto showIn = [this](QWidget* row, std::vector<Mode> modes) {
        host_->onRefresh(row, [this, row, shownIn = std::move(modes)] {
            row->setVisible(std::ranges::find(shownIn, host_->form().mode) != shownIn.end());
        });
    };

    auto* direction = host_->bind(new ASegmented(content), [](const AdjustmentForm& f) {
        return ASegmented::Props{{kelvo::tr("Money in"), kelvo::tr("Money out")}, f.incoming ? 0U : 1U, false};
    });
    direction->setObjectName(QStringLiteral("adjustmentDirection"));
    direction->onPick = host_->editor([](AdjustmentForm& f, std::size_t index) { f.incoming = index == 0; });
    column->addWidget(direction);
    auto* modes = new ModeCards(content);
    modes->setObjectName(QStringLiteral("adjustmentModes"));
    modes->onPick = host_->editor([](AdjustmentForm& f, Mode mode) { f.mode = mode; });
    host_->onRefresh(modes, [this, modes] { modes->setState(host_->form().mode, host_->form().incoming); });
    column->addWidget(modes);

    // The account of a monthly amount, or the costs a percentage changes.
    const auto accounts = [this](AccountType type, const QString& none) {
        std::vector<SelectOption<QString>> options{{QString(), none.toStdString()}};
        for (const Account& account : books().books().accounts)
            if (!account.isArchived && account.type == type)
                options.push_back({QString::fromStdString(account.id.toString()), account.displayName()});
        return selectOptions(options);
    };
    const auto pickAccount = host_->editor([](AdjustmentForm& f, const QVariant& value) { f.accountID = idOf(value.toString()); });
    auto* account = host_->bind(new ASelect(content), [accounts](const AdjustmentForm& f) {
        return ASelect::Props{accounts(f.incoming ? AccountType::income : AccountType::expense, kelvo::tr("Not on one account")),
                              idText(f.accountID), key(textKey("Choose…")), std::nullopt, false, 260};
    });
    account->setObjectName(QStringLiteral("adjustmentAccount"));
    account->onPick = pickAccount;
    auto* accountRow = new FormRow(TextKey("Account"), account, std::nullopt, content);
    showIn(accountRow, {Mode::monthly});
    column->addWidget(accountRow);
    auto* costs = host_->bind(new ASelect(content), [accounts](const AdjustmentForm& f) {
        return ASelect::Props{accounts(AccountType::expense, kelvo::tr("All costs")), idText(f.accountID),
                              key(textKey("Choose…")), std::nullopt, false, 260};
    });
    costs->setObjectName(QStringLiteral("adjustmentCosts"));
    costs->onPick = pickAccount;
    auto* costsRow = new FormRow(TextKey("Which costs"), costs, std::nullopt, content);
    host_->onRefresh(costsRow, [this, costsRow] {
        costsRow->setVisible(host_->form().mode == Mode::percent && !host_->form().incoming);
    });
    column->addWidget(costsRow);

    // The amount of a monthly or a one-time change, with its currency where the books have more.
    const auto amountRow = [&](const char* label, const char* name, Mode mode) {
        auto* box = new QWidget(content);
        auto* boxColumn = new QVBoxLayout(box);
        boxColumn->setContentsMargins(0, 0, 0, 0);
        boxColumn->setSpacing(6);
        auto* line = new QHBoxLayout;
        line->setSpacing(8);
        auto* field = host_->bind(new MoneyField(box), [this](const AdjustmentForm& f) {
            MoneyField::Props money;
            money.text = f.valueText;
            money.currency = f.currency.value_or(books().books().reporting);
            money.placeholder = QString();
            return money;
        });
        field->setObjectName(QString::fromLatin1(name));
        field->onChange = host_->editor([](AdjustmentForm& f, const std::string& text) { f.valueText = text; });
        line->addWidget(field, 1);
        auto* currency = host_->bind(new ASelect(box), [this](const AdjustmentForm& f) {
            std::vector<SelectOption<QString>> options;
            for (const CurrencyCode& code : AdjustmentForm::currencies(books().books()))
                options.push_back({QString::fromStdString(code.rawValue()), code.rawValue()});
            return ASelect::Props{selectOptions(options),
                                  QString::fromStdString(f.currency.value_or(books().books().reporting).rawValue()),
                                  key(textKey("Choose…")), std::nullopt, true, 120};
        });
        currency->setObjectName(QString::fromLatin1(name) + QStringLiteral("Currency"));
        currency->setFixedWidth(80);
        currency->onPick = host_->editor([this](AdjustmentForm& f, const QVariant& value) {
            const CurrencyCode code(value.toString().toStdString());
            if (code == store_.workspace().reporting) f.currency.reset();
            else f.currency = code;
        });
        line->addWidget(currency);
        boxColumn->addLayout(line);
        TextLabel* hint = hintLabel(box);
        boxColumn->addWidget(hint);
        host_->onRefresh(box, [this, currency, hint] {
            currency->setVisible(AdjustmentForm::currencies(books().books()).size() >= 2);
            const std::optional<QString> text = host_->form().amountHint(books().books(), books().today());
            hint->setVisible(text.has_value());
            hint->setText(text.value_or(QString()));
        });
        auto* row = new FormRow(TextKey(label), box, std::nullopt, content);
        showIn(row, {mode});
        column->addWidget(row);
    };
    amountRow(textKey("Amount each month"), "adjustmentMonthlyAmount", Mode::monthly);
    amountRow(textKey("Amount"), "adjustmentOnceAmount", Mode::once);

    auto* percentBox = new QWidget(content);
    auto* percentLine = new QHBoxLayout(percentBox);
    percentLine->setContentsMargins(0, 0, 0, 0);
    percentLine->setSpacing(6);
    auto* percent = host_->bind(new NumberField(percentBox), [](const AdjustmentForm& f) {
        return NumberField::Props{QString::fromStdString(f.valueText), QStringLiteral("+10")};
    });
    percent->setObjectName(QStringLiteral("adjustmentPercent"));
    percent->editor()->setFont(Theme::amount(12));
    percent->onEdited = host_->editor([](AdjustmentForm& f, const QString& typed) { f.valueText = typed.toStdString(); });
    percentLine->addWidget(percent, 1);
    percentLine->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, QStringLiteral("%"), percentBox));
    auto* percentRow = new FormRow(TextKey("Change"), percentBox, std::nullopt, content);
    showIn(percentRow, {Mode::percent});
    host_->onRefresh(percentRow, [this, percentRow] { percentRow->setHintText(host_->form().percentHint()); });
    column->addWidget(percentRow);

    auto* items = new ItemList(content);
    items->setObjectName(QStringLiteral("adjustmentItems"));
    items->onPick = host_->editor([](AdjustmentForm& f, const Uuid& id) { f.recurringItemID = id; });
    host_->onRefresh(items, [this, items] {
        const AdjustmentForm& f = host_->form();
        std::vector<ItemList::Row> rows;
        for (const RecurringItem& item : books().books().recurring)
            if (books().analytics().isIncoming(item) == f.incoming)
                rows.push_back({item.id, QString::fromStdString(item.name),
                                PlannerText::money(item.amount.amount, item.amount.currency) + QStringLiteral(" / ") +
                                    frequencyShort(item)});
        items->setRows(std::move(rows), f.recurringItemID,
                       f.incoming ? kelvo::tr("No recurring income yet.") : kelvo::tr("No recurring costs yet."));
    });
    auto* itemsRow = new FormRow(TextKey("Which item stops"), items, std::nullopt, content);
    showIn(itemsRow, {Mode::stop});
    column->addWidget(itemsRow);

    // The months: one start choice per mode (its own label), and the end of a lasting change.
    const auto monthOptions = [this](const AdjustmentForm& f, bool ends) {
        std::vector<SelectOption<QString>> options;
        if (ends) options.push_back({QString(), kelvo::tr("Ongoing").toStdString()});
        for (const LocalDate& month : f.months(books().today())) {
            if (ends && month < f.start) continue;
            options.push_back({QString::fromStdString((ends ? month.endOfMonth() : month).toString()),
                               PlannerText::date(month, "yMMM", true).toStdString()});
        }
        return selectOptions(options);
    };
    auto* months = new QHBoxLayout;
    months->setSpacing(12);
    const struct {
        const char* label;
        std::optional<TextKey> hint;
        std::vector<Mode> modes;
    } startRows[] = {{textKey("From"), std::nullopt, {Mode::monthly, Mode::percent}},
                     {textKey("Month"), std::nullopt, {Mode::once}},
                     {textKey("Stops from"), TextKey("Occurrences from this month on are removed."), {Mode::stop}}};
    for (const auto& [label, hint, modesShown] : startRows) {
        auto* select = host_->bind(new ASelect(content), [monthOptions](const AdjustmentForm& f) {
            return ASelect::Props{monthOptions(f, false), QString::fromStdString(f.start.toString()), key(textKey("Choose…")),
                                  QStringLiteral("calendar"), false, 260};
        });
        select->setObjectName(QStringLiteral("adjustmentStart"));
        select->onPick = host_->editor(
            [](AdjustmentForm& f, const QVariant& value) { f.start = LocalDate::fromISO(value.toString().toStdString()); });
        auto* row = new FormRow(TextKey(label), select, hint, content);
        showIn(row, modesShown);
        months->addWidget(row, 1, Qt::AlignTop);
    }
    auto* until = host_->bind(new ASelect(content), [monthOptions](const AdjustmentForm& f) {
        return ASelect::Props{monthOptions(f, true), f.end ? QString::fromStdString(f.end->toString()) : QString(),
                              key(textKey("Choose…")), std::nullopt, false, 260};
    });
    until->setObjectName(QStringLiteral("adjustmentUntil"));
    until->onPick = host_->editor([](AdjustmentForm& f, const QVariant& value) {
        f.end = value.toString().isEmpty() ? std::nullopt
                                           : std::optional<LocalDate>(LocalDate::fromISO(value.toString().toStdString()));
    });
    auto* untilRow = new FormRow(TextKey("Until"), until, std::nullopt, content);
    showIn(untilRow, {Mode::monthly, Mode::percent});
    months->addWidget(untilRow, 1, Qt::AlignTop);
    column->addLayout(months);

    // The name's placeholder is the proposed title, a finished text shown as it is.
    auto* name = host_->bind(new TextField(content), [this](const AdjustmentForm& f) {
        return TextField::Props{QString::fromStdString(f.title), f.autoName(books().books())};
    });
    name->setObjectName(QStringLiteral("adjustmentName"));
    name->onEdited = host_->editor([](AdjustmentForm& f, const QString& typed) { f.title = typed.toStdString(); });
    column->addWidget(new FormRow(host_->form().isNew ? TextKey("Name (optional)") : TextKey("Name"), name, std::nullopt, content));
    auto* preview = new PreviewLine(content);
    preview->setObjectName(QStringLiteral("adjustmentPreview"));
    host_->onRefresh(preview, [this, preview] { preview->setPreview(adjustmentPreview(books(), host_->form())); });
    column->addWidget(preview);
    column->addStretch(1);
    return content;
}

SheetFooter* AdjustmentEditor::buildFooter() {
    const bool isNew = host_->form().isNew;
    std::vector<SheetFooter::Action> actions;
    if (!isNew)
        actions.push_back({QStringLiteral("adjustmentRemove"), SheetFooter::Side::leading, [this] {
                               const AdjustmentForm& f = host_->form();
                               const Uuid scenario = f.scenarioID;
                               const Uuid change = f.original.id;
                               askToRemove(store_,
                                           {kelvo::tr("Delete “%@”?", f.original.title),
                                            kelvo::tr("The scenario’s forecast changes. You can undo this from Activity."),
                                            kelvo::tr("Delete"),
                                            [scenario, change](Workspace& books) { AdjustmentForm::remove(books, scenario, change); },
                                            close_});
                           }});
    actions.push_back({QStringLiteral("adjustmentCancel"), SheetFooter::Side::trailing, [this] {
                           if (const std::function<void()> close = close_) close();
                       }});
    actions.push_back({QStringLiteral("adjustmentSave"), SheetFooter::Side::trailing, [this] { save(); }});
    return host_->bind(new SheetFooter(std::move(actions)), [this, isNew](const AdjustmentForm& f) {
        SheetFooter::Props props;
        if (!isNew) props.buttons.push_back({TextKey("Delete…"), SheetFooter::Look::destructive});
        props.buttons.push_back({TextKey("Cancel")});
        // A stored change saves once something in it changed.
        const std::optional<Adjustment> draft = f.draft(books().books(), books().today());
        const bool valid = draft && (isNew || draft != host_->opened().draft(books().books(), books().today()));
        props.buttons.push_back({isNew ? TextKey("Add change") : TextKey("Save"), SheetFooter::Look::primary, valid});
        return props;
    });
}

void AdjustmentEditor::save() {
    const AdjustmentForm& form = host_->form();
    std::optional<Adjustment> change = form.draft(books().books(), books().today());
    if (!change) return;
    if (change->title.empty()) change->title = form.autoName(books().books()).toStdString();
    const Uuid scenario = form.scenarioID;
    const Adjustment saved = *change;
    const Adjustment opened = form.original;
    const bool isNew = form.isNew;
    if (store_.perform(kelvo::tr("Couldn’t save"), [scenario, opened, saved, isNew](Workspace& books) {
            AdjustmentForm::save(books, scenario, opened, saved, isNew);
        }))
        if (const std::function<void()> close = close_) close();
}

QWidget* makeAdjustmentEditor(const EditorSheet& sheet, AppStore& store, ViewContext& context, std::function<void()> close) {
    const auto* edit = std::get_if<sheets::EditAdjustment>(&sheet);
    if (!edit) return nullptr;
    bool isNew = true;
    for (const Scenario& scenario : store.workspace().scenarios)
        if (scenario.id == edit->scenarioID)
            isNew = std::ranges::none_of(scenario.adjustments,
                                         [&](const Adjustment& a) { return a.id == edit->adjustment.id; });
    return new AdjustmentEditor(store, context,
                                AdjustmentForm::open(edit->scenarioID, edit->adjustment, isNew,
                                                     Format::state().reportingScale),
                                std::move(close));
}

} // namespace kelvo

#include "moc_AdjustmentEditor.cpp"
