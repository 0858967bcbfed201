#include "app/views/shell/NewWorkspaceSheet.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/store/AppStoreCore.h"
#include "app/store/FilePanels.h"
#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/LogoField.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/pickers/Pickers.h"
#include "app/views/shell/Paint.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

// One card of the kind of business: its symbol, title and tagline; chosen, it takes the
// accent's tint and mark.
class TemplateChoice : public KitButton {
public:
    TemplateChoice(const TemplateCard& card, QWidget* parent) : KitButton(parent), card_(card) {
        setObjectName(QStringLiteral("template-") + QString::fromUtf8(enumName(card.chartTemplate)));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        setAccessibleName(kelvo::tr(card.title));
    }
    void setOn(bool on) {
        on_ = on;
        setCheckable(true);
        setChecked(on);
        update();
    }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override {
        const int text = width - 20;
        return 10 + 18 + 6 + QFontMetrics(Theme::uiMedium()).height() + 6 +
               TextBlock::height(Theme::system(11), TextBlock::lines(Theme::system(11), kelvo::tr(card_.tagline), text, 3).size()) +
               10;
    }
    [[nodiscard]] QSize sizeHint() const override { return QSize(120, heightForWidth(120)); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(on_ ? ColorRole::accentSubtle : ColorRole::bgSurface),
                             Theme::color(on_ ? ColorRole::accentMark : ColorRole::border), on_ ? 1.5 : 1);
        ShellPaint::symbol(painter, this, QRect(10, 10, 18, 18), QString::fromUtf8(card_.symbol), 14,
                           Icons::Weight::regular, on_ ? ColorRole::accentText : ColorRole::textSecondary);
        const int titleHeight = QFontMetrics(Theme::uiMedium()).height();
        ShellPaint::text(painter, this, QRect(10, 34, width() - 20, titleHeight), kelvo::tr(card_.title), Theme::uiMedium(),
                         ColorRole::textPrimary);
        const QFont small = Theme::system(11);
        const QStringList lines = TextBlock::lines(small, kelvo::tr(card_.tagline), width() - 20, 3);
        TextBlock::draw(painter, QRect(10, 34 + titleHeight + 6, width() - 20, height()), rect(), layoutDirection(),
                        lines, small, ColorRole::textTertiary, Qt::AlignLeading);
    }

private:
    TemplateCard card_;
    bool on_ = false;
};

QWidget* rowOf(std::initializer_list<std::pair<QWidget*, int>> items, int spacing, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (const auto& [widget, stretch] : items) layout->addWidget(widget, stretch, Qt::AlignTop);
    return row;
}

} // namespace

struct NewWorkspaceSheet::Controls {
    LogoField* logo;
    TextField* name;
    CurrencyPicker* currency;
    ASelect* fiscal;
    ADateField* opening;
    std::vector<TemplateChoice*> templates;
    ASegmented* tax;
    QWidget* rateRow;
    NumberField* rate;
    ASelect* language;
    TextLabel* summary;
    StyledButton* create;
};

NewWorkspaceSheet::NewWorkspaceSheet(AppStore& store, QWidget* parent)
    : QWidget(parent), store_(store),
      // The real day (the sample books pin theirs); a snapshot run takes the store's fixed day.
      today_(Theme::isSnapshot() ? store.today() : LocalDate::today()), controls_(std::make_unique<Controls>()) {
    setObjectName(QStringLiteral("newWorkspaceSheet"));
    const QString currency = QLocale().currencySymbol(QLocale::CurrencyIsoCode);
    form_ = newWorkspaceForm(today_,
                             currency.isEmpty() ? std::nullopt : std::optional(currency.toStdString()), L10n::language());
    Controls& c = *controls_;

    auto* formWidget = new QWidget;
    auto* column = new QVBoxLayout(formWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    c.logo = new LogoField(formWidget);
    c.logo->onChange = [this](const LogoField::Props& props) {
        form_.logo = props.image;
        form_.logoSymbol = props.symbol;
        form_.logoColor = props.color;
        refresh();
    };
    column->addWidget(c.logo);

    c.name = new TextField(formWidget);
    c.name->setObjectName(QStringLiteral("businessName"));
    c.name->onEdited = [this](const QString& text) {
        form_.name = text.toStdString();
        refresh();
    };
    column->addWidget(new FormRow(kelvo::tr("Business name"), c.name));

    c.currency = new CurrencyPicker(formWidget);
    c.currency->setObjectName(QStringLiteral("reportingCurrency"));
    c.currency->onSelect = [this](const CurrencyCode& code) {
        form_.currency = code.rawValue();
        refresh();
    };
    c.fiscal = new ASelect(formWidget);
    c.fiscal->setObjectName(QStringLiteral("fiscalStart"));
    c.fiscal->onPick = [this](const QVariant& value) {
        form_.fiscalStart = value.toInt();
        refresh();
    };
    c.opening = new ADateField(formWidget);
    c.opening->setObjectName(QStringLiteral("booksStart"));
    c.opening->onChange = [this](LocalDate day) {
        form_.openingDate = day;
        refresh();
    };
    column->addWidget(rowOf({{new FormRow(kelvo::tr("Reporting currency"), c.currency), 1},
                             {new FormRow(kelvo::tr("Fiscal year starts"), c.fiscal), 1},
                             {new FormRow(kelvo::tr("Books start"), c.opening), 1}},
                            12, formWidget));

    auto* cards = new QWidget(formWidget);
    auto* cardRow = new QHBoxLayout(cards);
    cardRow->setContentsMargins(0, 0, 0, 0);
    cardRow->setSpacing(8);
    for (const TemplateCard& card : templateCards()) {
        auto* choice = new TemplateChoice(card, cards);
        const ChartTemplate chosen = card.chartTemplate;
        choice->onClick = [this, chosen] {
            form_.chartTemplate = chosen;
            refresh();
        };
        c.templates.push_back(choice);
        cardRow->addWidget(choice, 1);
    }
    column->addWidget(new FormRow(kelvo::tr("Kind of business"), cards));

    c.tax = new ASegmented(formWidget);
    c.tax->setObjectName(QStringLiteral("taxStyle"));
    c.tax->onPick = [this](std::size_t index) {
        form_.tax = enumCases(TaxStyle{})[index].value;
        refresh();
    };
    c.rate = new NumberField(formWidget);
    c.rate->setObjectName(QStringLiteral("taxRate"));
    c.rate->setFixedWidth(110);
    c.rate->onEdited = [this](const QString& text) {
        form_.taxRate = text.toStdString();
        refresh();
    };
    c.rateRow = new FormRow(kelvo::tr("Rate (%)"), c.rate);
    column->addWidget(rowOf({{new FormRow(kelvo::tr("Tax on sales"), c.tax), 0}, {c.rateRow, 0}, {new QWidget, 1}}, 12,
                            formWidget));

    c.language = new ASelect(formWidget);
    c.language->setObjectName(QStringLiteral("booksLanguage"));
    c.language->setFixedWidth(210);
    c.language->onPick = [this](const QVariant& value) {
        form_.booksLanguage = static_cast<AppLanguage>(value.toInt());
        refresh();
    };
    auto* languageNote = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, formWidget);
    languageNote->setWraps(true);
    languageNote->setText(kelvo::tr("Names for the starter accounts and tax codes, and the default language for invoices. The app itself keeps its own language, and you can rename anything later."));
    languageNote->setContentsMargins(0, 24, 0, 0);
    column->addWidget(rowOf({{new FormRow(kelvo::tr("Books language"), c.language), 0}, {languageNote, 1}}, 12, formWidget));

    c.summary = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, formWidget);
    c.summary->setObjectName(QStringLiteral("starterSummary"));
    c.summary->setWraps(true);
    column->addWidget(c.summary);
    auto* note = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, formWidget);
    note->setWraps(true);
    note->setText(kelvo::tr("Reports, budgets and goals use the reporting currency; accounts can still hold others. Opening balances are dated on the books start date. You’ll add your address and tax ID in the setup checklist."));
    column->addWidget(note);

    auto* footer = new QWidget;
    auto* buttons = new QHBoxLayout(footer);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    buttons->addStretch(1);
    auto* cancel = new StyledButton(footer);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setProps({kelvo::tr("Cancel")});
    cancel->onClick = [this] {
        if (onClose) onClose();
    };
    buttons->addWidget(cancel);
    c.create = new StyledButton(footer);
    c.create->setObjectName(QStringLiteral("createWorkspace"));
    c.create->onClick = [this] { create(); };
    buttons->addWidget(c.create);

    scaffold_ = new SheetScaffold(formWidget, footer, this);
    scaffold_->setProps({kelvo::tr("New workspace"), kelvo::tr("A separate set of books, saved as a .kelvo file you choose."), 560});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold_);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (onClose) onClose();
    });
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* accept = new QShortcut(QKeySequence(key), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(accept, &QShortcut::activated, this, [this] {
            if (canCreate(form_, Format::state().locale)) create();
        });
    }
    refresh();
}

NewWorkspaceSheet::~NewWorkspaceSheet() = default;

QSize NewWorkspaceSheet::sizeHint() const { return scaffold_->sizeHint(); }

void NewWorkspaceSheet::setForm(const NewWorkspaceForm& form) {
    form_ = form;
    controls_->name->setProps({QString::fromStdString(form_.name), controls_->name->editor()->placeholderText()});
    controls_->rate->setProps({QString::fromStdString(form_.taxRate)});
    refresh();
}

void NewWorkspaceSheet::refresh() {
    Controls& c = *controls_;
    c.logo->setProps({form_.logo, form_.logoSymbol, form_.logoColor, QString::fromStdString(form_.name), true});
    c.name->setProps({QString::fromStdString(form_.name), kelvo::tr("e.g. Harbor & Pine Studio")});
    c.currency->setProps({nullptr, CurrencyCode(form_.currency), true, std::vector<CurrencyCode>{}});
    std::vector<AnyOption> months;
    const std::vector<QString> names = monthNames();
    for (int month = 1; month <= 12; ++month) {
        AnyOption option;
        option.value = month;
        option.label = names[static_cast<std::size_t>(month - 1)].toStdString();
        months.push_back(option);
    }
    ASelect::Props fiscal;
    fiscal.options = std::move(months);
    fiscal.selection = form_.fiscalStart;
    fiscal.placeholder = kelvo::tr("Choose…");
    fiscal.listWidth = 260;
    c.fiscal->setProps(fiscal);
    c.opening->setProps({form_.openingDate, today_});
    for (std::size_t i = 0; i < c.templates.size(); ++i)
        c.templates[i]->setOn(templateCards()[i].chartTemplate == form_.chartTemplate);
    std::vector<QString> labels;
    for (const auto& style : enumCases(TaxStyle{})) labels.push_back(kelvo::tr(taxStyleLabel(style.value)));
    c.tax->setProps({labels, static_cast<std::size_t>(form_.tax), true});
    c.rateRow->setVisible(form_.tax != TaxStyle::none);
    if (const auto placeholder = taxRatePlaceholder(form_.tax))
        c.rate->setProps({QString::fromStdString(form_.taxRate), kelvo::tr(*placeholder)});
    std::vector<AnyOption> languages;
    for (const AppLanguage language : booksLanguages()) {
        AnyOption option;
        option.value = static_cast<int>(language);
        option.label = nativeName(language);
        languages.push_back(option);
    }
    ASelect::Props language;
    language.options = std::move(languages);
    language.selection = static_cast<int>(form_.booksLanguage);
    language.placeholder = kelvo::tr("Choose…");
    language.symbol = QStringLiteral("globe");
    language.listWidth = 260;
    c.language->setProps(language);
    c.summary->setText(starterSummary(form_));
    c.create->setProps({kelvo::tr("Create workspace…"), true, false, canCreate(form_, Format::state().locale)});
}

void NewWorkspaceSheet::create() {
    if (!canCreate(form_, Format::state().locale)) return;
    // The panel is modal: the sheet waits for it, and stays when it is cancelled.
    if (store_.createWorkspace(newWorkspaceChoice(form_, Format::state().locale)) && onClose) onClose();
}

} // namespace kelvo
