/*
 * Shows the reporting currency, warnings about missing rates and a row per currency, with a form
 * that adds a dated rate. refresh() computes one model from the books and builds the card, the
 * warnings and the rows anew from it, replacing the old widgets in place. The form is built once:
 * its state lives in members, its handlers change those and call refreshForm(), which copies them
 * back into the controls. Adding a rate and removing one both go through the store's perform(),
 * the removal only after a confirmation.
 */
#include "app/views/settings/CurrencySettings.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/SettingsControls.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/form/KeyedWidgets.h"
#include "app/views/kit/layout/FittingLine.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/kit/model/RateText.h"
#include "app/views/kit/pickers/Pickers.h"
#include "app/views/settings/model/CurrencyPage.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

using SettingsLayout::column;
using SettingsLayout::row;
using SettingsLayout::text;

// The code of a currency in a small badge: semibold figures, 20 high, corners of 4.
class CodeBadge : public QWidget {
public:
    // The width is the text plus 12 but never less than the height, so a short code gets a square.
    // At a height of 20 a text 25 wide gives 37; at 40 the same text gives 40. The body has to
    // read code_, since the parameter has been moved from.
    CodeBadge(QString code, double height, double radius, double points, QWidget* parent)
        : QWidget(parent), code_(std::move(code)), radius_(radius), font_(Theme::amount(points, QFont::DemiBold)) {
        const int width = std::max(static_cast<int>(height), Painting::textWidth(font_, code_) + 12);
        setFixedSize(width, static_cast<int>(height));
        setAccessibleName(code_);
        Painting::followTheme(this);
    }

protected:
    // The colours are looked up at each paint and not kept, so a repaint is all that a change of
    // theme needs.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), radius_, Theme::color(ColorRole::bgActive), QColor(), 0);
        painter.setFont(font_);
        painter.setPen(Theme::color(ColorRole::textPrimary));
        painter.drawText(rect(), Qt::AlignCenter, code_);
    }

private:
    QString code_;
    double radius_;
    QFont font_;
};

// The history lines and the question before a removal both go through here, so a day reads the
// same in each.
QString dayText(LocalDate date, std::string_view dateTemplate) {
    return QString::fromStdString(Format::date(date, dateTemplate));
}

} // namespace

CurrencySettings::CurrencySettings(AppStore& store, ViewContext& context, QWidget* parent)
    : SettingsPage(store, context, parent), rateDate_(store.today()) {
    setObjectName(QStringLiteral("currencySettings"));
    addItem(SettingsLayout::pageTitle(kelvo::tr("Currencies"),
                                      kelvo::tr("Every account, invoice and bill can use any currency below. Reports, "
                                         "budgets and goals are shown in your reporting currency."),
                                      this));
    // Stand-ins that each refresh replaces in place.
    for (QPointer<QWidget>* slot : {&reporting_, &warnings_}) {
        *slot = new QWidget(this);
        addItem(*slot);
    }
    auto* list = new QWidget(this);
    auto* listColumn = column(list, 0);
    listColumn->addWidget(SettingsLayout::sectionTitle(kelvo::tr("Currencies in use"), std::nullopt, list));
    listColumn->addSpacing(8);
    auto* rowsHolder = new QWidget(list);
    rowsHolder->setObjectName(QStringLiteral("currencyRows"));
    column(rowsHolder, 0);
    rows_ = rowsHolder;
    listColumn->addWidget(rowsHolder);
    // Placed beside the rows and not among them, so what is being typed survives when the rows are
    // rebuilt.
    listColumn->addWidget(buildForm());
    auto* note = text(kelvo::tr("A rate entered for a date replaces any rate for that currency on the same day. Removing a "
                         "rate doesn’t change entries already recorded with it."),
                      Theme::system(11), ColorRole::textTertiary, true, list);
    listColumn->addSpacing(8);
    listColumn->addWidget(note);
    addItem(list);
    followBooks();
    // The rows take their narrow form when the window makes the page narrower, and back.
    connect(&context_, &ViewContext::changed, this, [this] {
        // usageUnderName_ records the form the rows were last built in. A refresh is asked for
        // only when the width has crossed the limit, not at each step of a resize.
        if ((visibleWidth() < usageBesideWidth) != usageUnderName_) requestRefresh();
    });
    refresh();
}

// Keeps no pointers to its labels. Each refresh builds the card again, so a change of reporting
// currency needs no update code.
QWidget* CurrencySettings::buildReportingCard() {
    auto* card = new SettingsCard(SettingsCard::Look{}, this);
    card->setObjectName(QStringLiteral("reportingCard"));
    auto* layout = row(card, 12);
    layout->setContentsMargins(14, 14, 14, 14);
    const QString code = QString::fromStdString(store_.workspace().reporting.rawValue());
    layout->addWidget(new CodeBadge(code, 40, 8, 13, card));
    auto* texts = new QWidget(card);
    auto* textColumn = column(texts, 2);
    textColumn->addWidget(text(kelvo::tr("Reporting currency · %@", code), Theme::uiMedium(), ColorRole::textPrimary, true, texts));
    textColumn->addWidget(text(CurrencyPage::reportingNote(), Theme::uiSmall(), ColorRole::textTertiary, true, texts));
    layout->addWidget(texts, 1);
    return card;
}

// Called once, by the constructor. It sets the control pointers that refreshForm() uses without
// checks, and leaves them empty of values until the first refresh.
QWidget* CurrencySettings::buildForm() {
    auto* form = new QWidget(this);
    form->setObjectName(QStringLiteral("addRateForm"));
    BooksLock::mark(form);
    auto* layout = column(form, 4);
    layout->setContentsMargins(10, 10, 10, 10);
    // The currency, day and rate first; the direction and the button beside them, or under
    // them in a narrow window.
    auto* line = new QWidget(form);
    auto* lineLayout = row(line, 10);
    auto* actions = new QWidget(form);
    auto* actionsLayout = row(actions, 10);
    picker_ = new CurrencyPicker(line);
    picker_->setObjectName(QStringLiteral("rateCurrency"));
    picker_->onSelect = [this](const CurrencyCode& code) { setRateCurrency(code); };
    lineLayout->addWidget(picker_);
    date_ = new ADateField(line);
    date_->setObjectName(QStringLiteral("rateDate"));
    date_->setAccessibleName(kelvo::tr("Date"));
    date_->setLeastWidth(130);
    date_->onChange = [this](LocalDate day) {
        rateDate_ = day;
        refreshForm();
    };
    lineLayout->addWidget(date_);
    value_ = new NumberField(line);
    value_->setObjectName(QStringLiteral("rateValue"));
    value_->editor()->setAccessibleName(kelvo::trc("Rate", "exchange"));
    // 120 holds a rate of eleven figures and keeps the line inside the least window's page.
    value_->setFixedWidth(120);
    // The text makes a round trip: it is stored in rateValue_, and refreshForm() sets the field
    // from there. Code that changes the field must therefore change the member, or the next
    // refresh undoes it.
    value_->onEdited = [this](const QString& typed) { setRateValue(typed.toStdString()); };
    // Return in the rate field does the same as the button.
    connect(value_->editor(), &QLineEdit::returnPressed, this, [this] { addRate(); });
    lineLayout->addWidget(value_);
    flip_ = new SettingsTextButton(QString(), Theme::uiSmall(), ColorRole::textSecondary,
                                QStringLiteral("arrow.left.arrow.right"), actions);
    flip_->setObjectName(QStringLiteral("rateFlip"));
    iconHelp(flip_, kelvo::tr("Type it the other way round"));
    flip_->onClick = [this] { flipDirection(); };
    actionsLayout->addWidget(flip_);
    auto* add = SettingsControls::button(QString::fromUtf8(textKey("Add rate")), std::nullopt, [this] { addRate(); },
                                         false, false, actions);
    add->setObjectName(QStringLiteral("addRate"));
    actionsLayout->addWidget(add);
    layout->addWidget(new FittingLine(line, actions, 10, form));
    problem_ = text(QString(), Theme::system(11), ColorRole::negative, true, form);
    problem_->setObjectName(QStringLiteral("rateProblem"));
    layout->addWidget(problem_);
    return form;
}

// Works out which way round the rate is typed. typedPerForeign_ holds the user's own choice and is
// empty until the direction is flipped; the currency's latest rate and the two currencies are
// passed along for the case without a choice. The result isn't stored, so it follows the books.
bool CurrencySettings::perForeign() const {
    const Workspace& books = store_.workspace();
    return CurrencyPage::perForeign(typedPerForeign_, CurrencyPage::latestRate(books, rateCurrency_), rateCurrency_,
                                    books.reporting);
}

// The problem shown belonged to the earlier text, so it goes as soon as the text changes.
void CurrencySettings::setRateValue(std::string value) {
    rateValue_ = std::move(value);
    rateProblem_.reset();
    refreshForm();
}

// Forgets the chosen direction, which was meant for the previous currency. The typed figure stays.
void CurrencySettings::setRateCurrency(const CurrencyCode& currency) {
    rateCurrency_ = currency;
    typedPerForeign_.reset();
    rateProblem_.reset();
    refreshForm();
}

// Negates the direction in effect and not the stored choice, so the first press works while
// nothing is stored: if perForeign() gives true, false is stored, and the next press stores true.
// The figure isn't converted: 16000 stays 16000 and is now read the other way round.
void CurrencySettings::flipDirection() {
    typedPerForeign_ = !perForeign();
    refreshForm();
}

// Used by the buttons on the warnings. A figure typed before stays in the field, and the second
// refreshForm() is needed because the first one ran with the old day.
void CurrencySettings::prepare(const CurrencyCode& currency, LocalDate date) {
    setRateCurrency(currency);
    rateDate_ = date;
    refreshForm();
}

// One member holds the open currency, so at most one history is open. With EUR open, a call for
// EUR closes it, while a call for USD closes EUR and opens USD. The history lines are part of the
// rows, so the rows have to be built again.
void CurrencySettings::toggleHistory(const CurrencyCode& currency) {
    expanded_ = expanded_ == currency ? std::nullopt : std::optional<CurrencyCode>(currency);
    requestRefresh();
}

// Returns true only when the rate has been stored. Unusable input shows its problem under the
// form, and a step the store refuses returns false as well; in both cases the typed text is kept
// so it can be corrected or tried again.
bool CurrencySettings::addRate() {
    const Workspace& books = store_.workspace();
    const CurrencyPage::Addition addition = CurrencyPage::addition(books.reporting, rateCurrency_, rateDate_, rateValue_,
                                                                  perForeign(), Format::state().locale);
    if (!addition.rate) {
        rateProblem_ = addition.problem;
        refreshForm();
        return false;
    }
    const ExchangeRate rate = *addition.rate;
    if (!store_.perform(kelvo::tr("Couldn’t save the rate"), [rate](Workspace& edited) { edited.rates.set(rate); }))
        return false;
    // Only the figure is cleared. The currency, day and direction stay, ready for another rate.
    rateValue_.clear();
    rateProblem_.reset();
    refreshForm();
    return true;
}

// Removes nothing itself. It hands the store a question whose action does the removal once the
// user agrees.
void CurrencySettings::confirmRemove(const CurrencyCode& currency, LocalDate date) {
    Confirmation question;
    question.title = kelvo::tr("Remove the %@ rate for %@?", currency.rawValue(), dayText(date, "yMMMd"));
    question.message = kelvo::tr("Entries already recorded keep their own rate. Reports and revaluations on that day use the "
                          "rate before it, if there is one.");
    question.button = kelvo::tr("Remove");
    question.destructive = true;
    // The store keeps the question, which may outlast this page, so the action captures no pointer
    // to the page. It holds copies of the currency and day and a guarded pointer to the store, and
    // does nothing if the store is gone.
    question.action = [store = QPointer<AppStore>(&store_), currency, date] {
        if (!store) return;
        store->perform(kelvo::tr("Couldn’t remove the rate"),
                       [currency, date](Workspace& edited) { edited.rates.remove(currency, date); });
    };
    store_.setConfirmation(std::move(question));
}

// The one place where the form's members reach its controls, so each handler ends here after
// changing them. It reads the books but never changes them.
void CurrencySettings::refreshForm() {
    const Workspace& books = store_.workspace();
    picker_->setProps({&books, rateCurrency_, true, std::nullopt});
    date_->setProps({rateDate_, store_.today()});
    // Serves as the field's placeholder and as the label of the flip button, so the two can't
    // disagree.
    const QString direction = CurrencyPage::directionText(perForeign(), rateCurrency_, books.reporting);
    value_->setProps({.text = QString::fromStdString(rateValue_), .placeholder = direction, .negative = false});
    flip_->setText(direction);
    problem_->setText(rateProblem_.value_or(QString()));
    problem_->setVisible(rateProblem_.has_value());
}

// The card, warnings and rows are thrown away and built again, so nothing in them may hold state.
// What must last, such as the open history and the form's input, is in members.
void CurrencySettings::refresh() {
    const Workspace& books = store_.workspace();
    const CurrencyPage::Model shown = CurrencyPage::model(books, store_.today());
    replace(reporting_, buildReportingCard());
    // The warnings stand between the reporting card and the list.
    auto* warnings = new QWidget;
    warnings->setObjectName(QStringLiteral("currencyWarnings"));
    auto* warningColumn = column(warnings, 8);
    for (const CurrencyPage::Warning& warning : shown.warnings) {
        auto* box = new SettingsCard(SettingsCard::Look{ColorRole::warning, 0.10, ColorRole::warning, 0.25, 1, 8}, warnings);
        auto* boxRow = row(box, 12);
        boxRow->setContentsMargins(14, 10, 14, 10);
        auto* icon = new SymbolIcon(QStringLiteral("exclamationmark.triangle"), 14, ColorRole::warning,
                                    Icons::Weight::regular, box);
        boxRow->addWidget(icon, 0, Qt::AlignTop);
        auto* texts = new QWidget(box);
        auto* textColumn = column(texts, 2);
        textColumn->addWidget(text(warning.title, Theme::uiMedium(), ColorRole::textPrimary, true, texts));
        textColumn->addWidget(text(warning.detail, Theme::uiSmall(), ColorRole::textSecondary, true, texts));
        boxRow->addWidget(texts, 1);
        // Copied for the handler below, because the model is local to this call and gone by the
        // time the button is pressed.
        const CurrencyCode code = warning.code;
        const LocalDate monthEnd = shown.monthEnd;
        // The form takes the currency and the day, and the rate is what the user types next.
        const auto prepareRate = [this, code, monthEnd] {
            // The form is filled first, so the focus goes to a field that already shows the right
            // currency and direction.
            prepare(code, monthEnd);
            focusAddedRow(value_, value_->editor());
        };
        QWidget* prepareButton = SettingsControls::secondary(warning.button, QStringLiteral("plus"), prepareRate, box);
        prepareButton->setObjectName(QStringLiteral("prepareRate-") + QString::fromStdString(code.rawValue()));
        BooksLock::mark(prepareButton);
        // Every currency short of a rate asks for the same day's: called by its currency too.
        nameByRow(prepareButton, warning.button, QString::fromStdString(code.rawValue()));
        boxRow->addWidget(prepareButton, 0, Qt::AlignVCenter);
        warningColumn->addWidget(box);
    }
    replace(warnings_, warnings);
    // Set only after replace() has put the box in the page, since showing a widget without a
    // parent opens it as a window. Hidden when there are no warnings, so it leaves no gap.
    warnings->setVisible(!shown.warnings.empty());

    auto* rows = new QWidget;
    rows->setObjectName(QStringLiteral("currencyRows"));
    auto* rowColumn = column(rows, 0);
    // A page narrower than a row's columns (the least window) puts each currency's use under
    // its name, so the row keeps to the page.
    usageUnderName_ = visibleWidth() < usageBesideWidth;
    for (const CurrencyPage::Row& currency : shown.rows) {
        auto* line = new SettingsLine(Painting::LineEdge::bottom, true, rows);
        line->setFixedHeight(44);
        auto* lineLayout = row(line, 10);
        lineLayout->setContentsMargins(16, 0, 16, 0);
        lineLayout->addWidget(new CodeBadge(QString::fromStdString(currency.code.rawValue()), 20, 4, 11, line), 0,
                              Qt::AlignVCenter);
        // Made before the layout is chosen, as both forms of the row use it. In the narrow form it
        // moves under the name, otherwise it gets a column of its own further down.
        auto* usage = text(currency.usage, Theme::uiSmall(), ColorRole::textTertiary, false, line);
        usage->setObjectName(QStringLiteral("currencyUsage-") + QString::fromStdString(currency.code.rawValue()));
        auto* name = text(currency.name, Theme::ui(), ColorRole::textPrimary, false, line);
        if (usageUnderName_) {
            auto* names = new QWidget(line);
            auto* namesColumn = column(names, 1);
            name->setParent(names);
            usage->setParent(names);
            namesColumn->addWidget(name);
            namesColumn->addWidget(usage);
            lineLayout->addWidget(names, 0, Qt::AlignVCenter);
        } else {
            lineLayout->addWidget(name, 0, Qt::AlignVCenter);
        }
        lineLayout->addStretch(1);
        // Without a rate the model's text is drawn in the warning colour and the small text font,
        // not the one for amounts.
        auto* rate = text(currency.rate, currency.hasRate ? Theme::amount(12) : Theme::uiSmall(),
                          currency.hasRate ? ColorRole::textPrimary : ColorRole::warning, false, line);
        lineLayout->addWidget(rate, 0, Qt::AlignVCenter);
        auto* date = text(currency.date, Theme::uiSmall(), ColorRole::textTertiary, false, line);
        // The date and the usage have fixed widths so they line up from row to row. Each row is a
        // layout of its own, and the stretch before them would otherwise end at a different place
        // in each.
        date->setFixedWidth(60);
        date->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        lineLayout->addWidget(date, 0, Qt::AlignVCenter);
        if (!usageUnderName_) {
            usage->setFixedWidth(150);
            usage->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
            lineLayout->addWidget(usage, 0, Qt::AlignVCenter);
        }
        // False for every row while no history is open, as an empty optional equals no code.
        const bool open = expanded_ == currency.code;
        auto* chevron = new SymbolButton(open ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"), 24, 11,
                                         Icons::Weight::regular, line);
        chevron->setObjectName(QStringLiteral("rateHistory-") + QString::fromStdString(currency.code.rawValue()));
        chevron->setRole(ColorRole::textTertiary);
        // Called by the currency whose history it opens, as every currency's row has one.
        rowButtonHelp(chevron, kelvo::tr("Rate history"), QString::fromStdString(currency.code.rawValue()));
        const CurrencyCode code = currency.code;
        chevron->onClick = [this, code] { toggleHistory(code); };
        lineLayout->addWidget(chevron, 0, Qt::AlignVCenter);
        rowColumn->addWidget(line);
        // The history lines go into the same column right after their currency's row, so a closed
        // row simply adds none.
        if (!open) continue;
        for (const ExchangeRate& past : currency.history) {
            auto* historyLine = new SettingsLine(Painting::LineEdge::bottom, true, rows);
            historyLine->setFixedHeight(28);
            auto* historyLayout = row(historyLine, 10);
            // The left margin of 56, against 16 in the row above, sets the history in from the
            // badges.
            historyLayout->setContentsMargins(56, 0, 16, 0);
            historyLayout->addWidget(
                text(dayText(past.date, "yMMMd"), Theme::uiSmall(), ColorRole::textSecondary, false, historyLine));
            historyLayout->addStretch(1);
            historyLayout->addWidget(text(RateText::rateText(past.unitsPerReporting, past.currency, books.reporting),
                                          Theme::amount(12), ColorRole::textPrimary, false, historyLine));
            auto* trash = new SymbolButton(QStringLiteral("trash"), 22, 11, Icons::Weight::regular, historyLine);
            trash->setObjectName(QStringLiteral("removeRate-") + QString::fromStdString(code.rawValue()));
            BooksLock::mark(trash);
            trash->setRole(ColorRole::textTertiary);
            iconHelp(trash, kelvo::tr("Remove this rate"));
            // Copied like the code above: the handler runs long after the model's history is gone.
            const LocalDate day = past.date;
            trash->onClick = [this, code, day] { confirmRemove(code, day); };
            historyLayout->addWidget(trash, 0, Qt::AlignVCenter);
            rowColumn->addWidget(historyLine);
        }
    }
    // The layout is looked up through the old rows while rows_ still points to them. It is the
    // list's column, which the constructor made, so the cast holds.
    replace(rows_, rows, static_cast<QBoxLayout*>(rows_->parentWidget()->layout()));
    // The form isn't rebuilt but still needs this: a stored or removed rate may change the
    // direction perForeign() gives, and the picker is handed the current books again.
    refreshForm();
}

} // namespace kelvo

#include "moc_CurrencySettings.cpp"
