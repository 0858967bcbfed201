/*
 * Builds the sheet that adds or edits one change of a planner scenario. The values live in an
 * AdjustmentForm inside host_: handlers made with host_->editor write to it, and the functions
 * given to bind and onRefresh read it back to fill the controls and to show or hide rows. The
 * planner's books are built on first use and dropped when the workspace changes. Saving turns the
 * form into an Adjustment and writes it through the store, while deleting goes through a prompt
 * first. The painted cards, rows and preview line hold only what they were last given and report
 * picks through callbacks.
 */
#include "app/views/planner/AdjustmentEditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainterPath>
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
#include "app/views/kit/controls/ChoiceGroup.h"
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

/// One kind of change as a card: its symbol, its title and what it does in the chosen direction;
/// the chosen one is filled and outlined. One of the group of kinds, heard as a radio button
/// called by its title, with what it does as its description.
class ModeCard : public KitButton {
public:
    ModeCard(QString symbol, QString title, QWidget* parent)
        : KitButton(parent), symbol_(std::move(symbol)), title_(std::move(title)) {
        // The same 64 as in sizeHint. paintEvent places its parts at fixed heights that rely on
        // it: the symbol from 10, the title from 26 and the line from 44 to 58.
        setFixedHeight(64);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(title_);
        Painting::followTheme(this);
    }
    // Runs on refreshes of the sheet, so equal values return early and cause no repaint or
    // accessibility update. The line is compared too, because it changes with the direction while
    // the chosen card stays the same.
    void setState(bool chosen, const QString& line) {
        if (chosen == chosen_ && line == line_) return;
        chosen_ = chosen;
        line_ = line;
        setAccessibleDescription(line_);
        update();
    }
    [[nodiscard]] bool chosen() const { return chosen_; }
    [[nodiscard]] QSize sizeHint() const override { return {200, 64}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        feedback_.apply(painter);
        const QRectF box(rect());
        // The inset leaves room for the outline, up to 1.5 thick, inside the widget's edge.
        Painting::roundedBox(painter, box.adjusted(0.75, 0.75, -0.75, -0.75), 8,
                             Theme::color(chosen_ ? ColorRole::bgActive : ColorRole::bgSurface),
                             Theme::color(chosen_ ? ColorRole::borderStrong : ColorRole::border), chosen_ ? 1.5 : 1);
        // Positions from here on are counted from the leading edge inside a margin of 10. The
        // mirror knows the layout direction, so right-to-left layouts need no second set of
        // numbers.
        const RowPaint::Mirror m{box.adjusted(10, 0, -10, 0), layoutDirection() == Qt::RightToLeft};
        const double inner = box.width() - 20;
        RowPaint::symbol(painter, m.at(0, 10, 13, 14), symbol_, 11,
                         chosen_ ? ColorRole::textPrimary : ColorRole::textTertiary, layoutDirection(),
                         devicePixelRatioF());
        RowPaint::line(painter, m.at(0, 26, inner, 17), title_, Theme::uiMedium(),
                       chosen_ ? ColorRole::textPrimary : ColorRole::textSecondary);
        RowPaint::line(painter, m.at(0, 44, inner, 14), line_, Theme::system(11), ColorRole::textTertiary);
    }

private:
    QString symbol_;
    QString title_;
    QString line_;
    bool chosen_ = false;
};

/// The four kinds of change as cards in two columns, one stop of the keys whose arrows choose.
class ModeCards : public QWidget {
public:
    explicit ModeCards(QWidget* parent) : QWidget(parent) {
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(8);
        const struct {
            const char* symbol;
            const char* title;
            const char* name;
        } kinds[] = {{"calendar.badge.plus", textKey("Monthly amount"), "adjustmentModeMonthly"},
                     {"percent", textKey("Change by %"), "adjustmentModePercent"},
                     {"nosign", textKey("Stop a recurring item"), "adjustmentModeStop"},
                     {"bolt", textKey("One-time"), "adjustmentModeOnce"}};
        // The order of kinds must match the values of Mode: a card's index is cast to a Mode on a
        // click and compared with one in setState.
        for (std::size_t i = 0; i < std::size(kinds); ++i) {
            auto* card = new ModeCard(QString::fromLatin1(kinds[i].symbol), kelvo::tr(kinds[i].title), this);
            card->setObjectName(QString::fromLatin1(kinds[i].name));
            // onPick is assigned after construction, so it is looked up at the click and may still
            // be empty. The index is captured by value, since the loop variable is gone by then.
            card->onClick = [this, i] {
                if (onPick) onPick(static_cast<Mode>(i)); // may refresh the sheet
            };
            // Two cards to a row: index 2, the stop card, lands in row 1, column 0.
            grid->addWidget(card, static_cast<int>(i / 2), static_cast<int>(i % 2));
            cards_.push_back(card);
        }
        // Made after the loop, since it takes the finished list of cards.
        choice_ = new ChoiceGroup(this, cards_);
    }
    void setState(Mode mode, bool incoming) {
        // One row for each card, in the order the constructor made them, with the text for money
        // in first and money out second. A stop while money goes out reads lines[2][1], "Cancel a
        // subscription".
        const QString lines[][2] = {
            {kelvo::tr("New income each month"), kelvo::tr("New cost each month")},
            {kelvo::tr("Grow or shrink all income"), kelvo::tr("Raise or cut costs")},
            {kelvo::tr("A client or retainer ends"), kelvo::tr("Cancel a subscription")},
            {kelvo::tr("A single payment in"), kelvo::tr("A single payment out")},
        };
        for (std::size_t i = 0; i < cards_.size(); ++i)
            cards_[i]->setState(static_cast<std::size_t>(mode) == i, lines[i][incoming ? 0 : 1]);
        // at() throws for a mode that has no card, where plain indexing would read past the end.
        choice_->setChosen(cards_.at(static_cast<std::size_t>(mode)));
    }
    std::function<void(Mode)> onPick;

private:
    std::vector<ModeCard*> cards_;
    ChoiceGroup* choice_;
};

/// One recurring item the change may stop: its choice circle, name and amount, the chosen one
/// filled. One of the list's group of choices, heard as a radio button called by the name, its
/// amount said as its description.
class ItemRow : public KitButton {
public:
    explicit ItemRow(QWidget* parent) : KitButton(parent) {
        setFixedHeight(34);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
        Painting::followTheme(this);
    }
    // Sets everything the row shows. ItemList calls it for rows it keeps as well, so a renamed
    // item or a new amount appears without making the row again. The id stored here is what
    // ItemList later compares to decide whether its rows can stay.
    void setRow(const Uuid& id, const QString& name, const QString& amount, bool chosen) {
        id_ = id;
        name_ = name;
        amount_ = amount;
        chosen_ = chosen;
        setAccessibleName(name_);
        setAccessibleDescription(amount_);
        update();
    }
    [[nodiscard]] const Uuid& id() const { return id_; }
    [[nodiscard]] bool chosen() const { return chosen_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (chosen_) {
            // Filled inside the list's outline, its corners kept round at the list's ends.
            painter.save();
            QPainterPath clip;
            // The list's box is moved into this row's coordinates: for the third row, at y 68, the
            // clip begins at y -67. So only the rows at the ends meet the round corners, and the
            // inset of 1 keeps the fill off the outline.
            clip.addRoundedRect(QRectF(parentWidget()->rect()).adjusted(1, 1, -1, -1).translated(-QPointF(pos())), 5, 5);
            painter.setClipPath(clip);
            painter.fillRect(rect(), Theme::color(ColorRole::bgActive));
            // Drops the clip again, so the circle and the texts below are drawn without it.
            painter.restore();
        }
        const RowPaint::Mirror m{QRectF(rect()).adjusted(10, 0, -10, 0), layoutDirection() == Qt::RightToLeft};
        const QRectF circle = m.at(0, 11, 12, 12);
        painter.setPen(QPen(Theme::color(chosen_ ? ColorRole::accentMark : ColorRole::borderStrong), 1.5));
        painter.setBrush(chosen_ ? QBrush(Theme::color(ColorRole::accentMark)) : Qt::NoBrush);
        // A pen is drawn centred on its path, so half of its 1.5 is taken off each side to keep
        // the circle within its 12 by 12 box.
        painter.drawEllipse(circle.adjusted(0.75, 0.75, -0.75, -0.75));
        // The amount is measured first and keeps its full width; the name gets what is left. In a
        // row 300 wide with an amount of 60, the name runs from 22 to 210 and the amount from 220
        // to 280, both counted from the margin of 10.
        const double amount = RowPaint::width(Theme::amount(11), amount_);
        RowPaint::line(painter, m.at(22, 0, width() - 20 - 22 - amount - 10, 34), name_, Theme::ui(),
                       chosen_ ? ColorRole::textPrimary : ColorRole::textSecondary);
        RowPaint::line(painter, m.at(width() - 20 - amount, 0, amount, 34), amount_, Theme::amount(11),
                       ColorRole::textTertiary, Qt::AlignTrailing);
    }

private:
    Uuid id_;
    QString name_;
    QString amount_;
    bool chosen_ = false;
};

/// The recurring items of one direction in an outlined box, one row each, or a line saying
/// there are none. The rows are one stop of the keys whose arrows choose.
class ItemList : public QWidget {
public:
    struct Row {
        Uuid id;
        QString name;
        QString amount;
    };
    explicit ItemList(QWidget* parent) : QWidget(parent) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        empty_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, this);
        empty_->setContentsMargins(10, 0, 10, 0);
        empty_->setFixedHeight(36);
        column->addWidget(empty_);
        Painting::followTheme(this);
    }
    // Shows `rows` with the `chosen` one filled, or the text `empty` when there are none. No
    // choice, or an id that isn't listed, fills no row. It needs the complete list on each call,
    // because rows that are missing from it are removed.
    void setRows(const std::vector<Row>& rows, std::optional<Uuid> chosen, const QString& empty) {
        empty_->setText(empty);
        empty_->setVisible(rows.empty());
        // The rows are made again only when the items listed change (the other direction, or
        // the books); the group of choices goes with them.
        const bool same = std::ranges::equal(rows, rows_, [](const Row& row, const ItemRow* shown) { return row.id == shown->id(); });
        // The ids were compared in order, so the same items in another order count as a change
        // too, while a new name or amount doesn't. After this block rows and rows_ have the same
        // length, which the loop further down relies on.
        if (!same) {
            for (ItemRow* row : rows_) {
                // Deletion waits for the event loop, because a click on one of these rows may be
                // what led here. Hiding takes the row out of the layout at once, so old and new
                // rows don't show together.
                row->hide();
                row->deleteLater();
            }
            rows_.clear();
            if (choice_) choice_->deleteLater(); // may be filtering the key that asked for new rows
            // An empty list makes no new group, and the last line of this method would otherwise
            // use the one about to be deleted.
            choice_ = nullptr;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                auto* row = new ItemRow(this);
                row->setObjectName(QStringLiteral("adjustmentItem"));
                // Captured by value: `rows` belongs to the caller and may be gone when a click
                // comes.
                const Uuid id = rows[i].id;
                row->onClick = [this, id] {
                    if (onPick) onPick(id); // may refresh the sheet
                };
                layout()->addWidget(row);
                rows_.push_back(row);
            }
            if (!rows_.empty()) {
                choice_ = new ChoiceGroup(this, rows_);
            }
        }
        // Runs for kept and new rows alike, and before the group is told, because the group is set
        // by asking the rows whether they are chosen.
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows_[i]->setRow(rows[i].id, rows[i].name, rows[i].amount, chosen == rows[i].id);
        if (choice_) choice_->chooseWhere(rows_, [](const ItemRow* row) { return row->chosen(); });
    }
    std::function<void(const Uuid&)> onPick;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
    }

private:
    std::vector<ItemRow*> rows_;
    TextLabel* empty_;
    ChoiceGroup* choice_ = nullptr;
};

/// "Cash by …" with the ending cash and, for a valid change, what it changes; said by the
/// accessibility tree as it reads.
class PreviewLine : public QWidget {
public:
    explicit PreviewLine(QWidget* parent) : QWidget(parent) {
        setFixedHeight(40);
        Painting::followTheme(this);
    }
    // Without a preview the whole line is hidden. A preview without a chip clears the description,
    // so the text of an earlier chip isn't read out with the new amount.
    void setPreview(std::optional<AdjustmentPreview> preview) {
        preview_ = std::move(preview);
        setVisible(preview_.has_value());
        if (preview_) {
            setAccessibleName(preview_->label + QStringLiteral(" ") + preview_->amount);
            setAccessibleDescription(preview_->chip ? preview_->chip->text : QString());
        }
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
        // `right` is the end of the space still free and moves towards the leading edge as parts
        // are placed. At a width of 400 it starts at 376; a chip 60 wide takes it to 316 and the
        // gap to 308. An amount 80 wide then starts at 228, and the label gets the 199 between 21
        // and 220.
        double right = inner;
        if (preview_->chip) {
            const QSizeF chip = CardPaint::chipSize(*preview_->chip);
            right -= chip.width();
            // The chip's whole rectangle is mirrored before its corner is taken. Mirroring the
            // corner alone would be off by the chip's width in a right-to-left layout.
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

// Makes the QString that a control's Props take as a key, still untranslated. Reading it as UTF-8
// matters for texts such as "Choose…", whose last character Latin-1 doesn't have.
QString key(const char* text) { return QString::fromUtf8(text); }

TextLabel* hintLabel(QWidget* parent) {
    auto* label = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, parent);
    label->setWraps(true);
    label->keepLeading(Qt::AlignTop);
    return label;
}

// Together with idOf this converts between an optional id and the value of a select. No id becomes
// the empty text, which is the value of options such as "All costs".
QString idText(const std::optional<Uuid>& id) { return id ? QString::fromStdString(id->toString()) : QString(); }
// Empty text is settled before parsing, as it means that no id was chosen rather than a malformed
// one.
std::optional<Uuid> idOf(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    return Uuid::parse(text.toStdString());
}

} // namespace

// The order of the steps matters: buildForm and buildFooter register with host_, and the scaffold
// takes the finished content and footer. The form is moved into the host, so everything after that
// reads it from there and not from the parameter.
AdjustmentEditor::AdjustmentEditor(AppStore& store, ViewContext&, AdjustmentForm form, std::function<void()> close,
                                   QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)),
      host_(new FormHost<AdjustmentForm>(std::move(form), this)) {
    setObjectName(QStringLiteral("adjustmentEditor"));
    // host_ is the context object, so the connection ends with it. The kept books are dropped
    // before the refresh is requested; otherwise the controls would be filled from the old ones.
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
        // `shown` lives inside this function from one refresh to the next, which is why the lambda
        // is mutable. It starts empty, so the first refresh sets the props whatever they are. A
        // scenario that the books don't hold leaves the name in the subtitle empty.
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
    // The name must stay the one buildFooter gives the save action. Going through the footer keeps
    // Return on the same path as the button.
    acceptOnReturn(this, [this] { footer_->press(QStringLiteral("adjustmentSave")); });
}

AdjustmentEditor::~AdjustmentEditor() = default;

const AdjustmentForm& AdjustmentEditor::form() const { return host_->form(); }

// Builds the planner's books from the store on the first call and keeps them, since many refresh
// functions ask for them. The reference holds only until workspaceChanged resets books_, so
// callers should ask again rather than store it.
const PlannerBooks& AdjustmentEditor::books() {
    if (!books_) books_ = PlannerBooks::of(store_.books(), store_.today());
    return *books_;
}

// Lays out the rows of all modes once; refreshes then show, hide and fill them. What was entered
// in one mode therefore stays in the form while another mode is shown. It needs host_ to be ready,
// because the controls are bound to it here.
QWidget* AdjustmentEditor::buildForm() {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    // Shows `row` while the form's mode is one of `modes`.
    const auto showIn = [this](QWidget* row, std::vector<Mode> modes) {
        // The list of modes is moved into the refresh function, which is still called long after
        // buildForm has returned.
        host_->onRefresh(row, [this, row, shownIn = std::move(modes)] {
            row->setVisible(std::ranges::find(shownIn, host_->form().mode) != shownIn.end());
        });
    };

    auto* direction = host_->bind(new ASegmented(content), [](const AdjustmentForm& f) {
        return ASegmented::Props{{kelvo::tr("Money in"), kelvo::tr("Money out")}, f.incoming ? 0U : 1U, false};
    });
    direction->setObjectName(QStringLiteral("adjustmentDirection"));
    // Index 0 is money in, here as well as in the Props above; the two must be changed together.
    direction->onPick = host_->editor([](AdjustmentForm& f, std::size_t index) { f.incoming = index == 0; });
    column->addWidget(direction);
    auto* modes = new ModeCards(content);
    modes->setObjectName(QStringLiteral("adjustmentModes"));
    modes->onPick = host_->editor([](AdjustmentForm& f, Mode mode) { f.mode = mode; });
    host_->onRefresh(modes, [this, modes] { modes->setState(host_->form().mode, host_->form().incoming); });
    column->addWidget(modes);

    // The account of a monthly amount, or the costs a percentage changes.
    const auto accounts = [this](AccountType type, const QString& none) {
        // The first option has an empty value and the text `none`; idOf reads it back as no
        // account. After it come the accounts of the given type that aren't archived. The lambda
        // is copied into the bound functions, which call it again to follow the books.
        std::vector<SelectOption<QString>> options{{QString(), none.toStdString()}};
        for (const Account& account : books().books().accounts)
            if (!account.isArchived && account.type == type)
                options.push_back({QString::fromStdString(account.id.toString()), account.displayName()});
        return selectOptions(options);
    };
    // Shared by the account and the costs select. Both write accountID, and at most one of the two
    // rows is visible in a given mode.
    const auto pickAccount = host_->editor([](AdjustmentForm& f, const QVariant& value) { f.accountID = idOf(value.toString()); });
    auto* account = host_->bind(new ASelect(content), [accounts](const AdjustmentForm& f) {
        // The type of account follows the direction, so switching between money in and money out
        // swaps the list.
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
        // showIn tests the mode alone, while this row also needs money going out: a percentage on
        // income offers no account to pick.
        costsRow->setVisible(host_->form().mode == Mode::percent && !host_->form().incoming);
    });
    column->addWidget(costsRow);

    // The amount of a monthly or a one-time change, with its currency where the books have more.
    const auto amountRow = [&](const char* label, const char* name, Mode mode) {
        // This runs once for each of the two modes, so there are two sets of controls with their
        // own object names. Both edit valueText and currency of the same form, so an amount
        // entered for a monthly change is there for a one-time change too. The outer lambda may
        // take locals by reference because it is called only within buildForm; the functions it
        // registers copy what they need.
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
        currency->setAccessibleName(kelvo::tr("Currency"));
        currency->setFixedWidth(80);
        currency->onPick = host_->editor([this](AdjustmentForm& f, const QVariant& value) {
            const CurrencyCode code(value.toString().toStdString());
            // The reporting currency is stored as none, which the Props above turn back into the
            // reporting currency. In books that report in EUR, picking USD stores USD, and picking
            // EUR clears the field again.
            if (code == store_.workspace().reporting) f.currency.reset();
            else f.currency = code;
        });
        line->addWidget(currency);
        boxColumn->addLayout(line);
        TextLabel* hint = hintLabel(box);
        boxColumn->addWidget(hint);
        host_->onRefresh(box, [this, currency, hint] {
            // With fewer than two currencies there is nothing to choose, so the select goes and
            // the stretching amount field takes its width.
            currency->setVisible(AdjustmentForm::currencies(books().books()).size() >= 2);
            const std::optional<QString> text = host_->form().amountHint(books().books(), books().today());
            // Hiding the label, rather than only emptying it, keeps a blank line from opening
            // under the field.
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
    // This field edits valueText as well, the text the two amount fields use; the mode decides
    // which of the controls is shown. The form keeps it as it was typed.
    auto* percent = host_->bind(new NumberField(percentBox), [](const AdjustmentForm& f) {
        return NumberField::Props{QString::fromStdString(f.valueText), QStringLiteral("+10")};
    });
    percent->setObjectName(QStringLiteral("adjustmentPercent"));
    percent->editor()->setFont(Theme::amount(12));
    percent->onEdited = host_->editor([](AdjustmentForm& f, const QString& typed) { f.valueText = typed.toStdString(); });
    percentLine->addWidget(percent, 1);
    percentLine->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, QStringLiteral("%"), percentBox));
    // The change of a figure, a noun: not the verb of a link that changes something.
    auto* percentRow = new FormRow(trc("Change", "difference"), percentBox, content);
    showIn(percentRow, {Mode::percent});
    host_->onRefresh(percentRow, [this, percentRow] { percentRow->setHintText(host_->form().percentHint()); });
    column->addWidget(percentRow);

    auto* items = new ItemList(content);
    items->setObjectName(QStringLiteral("adjustmentItems"));
    items->onPick = host_->editor([](AdjustmentForm& f, const Uuid& id) { f.recurringItemID = id; });
    // Runs on refreshes, so a switch of direction or a change in the books brings up the matching
    // items. ItemList itself finds out whether its rows have to be made again.
    host_->onRefresh(items, [this, items] {
        const AdjustmentForm& f = host_->form();
        std::vector<ItemList::Row> rows;
        for (const RecurringItem& item : books().books().recurring)
            if (books().analytics().isIncoming(item) == f.incoming)
                rows.push_back({item.id, QString::fromStdString(item.name),
                                PlannerText::money(item.amount.amount, item.amount.currency) + QStringLiteral(" / ") +
                                    frequencyShort(item)});
        items->setRows(rows, f.recurringItemID,
                       f.incoming ? kelvo::tr("No recurring income yet.") : kelvo::tr("No recurring costs yet."));
    });
    auto* itemsRow = new FormRow(TextKey("Which item stops"), items, std::nullopt, content);
    showIn(itemsRow, {Mode::stop});
    column->addWidget(itemsRow);

    // The months: one start choice per mode (its own label), and the end of a lasting change.
    const auto monthOptions = [this](const AdjustmentForm& f, bool ends) {
        // With `ends` set these are the choices for the end of a change, otherwise for its start.
        // A start carries the month's own date, an end the last day of the month, and months
        // before the start are left out as ends. For a start on 1 March, March itself can be
        // picked as the end and carries 31 March, so a change may last a single month. The empty
        // value in front means no end.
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
    // The month a change starts from: the word for a start, not for where money comes from.
    const struct {
        QString label;
        std::optional<TextKey> hint;
        std::vector<Mode> modes;
    } startRows[] = {{trc("From", "month"), std::nullopt, {Mode::monthly, Mode::percent}},
                     {kelvo::tr("Month"), std::nullopt, {Mode::once}},
                     {kelvo::tr("Stops from"), TextKey("Occurrences from this month on are removed."), {Mode::stop}}};
    // Three selects write the same start, and one of them is visible at a time, because each mode
    // stands in exactly one of the lists above. A new mode has to be added to one of them, or it
    // would have no start to pick. startRows ends with buildForm, so showIn gets its own copy of
    // the modes.
    for (const auto& [label, hint, modesShown] : startRows) {
        auto* select = host_->bind(new ASelect(content), [monthOptions](const AdjustmentForm& f) {
            return ASelect::Props{monthOptions(f, false), QString::fromStdString(f.start.toString()), key(textKey("Choose…")),
                                  QStringLiteral("calendar"), false, 260};
        });
        select->setObjectName(QStringLiteral("adjustmentStart"));
        select->onPick = host_->editor(
            [](AdjustmentForm& f, const QVariant& value) { f.start = LocalDate::fromISO(value.toString().toStdString()); });
        auto* row = new FormRow(label, select, content);
        if (hint) row->setHintText(kelvo::tr(hint->view()));
        showIn(row, modesShown);
        months->addWidget(row, 1, Qt::AlignTop);
    }
    auto* until = host_->bind(new ASelect(content), [monthOptions](const AdjustmentForm& f) {
        return ASelect::Props{monthOptions(f, true), f.end ? QString::fromStdString(f.end->toString()) : QString(),
                              key(textKey("Choose…")), std::nullopt, false, 260};
    });
    until->setObjectName(QStringLiteral("adjustmentUntil"));
    until->onPick = host_->editor([](AdjustmentForm& f, const QVariant& value) {
        // The empty value is the "Ongoing" choice. The optional is spelled out because nullopt and
        // a bare date have no common type for the two branches.
        f.end = value.toString().isEmpty() ? std::nullopt
                                           : std::optional<LocalDate>(LocalDate::fromISO(value.toString().toStdString()));
    });
    auto* untilRow = new FormRow(TextKey("Until"), until, std::nullopt, content);
    // A one-time change and a stop offer no end, so they leave this select out.
    showIn(untilRow, {Mode::monthly, Mode::percent});
    months->addWidget(untilRow, 1, Qt::AlignTop);
    column->addLayout(months);

    // The name's placeholder is the proposed title, a finished text shown as it is.
    auto* name = host_->bind(new TextField(content), [this](const AdjustmentForm& f) {
        // save() uses the same autoName when the title is empty, so the placeholder shows the name
        // an untouched field is saved under.
        return TextField::Props{QString::fromStdString(f.title), f.autoName(books().books())};
    });
    name->setObjectName(QStringLiteral("adjustmentName"));
    name->onEdited = host_->editor([](AdjustmentForm& f, const QString& typed) { f.title = typed.toStdString(); });
    column->addWidget(new FormRow(host_->form().isNew ? TextKey("Name (optional)") : TextKey("Name"), name, std::nullopt, content));
    auto* preview = new PreviewLine(content);
    preview->setObjectName(QStringLiteral("adjustmentPreview"));
    // Worked out from the form as it stands on each refresh, so the figure follows the typing;
    // without a result PreviewLine hides itself.
    host_->onRefresh(preview, [this, preview] { preview->setPreview(adjustmentPreview(books(), host_->form())); });
    column->addWidget(preview);
    column->addStretch(1);
    return content;
}

SheetFooter* AdjustmentEditor::buildFooter() {
    // The actions are made once, while their buttons are described again on refreshes. Both lists
    // are built in the same order and must stay so: Delete first and only for a stored change,
    // then Cancel, then save. Using one isNew for both keeps their lengths equal.
    const bool isNew = host_->form().isNew;
    std::vector<SheetFooter::Action> actions;
    if (!isNew)
        actions.push_back({QStringLiteral("adjustmentRemove"), SheetFooter::Side::leading, [this] {
                               const AdjustmentForm& f = host_->form();
                               // Both ids are copied out of the form, because the removal gets
                               // them by value and then doesn't depend on the form or this editor
                               // when it runs.
                               const Uuid scenario = f.scenarioID;
                               const Uuid change = f.original.id;
                               askToRemove(store_,
                                           {kelvo::tr("Delete “%@”?", f.original.title),
                                            kelvo::tr("The scenario’s forecast changes. You can undo this from Activity."),
                                            kelvo::tr("Delete"),
                                            [scenario, change](Workspace& books) { AdjustmentForm::remove(books, scenario, change); },
                                            close_});
                           }, false});
    actions.push_back({QStringLiteral("adjustmentCancel"), SheetFooter::Side::trailing, [this] {
                           // Calls a copy. Closing may destroy this editor and close_ with it, and
                           // a function object must not be destroyed while it runs.
                           if (const std::function<void()> close = close_) close();
                       }, false});
    actions.push_back({QStringLiteral("adjustmentSave"), SheetFooter::Side::trailing, [this] { save(); }});
    return host_->bind(new SheetFooter(std::move(actions)), [this, isNew](const AdjustmentForm& f) {
        SheetFooter::Props props;
        if (!isNew) props.buttons.push_back({TextKey("Delete…"), SheetFooter::Look::destructive});
        props.buttons.push_back({TextKey("Cancel")});
        // A stored change saves once something in it changed.
        const std::optional<Adjustment> draft = f.draft(books().books(), books().today());
        // A form that gives no draft can't be saved. For a stored change, the form as it was
        // opened is drafted again with the same books and the same day, so the comparison shows
        // only what was edited: changing the title and then typing the old one back turns the
        // button off again.
        const bool valid = draft && (isNew || draft != host_->opened().draft(books().books(), books().today()));
        props.buttons.push_back({isNew ? TextKey("Add change") : TextKey("Save"), SheetFooter::Look::primary, valid});
        return props;
    });
}

// Drafts the form, writes the result through the store and closes the sheet if that worked. The
// draft is checked here as well as in the footer, so a call with an incomplete form does nothing.
void AdjustmentEditor::save() {
    const AdjustmentForm& form = host_->form();
    std::optional<Adjustment> change = form.draft(books().books(), books().today());
    if (!change) return;
    // The proposed name goes into the change and not into the form, so the name field still shows
    // it as a placeholder if the sheet stays open.
    if (change->title.empty()) change->title = form.autoName(books().books()).toStdString();
    const Uuid scenario = form.scenarioID;
    // This copy and the ones around it are for the function given to the store. Changing the
    // workspace can refresh the sheet, and what is written must not depend on the form during
    // that.
    const Adjustment saved = *change;
    const Adjustment opened = form.original;
    const bool isNew = form.isNew;
    // A false result skips the closing, so the sheet stays open with what was entered.
    if (store_.perform(kelvo::tr("Couldn’t save"), [scenario, opened, saved, isNew](Workspace& books) {
            AdjustmentForm::save(books, scenario, opened, saved, isNew);
        }))
        if (const std::function<void()> close = close_) close();
}

// Gives null for a sheet of another kind. Whether the change is new is found out from the
// workspace rather than told by the caller.
QWidget* makeAdjustmentEditor(const EditorSheet& sheet, AppStore& store, ViewContext& context, std::function<void()> close) {
    const auto* edit = std::get_if<sheets::EditAdjustment>(&sheet);
    if (!edit) return nullptr;
    // Stays true unless the named scenario already holds an adjustment with the same id, so an
    // unknown scenario counts as new too. The value decides the sheet's title, whether Delete is
    // offered and what AdjustmentForm::save is told.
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
