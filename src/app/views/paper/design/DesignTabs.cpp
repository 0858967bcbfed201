// The three tabs of the invoice design page's controls column: look, layout (with the numbers
// group) and text. Each control is made once and bound to the page's form host, which brings it
// up to date from the record read afresh; every write goes through the page's `edit`.

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsState.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/ComboField.h"
#include "app/views/kit/controls/GrowingTextField.h"
#include "app/views/kit/controls/IconLink.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/pickers/BrandColorPicker.h"
#include "app/views/paper/design/DesignParts.h"
#include "app/views/paper/design/InvoiceDesignSettings.h"
#include "app/views/paper/design/TemplatePicker.h"
#include "app/views/paper/model/DesignTexts.h"
#include "core/base/EnumCases.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/worktools/BrandBook.h"

namespace kelvo {

namespace {

// Passes the length along, since a string_view need not end in a null character and reading from
// data() alone could run past the text.
QString shownText(std::string_view value) {
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

// A segmented control over the cases of one style field: the cases in order with their English
// labels; a nil field shows the default, and choosing the default stores nil.
template <typename T>
ASegmented* styleControl(InvoiceDesignSettings& page, FormBindings& bindings, std::optional<T> InvoiceStyle::* field,
                         std::vector<T> cases, std::vector<QString> labels, bool fitsText, QWidget* parent) {
    // Reading and writing share one list: onPick turns an index into cases[index], and the refresh
    // turns the shown value back into its index. labels therefore needs one entry per case, in the
    // same order. With the cases {comfortable, compact}, picking index 1 writes compact, and a
    // record holding compact selects index 1 again.
    ASegmented* control = BooksLock::mark(DesignParts::segmented(labels, fitsText, parent));
    // cases and labels are copied into the lambdas because these run long after this function has
    // returned. page is held by reference, so the control must not outlive the page it edits.
    control->onPick = [&page, field, cases](std::size_t index) {
        // An index past the end is ignored rather than read from the vector.
        if (index < cases.size()) page.edit(InvoiceDesign::choose(field, cases[index]));
    };
    bindings.onRefresh(control, [&page, control, field, cases, labels, fitsText] {
        // The record is fetched at each refresh instead of being captured, so a change of brand or
        // an edit made elsewhere shows here too.
        const T shown = InvoiceDesign::shown(page.record().style, field);
        const auto at = std::find(cases.begin(), cases.end(), shown);
        control->setProps({labels, static_cast<std::size_t>(at - cases.begin()), fitsText});
    });
    return control;
}

// A box with an icon beside a wrapping text, on the hover fill with the border outline.
class NoteBox : public SettingsCard {
public:
    // The box starts with an empty text; a refresh fills it through show. The text takes the row's
    // stretch and wraps, while the icon is aligned to the top so that it stays beside the first
    // line.
    explicit NoteBox(QWidget* parent)
        : SettingsCard(SettingsCard::Look{ColorRole::bgHover, 1, ColorRole::border, 1, 1, 8}, parent) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(10, 10, 10, 10);
        row->setSpacing(8);
        icon_ = new SymbolIcon(QStringLiteral("info.circle"), 11, ColorRole::textSecondary, Icons::Weight::regular, this);
        row->addWidget(icon_, 0, Qt::AlignTop);
        label_ = TextLabel::made(Theme::uiSmall(), ColorRole::textSecondary, QString(), this, true);
        row->addWidget(label_, 1);
    }
    // This method hides QWidget::show() for callers that hold a NoteBox pointer, so a call without
    // arguments does not compile on one. Icon, colour and text change together, which keeps a
    // warning text from standing beside an information icon.
    void show(const QString& symbol, ColorRole role, const QString& text) {
        icon_->setSymbol(symbol, role);
        label_->setText(text);
    }

private:
    SymbolIcon* icon_;
    TextLabel* label_;
};

} // namespace

// Builds its groups without a parent and lets group and stack adopt them, until the last stack
// hangs under `parent`. Nothing owns a widget before it is adopted, so a new control has to be
// passed to one of those calls or be given a parent. The controls have two halves: a handler that
// writes through edit, and a refresh that reads record_.
QWidget* InvoiceDesignSettings::lookTab(QWidget* parent) {
    std::vector<QWidget*> groups;

    // Design: the template cards.
    auto* templates = BooksLock::mark(new TemplatePicker);
    templates->onPick = [this](InvoiceTemplate design) {
        edit([design](DesignValues& values) { values.templateDesign = design; });
    };
    // The cards also receive the accent and the brand of the record, so picking another colour or
    // brand updates them as well, not only picking another template.
    host_->onRefresh(templates, [this, templates] {
        TemplatePicker::Props props;
        props.selected = record_.templateDesign;
        props.accent = record_.accent;
        props.previewBrand = record_.brand;
        props.cardWidth = 50;
        props.compactCards = true;
        templates->setProps(props, store_.workspace(), store_.today());
    });
    groups.push_back(DesignParts::group(textKey("Design"), nullptr, templates, nullptr));

    // Colour, with the colours of the logo of the business or brand designed.
    auto* colour = new BrandColorPicker;
    colour->setObjectName(QStringLiteral("designAccent"));
    BooksLock::mark(colour);
    // The colour stays optional all the way: a pick without a value is written as no accent, and
    // the refresh hands that back to the picker unchanged.
    colour->onChange = [this](const std::optional<std::string>& hex) {
        edit([hex](DesignValues& values) { values.accent = hex; });
    };
    host_->onRefresh(colour, [this, colour] { colour->setProps({record_.accent, record_.logoData}); });
    groups.push_back(DesignParts::group(
        textKey("Colour"),
        textKey("Accents, the Bold band and the totals. Text on a light colour prints dark by itself."), colour,
        nullptr));

    // Logo: how it prints, the name beside it, and where to change it.
    auto* logoMode = styleControl<LogoMode>(
        *this, *host_, &InvoiceStyle::logoMode, {LogoMode::automatic, LogoMode::square, LogoMode::wide, LogoMode::none},
        {kelvo::tr("Auto"), kelvo::tr("Square"), kelvo::tr("Wide"), kelvo::tr("None")}, false, nullptr);
    logoMode->setObjectName(QStringLiteral("designLogoMode"));

    auto* nameBlock = new QWidget;
    auto* nameColumn = SettingsLayout::column(nameBlock, 2);
    auto* name = new Toggle(Toggle::Style::checkbox, nameBlock);
    name->setObjectName(QStringLiteral("designShowsName"));
    BooksLock::mark(name);
    name->setFont(Theme::ui());
    // Stores a plain true or false. What the box then shows is decided by namePrintsBeside in the
    // refresh, which looks at the logo as well as the style, so the tick need not equal the stored
    // value.
    name->onToggle = [this](bool on) {
        edit([on](DesignValues& values) { values.style.showsName = on; });
    };
    nameColumn->addWidget(name);
    // Under the label, past the box and its gap (a layout's margins follow the direction).
    auto* noteLine = new QWidget(nameBlock);
    auto* noteRow = SettingsLayout::row(noteLine, 0);
    noteRow->setContentsMargins(22, 0, 0, 0);
    auto* nameNote = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, QString(), noteLine, true);
    noteRow->addWidget(nameNote, 1);
    nameColumn->addWidget(noteLine);

    auto* link = new IconLink;
    link->setObjectName(QStringLiteral("designLogoLink"));
    // The brand goes into the settings state before the section opens, so that it is already there
    // for the section to read. When the business itself is being designed, this clears brandToEdit
    // instead of leaving an earlier brand in it, and the business section opens.
    link->onClick = [this] {
        const std::optional<Uuid> brandID = record_.brandID();
        store_.editState<SettingsState>([&](SettingsState& state) { state.brandToEdit = brandID; });
        store_.openSettings(brandID ? SettingsSection::brands : SettingsSection::business);
    };
    // group fills this through its last argument, and only when the hint it gets is not null. The
    // refresh below uses the label without a check, so the group has to be made first and with a
    // hint.
    TextLabel* logoHint = nullptr;
    QWidget* logoGroup = DesignParts::group(
        textKey("Logo"), "",
        DesignParts::stack({new FormRow(TextKey("On invoices"), logoMode), nameBlock, link}, 12, nullptr), nullptr,
        &logoHint);
    // One callback updates the hint, the checkbox, the note and the link, so that they cannot
    // disagree about the logo. It is bound to the checkbox and reaches the others by pointer,
    // which works because all of them end up in the same group.
    host_->onRefresh(name, [this, name, nameNote, link, logoHint] {
        const ResolvedLogo logo = record_.resolvedLogo();
        logoHint->setText(kelvo::tr(InvoiceDesign::logoHint(record_)));
        name->setProps({QString::fromUtf8(textKey("Show the brand name next to the logo")),
                        namePrintsBeside(record_.style, logo), logo != ResolvedLogo::none});
        nameNote->setText(kelvo::tr(InvoiceDesign::nameNote(record_.style, logo)));
        link->setProps({record_.brand ? kelvo::tr("Change the logo in Brands") : kelvo::tr("Change the logo in Business"),
                        std::nullopt, false, Theme::uiSmall(), ColorRole::accentText});
    });
    groups.push_back(logoGroup);
    return DesignParts::stack(groups, 20, parent);
}

// Three style controls and a note that follows the style. In each control the cases and the labels
// are two lists matched by position: Density::compact is second in one, its label second in the
// other. A new case needs an entry in both, at the same place.
QWidget* InvoiceDesignSettings::layoutTab(QWidget* parent) {
    auto* spacing = styleControl<Density>(*this, *host_, &InvoiceStyle::density,
                                          {Density::comfortable, Density::compact},
                                          {kelvo::tr("Comfortable"), kelvo::tr("Compact")}, false, nullptr);
    spacing->setObjectName(QStringLiteral("designSpacing"));
    auto* details = styleControl<Details>(*this, *host_, &InvoiceStyle::details,
                                          {Details::besideCustomer, Details::footer},
                                          {kelvo::tr("Beside customer"), kelvo::tr("Footer")}, false, nullptr);
    details->setObjectName(QStringLiteral("designDetails"));
    auto* discounts = styleControl<Discounts>(*this, *host_, &InvoiceStyle::discounts,
                                              {Discounts::column, Discounts::underLine},
                                              {kelvo::tr("Column"), kelvo::tr("Under line")}, false, nullptr);
    discounts->setObjectName(QStringLiteral("designDiscounts"));
    auto* note = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, QString(), nullptr, true);
    // The text is looked up at each refresh because it depends on the style; the label is made
    // empty and has nothing to show before the first one.
    host_->onRefresh(note, [this, note] { note->setText(kelvo::tr(InvoiceDesign::detailsNote(record_.style))); });
    QWidget* page = DesignParts::group(
        textKey("Page"), textKey("Fits long names, addresses and many lines."),
        DesignParts::stack({new FormRow(TextKey("Spacing"), spacing), new FormRow(TextKey("Business details"), details),
                            new FormRow(TextKey("Discounts"), discounts), note},
                           12, nullptr),
        nullptr);
    // The numbers group is made without a parent, as stack takes it over together with the page
    // group.
    return DesignParts::stack({page, numbers(nullptr)}, 20, parent);
}

// Builds the number controls together with live examples: the box shows one amount per document
// language, and the currency control carries its examples in its own labels. They are worked out
// from record_.style at refresh, so a single pick of separators changes all of them.
QWidget* InvoiceDesignSettings::numbers(QWidget* parent) {
    const std::vector<Separators> marks{Separators::language, Separators::commaDot, Separators::dotComma,
                                        Separators::spaceComma};
    // The fixed styles are labelled by what they print: 1,234.56 for commaDot, 1.234,56 for
    // dotComma and 1 234,56 for spaceComma. These figures do not go through tr, so they read the
    // same in whichever language the app runs. The order follows marks.
    auto* separators = styleControl<Separators>(
        *this, *host_, &InvoiceStyle::separators, marks,
        {kelvo::tr("Follow the language"), FigureText::isolated(QStringLiteral("1,234.56")), FigureText::isolated(QStringLiteral("1.234,56")),
         FigureText::isolated(QStringLiteral("1 234,56"))},
        true, nullptr);
    separators->setObjectName(QStringLiteral("designSeparators"));

    // Every document language, as its documents write the example amount.
    auto* box = new SettingsCard(SettingsCard::Look{std::nullopt, 1, ColorRole::border, 1, 1, 8});
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(12, 8, 12, 8);
    lines->setSpacing(4);
    // The lines are made once and only their amounts change later. language is captured by value,
    // since the loop variable is gone by the time a refresh runs.
    for (const AppLanguage language : DesignTexts::documentLanguages()) {
        auto* line = new QWidget(box);
        auto* row = SettingsLayout::row(line, 8);
        row->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textSecondary, shownText(nativeName(language)), line));
        row->addStretch(1);
        TextLabel* amount = TextLabel::made(Theme::amount(12), ColorRole::textPrimary, QString(), line);
        // The amount itself runs left to right even when the app's language does not; the line
        // around it still follows the app's direction.
        amount->setLayoutDirection(Qt::LeftToRight);
        row->addWidget(amount);
        lines->addWidget(line);
        host_->onRefresh(amount, [this, amount, language] {
            amount->setText(FigureText::isolated(
                QString::fromStdString(DesignTexts::written(language, store_.workspace().reporting, record_.style))));
        });
    }

    // Starts without labels because they contain example amounts, which depend on the language,
    // the separators and the reporting currency. The refresh below supplies them.
    auto* currency = DesignParts::segmented({}, false, nullptr);
    currency->setObjectName(QStringLiteral("designCurrency"));
    BooksLock::mark(currency);
    // Both ends must agree on the order: index 0 writes the symbol and index 1 the code, while the
    // refresh lists {symbol, code} and selects 1 for code and 0 otherwise. Swapping the labels
    // alone would store the opposite of what was picked.
    currency->onPick = [this](std::size_t index) {
        edit(InvoiceDesign::choose(&InvoiceStyle::currencyDisplay,
                                   index == 0 ? CurrencyDisplay::symbol : CurrencyDisplay::code));
    };
    host_->onRefresh(currency, [this, currency] {
        const CurrencyCode& reporting = store_.workspace().reporting;
        // The method needs `this->` because the variable declared on this line has the same name
        // and already hides it in its own initialiser.
        const AppLanguage language = InvoiceDesign::languageOf(this->language());
        const Separators marks = record_.style.numberStyle();
        const QString symbol = BidiText::joined(
            {kelvo::tr("Symbol"),
             FigureText::isolated(QString::fromStdString(DesignTexts::example(language, marks, CurrencyDisplay::symbol, reporting)))});
        const QString code = BidiText::joined(
            {kelvo::tr("Code"),
             FigureText::isolated(QString::fromStdString(DesignTexts::example(language, marks, CurrencyDisplay::code, reporting)))});
        currency->setProps({{symbol, code}, record_.style.currency() == CurrencyDisplay::code ? 1u : 0u, false});
    });

    auto* note = new NoteBox(nullptr);
    host_->onRefresh(note, [this, note] {
        // Only Separators::language counts as following. With commaDot, dotComma or spaceComma,
        // the icon, the colour and the first sentence all turn to the warning; the closing
        // sentence is added in both cases.
        const bool follows = record_.style.numberStyle() == Separators::language;
        const QString first =
            follows ? kelvo::tr("Each invoice follows its own language. A fixed style would write every invoice of %@ "
                                "that way, whatever its language.",
                                record_.name)
                    : kelvo::tr("This style writes every invoice of %@ that way, whatever its language.", record_.name);
        note->show(follows ? QStringLiteral("info.circle") : QStringLiteral("exclamationmark.triangle"),
                   follows ? ColorRole::textSecondary : ColorRole::warning,
                   first + QStringLiteral(" ") + kelvo::tr("The app’s own screens keep Settings › Language & region › Numbers."));
    });

    return DesignParts::group(
        textKey("Numbers"),
        textKey("How amounts are written on this brand’s invoices. By default they follow each invoice’s language."),
        DesignParts::stack(
            {new FormRow(TextKey("Separators"), separators), box, new FormRow(TextKey("Currency"), currency), note}, 12,
            nullptr),
        parent);
}

// The language chosen here belongs to the page's view, not to the record. It selects which titles
// the fields show and write, and which language the sample prints in. The footer note is a single
// text of the record, so changing the language does not switch it.
QWidget* InvoiceDesignSettings::textTab(QWidget* parent) {
    std::vector<QWidget*> titleRows;

    std::vector<SelectOption<QString>> languageOptions;
    for (const AppLanguage language : DesignTexts::documentLanguages()) {
        SelectOption<QString> option;
        // The option's value is the language's code, the same form that view.language holds and
        // setLanguage takes back; the label is the language's own name. Using the name as the
        // value would leave the selection without a match.
        option.value = shownText(enumName(language));
        option.label = nativeName(language);
        languageOptions.push_back(std::move(option));
    }
    // The options are built once and copied into the callback, so a refresh only has to bring the
    // selection up to date from the view.
    auto* languages = host_->bind(new ASelect, [languageOptions](const DesignOpening& view) {
        ASelect::Props props;
        props.options = selectOptions(languageOptions);
        props.selection = QString::fromStdString(view.language);
        props.placeholder = QString::fromUtf8(textKey("Choose…"));
        props.symbol = QStringLiteral("character.bubble");
        props.listWidth = 260;
        props.lines = 1;
        return props;
    });
    languages->setObjectName(QStringLiteral("designLanguage"));
    languages->onPick = selectPick<QString>([this](const QString& code) { setLanguage(code.toStdString()); });
    titleRows.push_back(new FormRow(TextKey("Language"), languages));

    // One field per title, in the language chosen (an edit writes the title of the language
    // shown when it is typed).
    for (const Title title : DesignTexts::titles()) {
        auto* field = new AComboField;
        field->setObjectName(QStringLiteral("designTitle"));
        BooksLock::mark(field);
        field->onChange = [this, title](const QString& typed) {
            const std::string text = typed.toStdString();
            // Read at the moment of typing and copied into the edit. Were the code captured when
            // the field is made, a title typed after a change of language would be stored under
            // the earlier language.
            const std::string code = language();
            edit([title, code, text](DesignValues& values) { setTitle(values.style, title, code, text); });
        };
        host_->onRefresh(field, [this, field, title] {
            const std::string& code = language();
            std::vector<ComboSuggestion> suggestions;
            // Built anew at each refresh because the suggestions depend on the language as well as
            // the title. Only the standard one carries a caption that marks it as the default.
            for (const DesignTexts::TitleSuggestion& suggestion : DesignTexts::titleSuggestions(title, code)) {
                suggestions.push_back({QString::fromStdString(suggestion.text), std::nullopt,
                                       suggestion.standard ? std::optional<QString>(kelvo::tr("Kelvo default"))
                                                           : std::nullopt});
            }
            // The stored title is trimmed: while the user types, a text that trims to it stays as
            // typed, so a blank between two words is not taken away. Blanks alone are no title:
            // the field empties at once and shows the standard word again.
            QString shown = QString::fromStdString(DesignTexts::customTitle(record_.style, title, code));
            const QString typed = field->editor()->text();
            // With "Tax" stored and "Tax " in the focused field, the trimmed text equals the
            // stored one, so shown becomes "Tax " and the next word can follow. Without focus the
            // field goes back to "Tax". If the stored title has changed to "Bill" meanwhile, the
            // comparison fails and "Bill" replaces what was typed.
            if (!shown.isEmpty() && field->editor()->hasFocus() && typed.trimmed() == shown) shown = typed;
            field->setProps({shown,
                             QString::fromStdString(DesignTexts::standardTitle(title, code)), std::move(suggestions)});
        });
        titleRows.push_back(new FormRow(TextKey(DesignTexts::titleWord(title).data()), field));
    }
    auto* fakturNote = new SymbolCaption(
        QStringLiteral("info.circle"),
        kelvo::tr("“Faktur Pajak” is the official tax invoice issued through e-Faktur, and Kelvo never prints that "
                  "title. Many businesses choose “Invoice” so customers don’t mix the two up."),
        Theme::uiSmall(), ColorRole::textSecondary, true);
    // Shown only while the chosen language has the code "id", Indonesian; the text is about a tax
    // document of that country. It hides again as soon as another language is picked.
    host_->onRefresh(fakturNote, [this, fakturNote] { fakturNote->setVisible(language() == "id"); });
    titleRows.push_back(fakturNote);
    QWidget* titles = DesignParts::group(
        textKey("Document titles"),
        textKey("What each document is called in this language. The preview prints in it too. Leave empty for "
                "Kelvo’s word."),
        DesignParts::stack(titleRows, 12, nullptr), nullptr);

    auto* footer = new GrowingTextField;
    footer->setObjectName(QStringLiteral("designFooter"));
    // Called by the title of the group it stands in.
    footer->editor()->setAccessibleName(kelvo::tr("Footer note"));
    BooksLock::mark(footer);
    // An emptied field stores no footer instead of an empty text, so the record can tell the
    // standard thank-you from a text of its own. The test looks at the raw text, so blanks alone
    // are passed on as typed.
    footer->onEdited = [this](const QString& typed) {
        const std::optional<std::string> text =
            typed.isEmpty() ? std::nullopt : std::optional<std::string>(typed.toStdString());
        edit([text](DesignValues& values) { values.footer = text; });
    };
    // A record without a footer shows an empty field, where the example text can stand in;
    // value_or keeps the missing value from being dereferenced.
    host_->onRefresh(footer, [this, footer] {
        footer->setProps({QString::fromStdString(record_.footer.value_or(std::string())),
                          QString::fromUtf8(textKey("e.g. Thank you for your business.")), 4, true, 2});
    });
    QWidget* note = DesignParts::group(
        textKey("Footer note"),
        textKey("Printed at the bottom of every invoice, above the line. Leave empty for a thank-you with your email."),
        footer, nullptr);
    return DesignParts::stack({titles, note}, 20, parent);
}

} // namespace kelvo
