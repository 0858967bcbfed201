/*
 * Lays out the form for a new set of books and turns what is entered into a call on the store. A
 * single NewWorkspaceForm inside host_ is the shared state: a bind reads a field's props out of
 * it, an editor writes the user's change back, and the onRefresh callbacks bring the cards, the
 * rate row and the summary into line with it. The constructor makes the host first, since the
 * fields and the footer are bound through it, and refreshes once at the end. The footer's button
 * and Return both lead to create(), which tests the form again before it asks the store.
 */
#include "app/views/shell/NewWorkspaceSheet.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

#include "app/store/AppStoreCore.h"
#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/LogoField.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "core/dates/TodayPin.h"
#include "app/views/kit/pickers/Pickers.h"
#include "app/views/shell/Paint.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

// One card of the kind of business: its symbol, title and tagline; chosen, it takes the
// accent's tint and mark. One of a group of choices, heard as a radio button.
class TemplateChoice : public KitButton {
public:
    TemplateChoice(const TemplateCard& card, QWidget* parent) : KitButton(parent), card_(card) {
        setObjectName(QStringLiteral("template-") + QString::fromUtf8(enumName(card.chartTemplate)));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        setAccessibleName(kelvo::tr(card.title));
        setAccessibleDescription(kelvo::tr(card.tagline));
    }
    // Changes the look only. The choice itself lives in the form, whose refresh calls this on each
    // card, so the former card goes off as the new one goes on.
    void setOn(bool on) {
        on_ = on;
        update();
    }
    [[nodiscard]] bool isOn() const { return on_; }
    // The size policy set above does not announce height for width, and QWidget's own answer comes
    // from it, so without this a layout would not ask heightForWidth().
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    // Adds up the same column that paintEvent draws: 10 above, an 18 symbol, a gap of 6, the
    // title, a gap of 6, the tagline, 10 below. That is 50 plus the two texts, so a changed
    // distance has to change in both places.
    [[nodiscard]] int heightForWidth(int width) const override {
        // Ten on either side: at the hinted width of 120 the text wraps at 100.
        const int text = width - 20;
        return 10 + 18 + 6 + TextBlock::height(Theme::uiMedium(), titleLines(text).size()) + 6 +
               TextBlock::height(Theme::system(11), TextBlock::lines(Theme::system(11), kelvo::tr(card_.tagline), text, taglineLines).size()) +
               10;
    }
    [[nodiscard]] QSize sizeHint() const override { return QSize(120, heightForWidth(120)); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(on_ ? ColorRole::accentSubtle : ColorRole::bgSurface),
                             Theme::color(on_ ? ColorRole::accentMark : ColorRole::border), on_ ? 1.5 : 1);
        // The box is given left to right and mirrored by the helper: in a right-to-left card 120
        // wide, x 10 becomes 120 - 10 - 18 = 92.
        ShellPaint::symbol(painter, this, QRect(10, 10, 18, 18), QString::fromUtf8(card_.symbol), 14,
                           Icons::Weight::regular, on_ ? ColorRole::accentText : ColorRole::textSecondary);
        const QStringList title = titleLines(width() - 20);
        const int titleHeight = TextBlock::height(Theme::uiMedium(), title.size());
        // 34 is where the symbol ends plus its gap, 10 + 18 + 6.
        TextBlock::draw(painter, QRect(10, 34, width() - 20, titleHeight), rect(), layoutDirection(), title,
                        Theme::uiMedium(), ColorRole::textPrimary, Qt::AlignLeading);
        const QFont small = Theme::system(11);
        const QStringList lines = TextBlock::lines(small, kelvo::tr(card_.tagline), width() - 20, taglineLines);
        // The box reaches past the bottom edge, which does no harm: the number of lines was
        // settled by the call above.
        TextBlock::draw(painter, QRect(10, 34 + titleHeight + 6, width() - 20, height()), rect(), layoutDirection(),
                        lines, small, ColorRole::textTertiary, Qt::AlignLeading);
    }

private:
    // A title of several words takes a second line where one is too narrow for it.
    [[nodiscard]] QStringList titleLines(int width) const {
        // Measuring and painting both wrap through here, so the height asked for and the lines
        // drawn agree.
        return TextBlock::lines(Theme::uiMedium(), kelvo::tr(card_.title), width, 2);
    }
    // Four lines hold the longest tagline of every language at the sheet's width.
    static constexpr int taglineLines = 4;
    // A copy, so the card keeps no reference into the list the constructor's loop walks.
    TemplateCard card_;
    bool on_ = false;
};

// Sets widgets side by side, each with its stretch. The layout makes them children of the row, so
// callers may pass widgets created without a parent.
QWidget* rowOf(std::initializer_list<std::pair<QWidget*, int>> items, int spacing, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    // Aligned to the top, items of different heights start on one line instead of being centred or
    // stretched to the tallest.
    for (const auto& [widget, stretch] : items) layout->addWidget(widget, stretch, Qt::AlignTop);
    return row;
}

} // namespace

// The members missing from the initialiser list are set in the body, and their order matters:
// buildFooter() binds through host_, and the scaffold needs the finished footer.
NewWorkspaceSheet::NewWorkspaceSheet(AppStore& store, QWidget* parent)
    : QWidget(parent), store_(store),
      // The computer's day (the sample books hold today on theirs); a snapshot run takes the
      // store's fixed day.
      today_(Theme::isSnapshot() ? store.today() : computersToday()) {
    setObjectName(QStringLiteral("newWorkspaceSheet"));
    // A locale without a territory, such as C, has no currency and gives an empty string; that is
    // passed on as nullopt, never as an empty code.
    const QString currency = QLocale().currencySymbol(QLocale::CurrencyIsoCode);
    host_ = new FormHost<NewWorkspaceForm>(
        newWorkspaceForm(today_, currency.isEmpty() ? std::nullopt : std::optional(currency.toStdString()),
                         L10n::language()),
        this);
    using Form = NewWorkspaceForm;

    // Has no parent yet; it is handed to the scaffold once the column is complete.
    auto* formWidget = new QWidget;
    auto* column = new QVBoxLayout(formWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    // The name is among the props, so typing in the field below also changes what the logo is
    // given.
    auto* logo = host_->bind(new LogoField(formWidget), [](const Form& f) {
        return LogoField::Props{f.logo, f.logoSymbol, f.logoColor, QString::fromStdString(f.name), true};
    });
    // Writes back the logo's three values and leaves the name alone, which belongs to the text
    // field.
    logo->onChange = host_->editor([](Form& f, const LogoField::Props& props) {
        f.logo = props.image;
        f.logoSymbol = props.symbol;
        f.logoColor = props.color;
    });
    column->addWidget(logo);

    auto* name = host_->bind(new TextField(formWidget), [](const Form& f) {
        return TextField::Props{QString::fromStdString(f.name),
                                QString::fromUtf8(textKey("e.g. Harbor & Pine Studio"))};
    });
    name->setObjectName(QStringLiteral("businessName"));
    // The sheet opens on the name, under the logo that dresses it: what the user types first.
    OverlayLayer::markFirstField(name);
    // Stored as typed, with no trimming, so the form can hold an empty name; whether it will do is
    // left to canCreate.
    name->onEdited = host_->editor([](Form& f, const QString& text) { f.name = text.toStdString(); });
    column->addWidget(new FormRow(TextKey("Business name"), name));

    auto* currencies = host_->bind(new CurrencyPicker(formWidget), [](const Form& f) {
        return CurrencyPicker::Props{nullptr, CurrencyCode(f.currency), true, std::vector<CurrencyCode>{}};
    });
    currencies->setObjectName(QStringLiteral("reportingCurrency"));
    // The form keeps the code as text: rawValue() undoes the CurrencyCode made in the binding
    // above.
    currencies->onSelect = host_->editor([](Form& f, const CurrencyCode& code) { f.currency = code.rawValue(); });
    std::vector<AnyOption> months;
    const std::vector<QString> names = monthNames();
    // The option's value is the month's number, while the names count from zero: April is value 4
    // and names[3]. monthNames() must therefore give at least twelve names.
    for (int month = 1; month <= 12; ++month) {
        AnyOption option;
        option.value = month;
        option.label = names[static_cast<std::size_t>(month - 1)].toStdString();
        months.push_back(option);
    }
    // The list is captured by value because the binding goes on being used after the constructor's
    // local is gone.
    auto* fiscal = host_->bind(new ASelect(formWidget), [months](const Form& f) {
        ASelect::Props props;
        props.options = months;
        props.selection = f.fiscalStart;
        props.placeholder = QString::fromUtf8(textKey("Choose…"));
        props.listWidth = 260;
        return props;
    });
    fiscal->setObjectName(QStringLiteral("fiscalStart"));
    fiscal->onPick = host_->editor([](Form& f, const QVariant& value) { f.fiscalStart = value.toInt(); });
    // today_ is fixed when the sheet is made, so a sheet left open past midnight goes on giving
    // the field the same day.
    auto* opening = host_->bind(new ADateField(formWidget),
                                [this](const Form& f) { return ADateField::Props{f.booksStart, today_}; });
    opening->setObjectName(QStringLiteral("booksStart"));
    opening->onChange = host_->editor([](Form& f, LocalDate day) { f.booksStart = day; });
    column->addWidget(rowOf({{new FormRow(TextKey("Reporting currency"), currencies), 1},
                             {new FormRow(TextKey("Fiscal year starts"), fiscal), 1},
                             {new FormRow(TextKey("Books start"), opening), 1}},
                            12, formWidget));

    auto* cards = new QWidget(formWidget);
    auto* cardRow = new QHBoxLayout(cards);
    cardRow->setContentsMargins(0, 0, 0, 0);
    cardRow->setSpacing(8);
    std::vector<TemplateChoice*> choices;
    for (const TemplateCard& card : templateCards()) {
        auto* choice = new TemplateChoice(card, cards);
        // The callbacks below outlive the loop, so they keep this value and not a reference to
        // card.
        const ChartTemplate chosen = card.chartTemplate;
        // A click only edits the form; the tint follows from the refresh registered next.
        choice->onClick = [this, chosen] { host_->edit([chosen](Form& f) { f.chartTemplate = chosen; }); };
        host_->onRefresh(choice, [this, choice, chosen] { choice->setOn(host_->form().chartTemplate == chosen); });
        cardRow->addWidget(choice, 1);
        choices.push_back(choice);
    }
    // The kinds are one stop of the keys, on the chosen one, and the arrows choose among them.
    auto* kinds = new ChoiceGroup(cards, choices);
    // Reads isOn(), which the cards' own refreshes set, so it is registered after them; run ahead
    // of them it would find the former choice.
    host_->onRefresh(kinds, [kinds, choices] {
        kinds->chooseWhere(choices, [](const TemplateChoice* choice) { return choice->isOn(); });
    });
    column->addWidget(new FormRow(TextKey("Kind of business"), cards));

    // Labels are in the order of enumCases. The binding uses the enum's number as the position,
    // and onPick turns a position back into a value through enumCases, so the two agree only while
    // the values of TaxStyle count up from 0 in that order.
    std::vector<QString> taxLabels;
    for (const auto& style : enumCases(TaxStyle{})) taxLabels.push_back(taxStyleLabel(style.value));
    auto* tax = host_->bind(new ASegmented(formWidget), [taxLabels](const Form& f) {
        return ASegmented::Props{taxLabels, static_cast<std::size_t>(f.tax), true};
    });
    tax->setObjectName(QStringLiteral("taxStyle"));
    tax->onPick = host_->editor([](Form& f, std::size_t index) { f.tax = enumCases(TaxStyle{})[index].value; });
    // The rate stays text in the form, so a half-typed number is not lost to a conversion. The
    // placeholder is read from the tax style on each refresh and is empty where the style has
    // none.
    auto* rate = host_->bind(new NumberField(formWidget), [](const Form& f) {
        const std::optional<std::string_view> placeholder = taxRatePlaceholder(f.tax);
        return NumberField::Props{.text = QString::fromStdString(f.taxRate),
                                  .placeholder = placeholder ? QString::fromUtf8(*placeholder) : QString(),
                                  .negative = rateTakes.negative};
    });
    rate->setObjectName(QStringLiteral("taxRate"));
    rate->setFixedWidth(110);
    rate->onEdited = host_->editor([](Form& f, const QString& text) { f.taxRate = text.toStdString(); });
    auto* rateRow = new FormRow(TextKey("Rate (%)"), rate);
    // Hiding the row does not clear taxRate: a rate typed before switching to no tax is there
    // again when another style is picked.
    host_->onRefresh(rateRow, [this, rateRow] { rateRow->setVisible(host_->form().tax != TaxStyle::none); });
    // The empty widget has the only stretch, so it takes the spare width and the two fields stay
    // together at the leading side.
    column->addWidget(
        rowOf({{new FormRow(TextKey("Tax on sales"), tax), 0}, {rateRow, 0}, {new QWidget, 1}}, 12, formWidget));

    std::vector<AnyOption> languages;
    for (const AppLanguage language : booksLanguages()) {
        AnyOption option;
        // The value is the enum's number, not a position as with the tax style, so the list may
        // leave out languages or change its order without upsetting the cast back in onPick.
        option.value = static_cast<int>(language);
        option.label = nativeName(language);
        languages.push_back(option);
    }
    auto* language = host_->bind(new ASelect(formWidget), [languages](const Form& f) {
        ASelect::Props props;
        props.options = languages;
        props.selection = static_cast<int>(f.booksLanguage);
        props.placeholder = QString::fromUtf8(textKey("Choose…"));
        props.symbol = QStringLiteral("globe");
        props.listWidth = 260;
        return props;
    });
    language->setObjectName(QStringLiteral("booksLanguage"));
    language->setFixedWidth(210);
    language->onPick = host_->editor([](Form& f, const QVariant& value) {
        f.booksLanguage = static_cast<AppLanguage>(value.toInt());
    });
    auto* languageNote = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, formWidget);
    languageNote->setWraps(true);
    languageNote->setText(kelvo::tr("Names for the starter accounts and tax codes, and the default language for invoices. The app itself keeps its own language, and you can rename anything later."));
    // Tops are aligned in the row, so this margin is what lowers the note from the top edge of the
    // field beside it.
    languageNote->setContentsMargins(0, 24, 0, 0);
    column->addWidget(
        rowOf({{new FormRow(TextKey("Books language"), language), 0}, {languageNote, 1}}, 12, formWidget));

    auto* summary = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, formWidget);
    summary->setObjectName(QStringLiteral("starterSummary"));
    summary->setWraps(true);
    // Worked out from the whole form on each refresh, so a change in any field can alter the
    // sentence.
    host_->onRefresh(summary, [this, summary] { summary->setText(starterSummary(host_->form())); });
    column->addWidget(summary);
    auto* note = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, formWidget);
    note->setWraps(true);
    note->setText(kelvo::tr("Reports, budgets and goals use the reporting currency; accounts can still hold others. Opening balances are dated the day before the books start. You’ll add your address and tax ID in the setup checklist."));
    column->addWidget(note);

    footer_ = buildFooter();
    scaffold_ = new SheetScaffold(formWidget, footer_, this);
    scaffold_->setProps({QString::fromUtf8(textKey("New workspace")),
                         QString::fromUtf8(textKey("A separate set of books, saved as a .kelvo file you choose.")),
                         560});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold_);

    // The id has to match the one buildFooter() gives the action. Return on an unfinished form
    // creates nothing, since create() tests it.
    acceptOnReturn(this, [this] { (void)footer_->press(QStringLiteral("createWorkspace")); });
    // Comes after every binding and callback is registered, so the cards, the rate row and the
    // summary start out matching the initial form.
    host_->refreshNow();
}

NewWorkspaceSheet::~NewWorkspaceSheet() = default;

// The buttons in the props carry no ids, so they must stay in the order of the actions: cancel,
// then create.
SheetFooter* NewWorkspaceSheet::buildFooter() {
    std::vector<SheetFooter::Action> actions;
    actions.push_back({QStringLiteral("cancel"), SheetFooter::Side::trailing, [this] {
                           // onClose is looked up at the click, so it may be assigned after
                           // construction; calling an empty std::function would throw.
                           if (onClose) onClose();
                       }, false});
    actions.push_back({QStringLiteral("createWorkspace"), SheetFooter::Side::trailing, [this] { create(); }});
    return host_->bind(new SheetFooter(std::move(actions)), [](const NewWorkspaceForm& f) {
        SheetFooter::Props props;
        props.buttons.push_back({TextKey("Cancel")});
        // Tested anew on each refresh with the current number locale, by the same check create()
        // makes, so the button and the action agree.
        props.buttons.push_back({TextKey("Create workspace…"), SheetFooter::Look::primary, canCreate(f, Format::state().locale)});
        return props;
    });
}

QSize NewWorkspaceSheet::sizeHint() const { return scaffold_->sizeHint(); }

// Replaces the whole form, so anything the user had entered is gone.
void NewWorkspaceSheet::setForm(const NewWorkspaceForm& form) {
    host_->reset(form);
    host_->refreshNow();
}

// Does nothing while the form is incomplete. onClose runs only when the store reports success, and
// it comes last because the presenter takes the sheet away there: use no member after it.
void NewWorkspaceSheet::create() {
    const NewWorkspaceForm& form = host_->form();
    if (!canCreate(form, Format::state().locale)) return;
    // The panel is modal: the sheet waits for it, and stays when it is cancelled.
    if (store_.createWorkspace(newWorkspaceChoice(form, Format::state().locale)) && onClose) onClose();
}

} // namespace kelvo
