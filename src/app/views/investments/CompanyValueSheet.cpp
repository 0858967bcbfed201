/*
 * Shows and edits the rule by which a company's value is worked out. Each control writes to one
 * form held by `host_`, and callbacks registered with the host bring the controls back in line
 * with that form. The first callback works out `result_`, which the value card then reads, so the
 * order of registration matters. Saving and removing both pass through `run`, which changes the
 * books through the store and closes the sheet on success.
 */
#include "app/views/investments/CompanyValueSheet.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/investments/InvestmentsParts.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/KeyedWidgets.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"

namespace kelvo {

/// A check box whose label wraps within the form's column, the whole line toggling: on one line
/// a long label (in a long language) would push the value card out of the sheet.
class CompanyValueCheck : public TappableRow {
public:
    explicit CompanyValueCheck(QWidget* parent) : TappableRow(parent) {
        setCursor(Qt::PointingHandCursor);
        auto* line = new QHBoxLayout(this);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        box_ = new Toggle(Toggle::Style::checkbox, this);
        box_->setFixedWidth(14);
        // The box and the label let the mouse through, so a press on either reaches this row and
        // is handled in one place.
        box_->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The whole line is the control: the box only shows its state.
        box_->setFocusPolicy(Qt::NoFocus);
        line->addWidget(box_, 0, Qt::AlignTop);
        label_ = TextLabel::made(Theme::ui(), ColorRole::textPrimary, QString(), this, true);
        label_->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(label_, 1);
        onClick = [this] {
            // The form says what the box shows: the click asks for the other state.
            if (onToggle) onToggle(!on_);
        };
    }
    // Takes the state from the form. A click leaves `on_` alone and only asks for a change, so the
    // mark moves when a refresh calls this again. The box gets no text of its own because the
    // label beside it carries it.
    void setProps(const QString& label, bool on) {
        on_ = on;
        box_->setProps({QString(), on, true});
        label_->setText(label);
        setAccessibleName(label);
        setCheckable(true);
        setChecked(on);
    }
    // Receives the state asked for, not the one shown; a click does nothing while this is empty.
    std::function<void(bool)> onToggle;

private:
    Toggle* box_ = nullptr;
    TextLabel* label_ = nullptr;
    bool on_ = false;
};

/// A choice of a group that says which of it is chosen (`ChoiceGroup`): it shows its own state
/// and is heard as a radio button.
class GroupedChoice : public TappableRow {
public:
    explicit GroupedChoice(QWidget* parent) : TappableRow(parent) {
        // The row is not checkable itself: the chosen state is kept in `chosen_`, which the
        // subclasses paint from.
        setCheckable(false);
        setCursor(Qt::PointingHandCursor);
        Painting::followTheme(this);
    }
    void setChosen(bool chosen) {
        // Each refresh of the form calls this on every choice, so an unchanged state returns early
        // and costs no repaint.
        if (chosen == chosen_) return;
        chosen_ = chosen;
        update();
    }
    // Read by the painting and by `chooseByArrows`, which finds the group's current choice through
    // it.
    [[nodiscard]] bool chosen() const { return chosen_; }

private:
    bool chosen_ = false;
};

/// One basis the value is worked out from: a radio mark, its title and what it stands for.
class BasisRow : public GroupedChoice {
public:
    BasisRow(QString title, QString detail, QWidget* parent)
        : GroupedChoice(parent), title_(std::move(title)), detail_(std::move(detail)) {
        // The texts are painted by hand and no label holds them, so the name and description are
        // set for assistive tools.
        setFixedHeight(36);
        setAccessibleName(title_);
        setAccessibleDescription(detail_);
    }

protected:
    // Lays out one line by hand: the mark 12 from the leading edge, the title at 34, a gap of 16,
    // then the detail up to 12 from the far edge. In a row 400 wide with a title of 100, the title
    // spans 34 to 134 and the detail starts at 150 with a width of 238.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Makes the leading and trailing alignments below follow the widget's direction.
        painter.setLayoutDirection(layoutDirection());
        const bool chosen = this->chosen();
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(chosen ? ColorRole::accentSubtle : ColorRole::bgSurface),
                             Theme::color(chosen ? ColorRole::accentMark : ColorRole::border), 1);
        const QPixmap mark = Painting::symbol(this, chosen ? QStringLiteral("largecircle.fill.circle") : QStringLiteral("circle"),
                                              13, Icons::Weight::regular,
                                              chosen ? ColorRole::accentMark : ColorRole::textTertiary);
        // On a dense screen the pixmap holds more pixels than it covers, so the logical size is
        // the one to centre by.
        const QSizeF size = mark.deviceIndependentSize();
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        painter.drawPixmap(QPointF(rtl ? width() - 12 - size.width() : 12, (height() - size.height()) / 2), mark);
        // The title takes what it needs, the detail the rest of the line, cut short when it
        // doesn't fit; rectangles are laid out from the leading edge.
        const auto fromLeading = [this, rtl](double x, double w) {
            // Mirrors the rectangle for right-to-left: in a width of 400, x 34 and w 100 start at
            // 266. A negative width becomes an empty rectangle.
            return QRectF(rtl ? width() - x - w : x, 0, std::max(0.0, w), height());
        };
        // The chosen row uses another font, so measuring, cutting and drawing the title must all
        // use this one.
        const QFont titleFont = chosen ? Theme::uiMedium() : Theme::ui();
        // At most the row less both insets, so a long title is cut with an ellipsis before the far
        // edge.
        const double titleWidth = std::min<double>(Painting::textWidth(titleFont, title_), width() - 34 - 12);
        painter.setFont(titleFont);
        painter.setPen(Theme::color(ColorRole::textPrimary));
        Painting::drawText(painter, fromLeading(34, titleWidth), Qt::AlignLeading | Qt::AlignVCenter,
                           QFontMetrics(titleFont).elidedText(title_, Qt::ElideRight, static_cast<int>(titleWidth)));
        const double detailStart = 34 + titleWidth + 16;
        // Turns negative when the title fills the line: in a row 400 wide the title is held to
        // 354, the detail would start at 404 and its width is -16. Both uses below therefore clamp
        // it to zero.
        const double detailWidth = width() - 12 - detailStart;
        const Painting::FittedLine detail =
            Painting::keepingFigures(Theme::uiSmall(), detail_, std::max(0.0, detailWidth));
        painter.setFont(detail.font);
        painter.setPen(Theme::color(ColorRole::textTertiary));
        Painting::drawText(painter, fromLeading(detailStart, detailWidth), Qt::AlignTrailing | Qt::AlignVCenter,
                           detail.text);
    }

private:
    QString title_;
    QString detail_;
};

/// A multiple offered in one click ("3×").
class MultipleChip : public GroupedChoice {
public:
    MultipleChip(QString text, QWidget* parent) : GroupedChoice(parent), text_(std::move(text)) {
        setFixedHeight(28);
        // Measured in the font that `paintEvent` uses for both states, so choosing a chip does not
        // change its width.
        setFixedWidth(Painting::textWidth(Theme::uiMedium(), text_) + 20);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const bool chosen = this->chosen();
        Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(chosen ? ColorRole::accentSubtle : ColorRole::bgElevated),
                             Theme::color(ColorRole::border), 1);
        painter.setFont(Theme::uiMedium());
        painter.setPen(Theme::color(chosen ? ColorRole::textPrimary : ColorRole::textSecondary));
        painter.drawText(rect(), Qt::AlignCenter, text_);
    }

private:
    QString text_;
};

namespace {

TextLabel* muted(const QString& text, QWidget* parent) {
    return TextLabel::made(Theme::system(11), ColorRole::textTertiary, text, parent, true);
}

// One worked line of the value card, kept by its place: its label and amount.
class CardLine : public QWidget {
public:
    explicit CardLine(QWidget* parent) : QWidget(parent) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        label_ = TextLabel::made(Theme::uiSmall(), ColorRole::textSecondary, QString(), this);
        row->addWidget(label_, 1);
        amount_ = TextLabel::made(Theme::amount(12, QFont::DemiBold), ColorRole::textPrimary, QString(), this);
        // The amount keeps the width its text asks for, and the label takes what is left.
        amount_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        row->addWidget(amount_);
    }
    void setLine(const QString& label, const QString& amount) {
        label_->setText(label);
        amount_->setText(amount);
    }

private:
    TextLabel* label_;
    TextLabel* amount_;
};

// Makes `choices` (children of `owner`) one stop of the keys whose arrows choose, standing on
// the one the form chose at each refresh of `form`, after the choices' own.
template <typename Choice>
void chooseByArrows(FormBindings& form, QWidget* owner, const std::vector<Choice*>& choices) {
    // The group belongs to `owner`, as the choices do. The callback keeps its own copy of the
    // list, because the caller's vector ends with the method that built it.
    auto* group = new ChoiceGroup(owner, choices);
    form.onRefresh(group, [group, choices] {
        // Asks each choice for its state, so the choices must have registered their own refresh
        // before this call; otherwise the group would stand on the choice of the refresh before.
        group->chooseWhere(choices, [](const Choice* choice) { return choice->chosen(); });
    });
}

} // namespace

CompanyValueSheet::CompanyValueSheet(AppStore& store, ViewContext&, const std::optional<CompanyValuation>& rule,
                                     std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)),
      host_(new FormHost<CompanyValueForm>(CompanyValueForm::open(rule, Format::state().locale), this)) {
    setObjectName(QStringLiteral("companyValueSheet"));
    // The value on the day, before any control reads it, and again when the books change.
    host_->onRefresh(this, [this] {
        // Empty when the form gives no value. The card then shows a dash, so readers must test it
        // first.
        result_ = host_->form().result(store_.workspace(), store_.today(), Format::state().locale);
    });
    // The host is the receiver, so the connection ends with it. A change of the books leads to a
    // new result as well as new texts.
    connect(&store_, &AppStore::workspaceChanged, host_, &FormBindings::requestRefresh);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* columns = new QHBoxLayout(content);
    columns->setContentsMargins(0, 0, 0, 16);
    columns->setSpacing(20);
    auto* formColumn = new QVBoxLayout;
    formColumn->setSpacing(16);
    columns->addLayout(formColumn, 1);
    // The parts are built from top to bottom, which by Qt's default is also the order in which Tab
    // visits them.
    buildBases(formColumn, content);
    buildAmount(formColumn, content);
    buildMultiple(formColumn, content);
    buildChecks(formColumn, content);
    formColumn->addStretch(1);
    columns->addWidget(buildCard(content), 0, Qt::AlignTop);

    footer_ = buildFooter();
    auto* scaffold = new SheetScaffold(content, footer_, this);
    scaffold->setProps({QString::fromUtf8(textKey("Company value")),
                        QString::fromUtf8(textKey("What the business is worth by your own rule: the way a buyer, an "
                                                  "investor or you would count it. Shown on Overview.")),
                        820, false});
    layout->addWidget(scaffold);
    // Return goes through the footer's Save button, so key and click share one path, and `save`
    // checks again whether the form may be saved.
    acceptOnReturn(this, [this] { (void)footer_->press(QStringLiteral("companyValueSave")); });
    // Comes after all parts have registered: the check boxes' labels and the card's figure are
    // made empty and get their content from a refresh.
    host_->refreshNow();
}

void CompanyValueSheet::buildBases(QVBoxLayout* column, QWidget* content) {
    const Workspace& books = store_.workspace();
    const AnalyticsBooks analytics(books);
    auto* bases = new QWidget(content);
    auto* list = new QVBoxLayout(bases);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(6);
    std::vector<BasisRow*> rows;
    for (const auto& [basis, stored] : enumCases(CompanyValuation::Basis{})) {
        // A fixed value has no figure in the books, so its row shows an example; the other bases
        // show their amount as of today in the reporting currency.
        const QString detail = basis == CompanyValuation::Basis::fixed
                                   ? kelvo::tr("e.g. a buyer’s offer or your last round")
                                   : InvestmentTexts::money(basisAmount(analytics, basis, store_.today()), books.reporting);
        auto* row = new BasisRow(CompanyValueForm::basisTitle(basis), detail, bases);
        row->setObjectName(QStringLiteral("companyValueBasis-") +
                           QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size())));
        // The callbacks outlive the loop, so they capture this copy of the basis.
        const CompanyValuation::Basis picked = basis;
        row->onClick = host_->editor([picked](CompanyValueForm& f) { f.basis = picked; });
        host_->onRefresh(row, [this, row, picked] { row->setChosen(host_->form().basis == picked); });
        list->addWidget(row);
        rows.push_back(row);
    }
    // The bases are one stop of the keys, on the chosen one, and the arrows choose among them.
    chooseByArrows(*host_, bases, rows);
    column->addWidget(new FormRow(TextKey("Based on"), bases, std::nullopt, content));
}

void CompanyValueSheet::buildAmount(QVBoxLayout* column, QWidget* content) {
    auto* amount = host_->bind(new MoneyField(content), [this](const CompanyValueForm& f) {
        return MoneyField::Props{f.amount, store_.workspace().reporting, QString(), false, 0, 13, Qt::AlignLeading};
    });
    amount->setObjectName(QStringLiteral("companyValueAmount"));
    amount->setFixedWidth(220);
    // Stores the text as it comes from the field; it is turned into a value only when the form is
    // asked for a result or a rule.
    amount->onChange = host_->editor([](CompanyValueForm& f, const std::string& text) { f.amount = text; });
    auto* row = new FormRow(TextKey("Amount"), amount,
                            TextKey("A buyer’s offer, your last funding round, or any figure you trust."), content);
    // This row shows for the fixed basis and the multiple's row for all others, so one of the two
    // is visible after a refresh. Hiding leaves the text in the form, and it is there again when
    // the basis is picked once more.
    host_->onRefresh(row, [this, row] { row->setVisible(host_->form().basis == CompanyValuation::Basis::fixed); });
    column->addWidget(row);
}

void CompanyValueSheet::buildMultiple(QVBoxLayout* column, QWidget* content) {
    auto* times = new QWidget(content);
    auto* timesColumn = new QVBoxLayout(times);
    timesColumn->setContentsMargins(0, 0, 0, 0);
    timesColumn->setSpacing(6);
    auto* chipsRow = new QHBoxLayout;
    chipsRow->setSpacing(8);
    auto* multiple = host_->bind(new NumberField(times), [](const CompanyValueForm& f) {
        return NumberField::Props{.text = QString::fromStdString(f.multiple), .placeholder = QStringLiteral("3"), .negative = false};
    });
    multiple->setObjectName(QStringLiteral("companyValueMultiple"));
    multiple->setFixedWidth(70);
    multiple->editor()->setFont(Theme::amount(13));
    // The field and the chips write the same `multiple`, so whichever was used last decides.
    multiple->onEdited = host_->editor([](CompanyValueForm& f, const QString& text) { f.multiple = text.toStdString(); });
    chipsRow->addWidget(multiple);
    std::vector<MultipleChip*> chips;
    for (const char* offered : {"1", "3", "5", "8"}) {
        auto* chip = new MultipleChip(CompanyValueForm::chipText(offered), times);
        chip->setObjectName(QStringLiteral("companyValueChip"));
        chip->setAccessibleName(CompanyValueForm::chipText(offered));
        // An owned copy for the two callbacks. It is the plain number, such as "3", while the chip
        // shows the form's text for it.
        const std::string text = offered;
        chip->onClick = host_->editor([text](CompanyValueForm& f) { f.multiple = text; });
        host_->onRefresh(chip, [this, chip, text] {
            // The form decides this at each refresh, so typing in the field can mark or unmark a
            // chip just as a click does.
            chip->setChosen(host_->form().chipChosen(text, Format::state().locale));
        });
        chipsRow->addWidget(chip);
        chips.push_back(chip);
    }
    // The offered multiples are one stop after the field, the arrows choosing among them.
    chooseByArrows(*host_, times, chips);
    // Takes up the spare width, so the field and chips stay together at the leading edge.
    chipsRow->addStretch(1);
    timesColumn->addLayout(chipsRow);
    timesColumn->addWidget(muted(kelvo::tr("SaaS often 3–8× ARR; services 1–2× revenue."), times));
    auto* row = new FormRow(TextKey("Times"), times, std::nullopt, content);
    // The row names the field it leads with; the chips carry their own names.
    host_->onRefresh(row, [this, row] { row->setVisible(host_->form().basis != CompanyValuation::Basis::fixed); });
    column->addWidget(row);
}

void CompanyValueSheet::buildChecks(QVBoxLayout* column, QWidget* content) {
    auto* cash = new CompanyValueCheck(content);
    cash->setObjectName(QStringLiteral("companyValueCash"));
    cash->onToggle = host_->editor([](CompanyValueForm& f, bool on) { f.cashLessOwed = on; });
    host_->onRefresh(cash, [this, cash] {
        cash->setProps(kelvo::tr("Add cash and take off what the company owes (what an owner would get)"),
                       host_->form().cashLessOwed);
    });
    column->addWidget(cash);
    auto* investments = new CompanyValueCheck(content);
    investments->setObjectName(QStringLiteral("companyValueInvestments"));
    investments->onToggle = host_->editor([](CompanyValueForm& f, bool on) { f.includeInvestments = on; });
    host_->onRefresh(investments, [this, investments] {
        // Read from the books at each refresh, so the line appears when a first holding is added
        // while the sheet is open. Hiding it leaves `includeInvestments` as it is.
        investments->setVisible(!store_.workspace().holdings.empty());
        investments->setProps(kelvo::tr("Add investments at market value (those at cost count at what you paid)"),
                              host_->form().includeInvestments);
    });
    column->addWidget(investments);
}

QWidget* CompanyValueSheet::buildCard(QWidget* content) {
    auto* side = new QWidget(content);
    side->setFixedWidth(290);
    auto* sideColumn = new QVBoxLayout(side);
    sideColumn->setContentsMargins(0, 0, 0, 0);
    sideColumn->setSpacing(10);
    auto* card = new InvestmentsParts::Card(ColorRole::bgSurface, side);
    card->setObjectName(QStringLiteral("companyValueCard"));
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(16, 16, 16, 16);
    cardColumn->setSpacing(6);
    cardColumn->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, kelvo::tr("Company value"), card));
    auto* value = new InvestmentsParts::Figure(QString(), ColorRole::textPrimary, 22, card);
    value->setObjectName(QStringLiteral("companyValueFigure"));
    cardColumn->addWidget(value);
    auto* divider = new InvestmentsParts::EdgeStrip(13, Painting::LineEdge::bottom, card);
    cardColumn->addWidget(divider);
    // The worked lines, one widget per place, kept while there are as many.
    auto lines = std::make_shared<KeyedWidgets<std::size_t, CardLine>>();
    host_->onRefresh(card, [this, card, cardColumn, value, divider, lines] {
        const Workspace& books = store_.workspace();
        // Without a result the figure is a dash, the divider is hidden and no worked lines are
        // asked for.
        value->setText(result_ ? InvestmentTexts::money(result_->value, books.reporting) : QStringLiteral("\u2014"));
        divider->setVisible(result_.has_value());
        const std::vector<std::pair<QString, QString>> worked =
            result_ ? host_->form().lines(*result_, books.reporting, Format::state().locale)
                    : std::vector<std::pair<QString, QString>>{};
        // The lines are keyed by position, 0 to n - 1, not by label: when a label changes, the
        // widget at that place just gets new texts.
        std::vector<std::size_t> places(worked.size());
        for (std::size_t i = 0; i < places.size(); ++i) places[i] = i;
        // The 3 is the place in the column after the heading, the figure and the divider (0 to 2).
        // Adding a widget above the lines means raising it.
        const std::vector<CardLine*>& shown =
            lines->sync(cardColumn, 3, places, [card](std::size_t) { return new CardLine(card); });
        for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->setLine(worked[i].first, worked[i].second);
    });
    sideColumn->addWidget(card);
    sideColumn->addWidget(muted(kelvo::tr("Only shown to you. It doesn’t change your books, reports or tax."), side));
    sideColumn->addStretch(1);
    return side;
}

SheetFooter* CompanyValueSheet::buildFooter() {
    // The order here (remove, cancel, save) must match the order of the props below, which carry
    // no ids.
    auto* footer = new SheetFooter(
        {{QStringLiteral("companyValueRemove"), SheetFooter::Side::leading,
          [this] { (void)run([](Workspace& edited) { edited.valuation.reset(); }); }, false},
         {QStringLiteral("companyValueCancel"), SheetFooter::Side::trailing,
          [this] {
              // Calls a copy: if closing deletes the sheet, `close_` goes with it while the
              // function is still running.
              if (const std::function<void()> close = close_) close();
          }, false},
         {QStringLiteral("companyValueSave"), SheetFooter::Side::trailing, [this] { (void)save(); }}});
    return host_->bind(footer, [this](const CompanyValueForm& f) {
        SheetFooter::Props props;
        // Remove depends on the stored rule in the books, not on what the form holds, and on no
        // change being under way.
        props.buttons.push_back({TextKey("Remove formula"), SheetFooter::Look::destructive, !done_,
                                 store_.workspace().valuation.has_value()});
        props.buttons.push_back({TextKey("Cancel")});
        props.buttons.push_back({TextKey("Save"), SheetFooter::Look::primary, canSave(f)});
        return props;
    });
}

// Asked by the footer for the button and by `save` before acting, so both follow the same rule.
// The form must build a valid rule in the current locale. A new rule may then be saved untouched.
bool CompanyValueSheet::canSave(const CompanyValueForm& form) const {
    // A stored rule saves only a change.
    return !done_ && form.built(Format::state().locale).has_value() && (!form.original || host_->isDirty());
}

// Refreshes at once instead of requesting it, so `result_` and the controls match the change when
// this returns.
void CompanyValueSheet::edit(const std::function<void(CompanyValueForm&)>& change) {
    host_->edit(change);
    host_->refreshNow();
}

bool CompanyValueSheet::run(const std::function<void(Workspace&)>& change) {
    // Stops a second press from making the change twice. After a success `done_` stays set, so a
    // sheet that is still visible while closing accepts nothing more.
    if (done_) return false;
    done_ = true;
    // Save and Remove both depend on `done_`, so the footer has to be brought up to date here and
    // again after a failure.
    host_->requestRefresh();
    if (!store_.perform(QStringLiteral("Couldn’t save"), change)) {
        // A failed change leaves the sheet open with its form as it was, ready for another try.
        done_ = false;
        host_->requestRefresh();
        return false;
    }
    // The close may delete the sheet: nothing of it is read after.
    if (const std::function<void()> close = close_) close();
    return true;
}

bool CompanyValueSheet::save() {
    const CompanyValueForm form = host_->form();
    if (!canSave(form)) return false;
    const Locale locale = Format::state().locale;
    // The change holds its own copies of the form, the form as opened and the locale, so it does
    // not depend on the sheet while the store runs it.
    return run([form, opened = host_->opened(), locale](Workspace& books) { form.save(books, opened, locale); });
}

} // namespace kelvo

#include "moc_CompanyValueSheet.cpp"
