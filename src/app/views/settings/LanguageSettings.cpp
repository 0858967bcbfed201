#include "app/views/settings/LanguageSettings.h"

#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Icons.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/SettingsControls.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/settings/model/LanguagePage.h"
#include "core/base/EnumCases.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

namespace {

using SettingsLayout::column;

// A language card: the radio mark, the language's own name over its second line, on the
// accent's subtle fill with an accent outline while chosen; the whole card is the button.
class LanguageCard : public KitButton {
public:
    LanguageCard(LanguagePage::Card card, QWidget* parent) : KitButton(parent), card_(std::move(card)) {
        setAccessibleName(card_.name + QStringLiteral(", ") + card_.detail);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        const int lines = QFontMetrics(Theme::uiMedium()).height() + 1 + QFontMetrics(Theme::system(11)).height();
        setFixedHeight(lines + 18);
        Painting::followTheme(this);
    }

    [[nodiscard]] bool chosen() const { return card_.selected; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        feedback_.apply(painter);
        const bool on = card_.selected;
        Painting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6,
                             on ? Theme::color(ColorRole::accentSubtle) : QColor(Qt::transparent),
                             Theme::color(on ? ColorRole::accentMark : ColorRole::border), 1);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const QRectF mark(rtl ? width() - 12 - 14 : 12, (height() - 14) / 2.0, 14, 14);
        painter.setPen(QPen(Theme::color(on ? ColorRole::accentMark : ColorRole::borderStrong), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(mark.adjusted(0.75, 0.75, -0.75, -0.75));
        if (on) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Theme::color(ColorRole::accent));
            painter.drawEllipse(QRectF(mark.center() - QPointF(3, 3), QSizeF(6, 6)));
        }
        const QFont nameFont = Theme::uiMedium();
        const QFont detailFont = Theme::system(11);
        const int nameHeight = QFontMetrics(nameFont).height();
        const QRectF texts = rtl ? QRectF(12, 9, width() - 12 - 14 - 10 - 12, height() - 18)
                                 : QRectF(12 + 14 + 10, 9, width() - 12 - 14 - 10 - 12, height() - 18);
        painter.setFont(nameFont);
        painter.setPen(Theme::color(ColorRole::textPrimary));
        Painting::drawText(painter, QRectF(texts.left(), texts.top(), texts.width(), nameHeight),
                           int(Qt::AlignLeading | Qt::AlignVCenter), card_.name);
        painter.setFont(detailFont);
        painter.setPen(Theme::color(ColorRole::textTertiary));
        Painting::drawText(painter,
                           QRectF(texts.left(), texts.top() + nameHeight + 1, texts.width(),
                                  QFontMetrics(detailFont).height()),
                           int(Qt::AlignLeading | Qt::AlignVCenter), card_.detail);
    }

private:
    LanguagePage::Card card_;
};

std::vector<AnyOption> languageOptions(const std::vector<LanguagePage::Choice>& choices) {
    std::vector<AnyOption> options;
    for (const LanguagePage::Choice& choice : choices) options.push_back({choice.value, choice.label.toStdString()});
    return options;
}

// The page's selects are framed to 220 and open their lists 260 wide.
constexpr double fieldWidth = 220;
constexpr double listWidth = 260;

// The width at which a select over `choices` shows each of them whole: the widest label with
// the room an open list's row keeps around it (the list's and the row's insets on both sides,
// the trailing check mark and its gap), which is also more than the closed field's text and
// chevron need. Never below `usual`, never wider than `room`.
double fittingWidth(const std::vector<LanguagePage::Choice>& choices, double room, double usual) {
    int widest = 0;
    for (const LanguagePage::Choice& choice : choices)
        widest = std::max(widest, Painting::textWidth(Theme::ui(), choice.label));
    const double around = 2 * 4 + 2 * 8 + Icons::pixelsForPoints(10) + 8 + 2;
    return std::clamp(std::ceil(widest + around), usual, std::max(usual, std::floor(room)));
}

} // namespace

LanguageSettings::LanguageSettings(AppStore& store, ViewContext& context, QWidget* parent)
    : SettingsPage(store, context, parent) {
    setObjectName(QStringLiteral("languageSettings"));
    addItem(SettingsLayout::pageTitle(
        kelvo::tr("Language & region"),
        kelvo::tr("Language only changes the app for you. Your books, amounts and reports stay the same."), this));
    auto* language = new QWidget(this);
    auto* languageColumn = column(language, 8);
    languageColumn->addWidget(SettingsLayout::sectionTitle(kelvo::tr("App language"), std::nullopt, language));
    cards_ = new QWidget(language);
    languageColumn->addWidget(cards_);
    addItem(language);
    auto* formats = new QWidget(this);
    auto* formatsColumn = column(formats, 8);
    formatsColumn->addWidget(SettingsLayout::sectionTitle(kelvo::tr("Formats & documents"), std::nullopt, formats));
    formats_ = new QWidget(formats);
    formatsColumn->addWidget(formats_);
    addItem(formats);
    followBooks();
    connect(&store_, &AppStore::formatVersionChanged, this, &SettingsPage::requestRefresh);
    refresh();
}

void LanguageSettings::formatsChanged() {
    // Every screen is built again in the new formats, this page with it (its refresh follows
    // the same signal): nothing runs on the page after the change.
    store_.setFormatVersion(store_.formatVersion() + 1);
}

void LanguageSettings::chooseLanguage(AppLanguage language) {
    // A new language builds the whole window again, this page with it: what follows the choice
    // is the store's work, and nothing runs on the page once the language is set.
    AppStore& store = store_;
    store.setLanguage(std::string(enumName(language)));
    RegionPreferences::apply(store.preferences(), store.rendersSnapshots());
    store.setFormatVersion(store.formatVersion() + 1);
}

void LanguageSettings::setNumberStyle(NumberStyle style) {
    store_.preferences().set("numberStyle", JSONValue(std::string(enumName(style))));
    RegionPreferences::apply(store_.preferences(), store_.rendersSnapshots());
    formatsChanged();
}

void LanguageSettings::setWeekStart(int weekday) {
    store_.preferences().set("weekStart", JSONValue(static_cast<double>(weekday)));
    RegionPreferences::apply(store_.preferences(), store_.rendersSnapshots());
    formatsChanged();
}

void LanguageSettings::setDocumentLanguage(std::optional<std::string> code) {
    store_.perform(kelvo::tr("Couldn’t save"), [code = std::move(code)](Workspace& books) {
        books.profile.documentLanguage = code;
    });
}

void LanguageSettings::setAgentLanguage(std::optional<AppLanguage> language) {
    if (language) store_.preferences().set("agentLanguage", JSONValue(std::string(enumName(*language))));
    else store_.preferences().remove("agentLanguage");
    requestRefresh();
}

QWidget* LanguageSettings::buildCards() {
    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    const std::vector<LanguagePage::Card> cards = LanguagePage::cards(store_.language());
    std::vector<LanguageCard*> made;
    for (std::size_t at = 0; at < cards.size(); ++at) {
        auto* card = new LanguageCard(cards[at], grid);
        card->setObjectName(QStringLiteral("language-") + QString::fromUtf8(enumName(cards[at].language).data()));
        const AppLanguage language = cards[at].language;
        connect(card, &QAbstractButton::clicked, this, [this, language] { chooseLanguage(language); });
        layout->addWidget(card, static_cast<int>(at / 2), static_cast<int>(at % 2));
        made.push_back(card);
    }
    // The languages are one choice, heard as radio buttons with the one in use checked: one stop
    // of the keys, on that one. The arrows only move among them and Space or Return chooses, as a
    // choice builds the whole window anew in its language.
    (new ChoiceGroup(grid, made, ChoiceArrows::move))->chooseWhere(made, [](const LanguageCard* card) { return card->chosen(); });
    return grid;
}

QWidget* LanguageSettings::buildFormats() {
    const Preferences& preferences = store_.preferences();
    const bool snapshot = store_.rendersSnapshots();
    auto* box = new SettingsBox;
    const NumberStyle style = RegionPreferences::numberStyle(preferences, snapshot);
    // "Same as this computer" with the computer's sample runs long in some languages: the
    // field takes what it needs up to half the page, its list up to the whole page.
    const std::vector<LanguagePage::Choice> styles =
        LanguagePage::numberStyles(RegionPreferences::systemNumbers(snapshot));
    auto* numbers = SettingsControls::select(
        languageOptions(styles), QVariant(static_cast<int>(style)), fittingWidth(styles, pageWidth() / 2, fieldWidth),
        [this](const QVariant& value) { setNumberStyle(static_cast<NumberStyle>(value.toInt())); },
        fittingWidth(styles, pageWidth(), listWidth));
    numbers->setObjectName(QStringLiteral("numberStyle"));
    box->addRow(new SettingRow(kelvo::tr("Numbers"), kelvo::tr("How amounts are written"), numbers, false));
    const std::optional<double> week = preferences.value("weekStart").number();
    const std::vector<LanguagePage::Choice> weekdays = LanguagePage::weekStarts();
    auto* weekStart = SettingsControls::select(languageOptions(weekdays), QVariant(week ? static_cast<int>(*week) : 2),
                                               fittingWidth(weekdays, pageWidth() / 2, fieldWidth),
                                               [this](const QVariant& value) { setWeekStart(value.toInt()); },
                                               fittingWidth(weekdays, pageWidth(), listWidth));
    weekStart->setObjectName(QStringLiteral("weekStart"));
    box->addRow(new SettingRow(kelvo::tr("Week starts on"), kelvo::tr("Calendar and weekly totals"), weekStart, false));
    const std::optional<std::string>& code = store_.workspace().profile.documentLanguage;
    const std::vector<LanguagePage::Choice> documentLanguages = LanguagePage::documentLanguages();
    auto* documents = SettingsControls::select(
        languageOptions(documentLanguages), code ? QVariant(QString::fromStdString(*code)) : QVariant(),
        fittingWidth(documentLanguages, pageWidth() / 2, fieldWidth),
        [this](const QVariant& value) {
            setDocumentLanguage(value.isValid() ? std::optional(value.toString().toStdString()) : std::nullopt);
        },
        fittingWidth(documentLanguages, pageWidth(), listWidth));
    documents->setObjectName(QStringLiteral("documentLanguage"));
    // The books' own; the rest are this computer's.
    BooksLock::mark(documents);
    box->addRow(new SettingRow(kelvo::tr("Invoice & document language"),
                               kelvo::tr("New invoices use the contact’s language, else this"), documents, false));
    const std::optional<AppLanguage> agent = LanguagePage::agentLanguage(preferences);
    const std::vector<LanguagePage::Choice> agentLanguages = LanguagePage::agentLanguages();
    auto* replies = SettingsControls::select(
        languageOptions(agentLanguages), agent ? QVariant(QString::fromUtf8(enumName(*agent).data())) : QVariant(),
        fittingWidth(agentLanguages, pageWidth() / 2, fieldWidth),
        [this](const QVariant& value) {
            setAgentLanguage(value.isValid() ? enumFromName<AppLanguage>(value.toString().toStdString())
                                             : std::nullopt);
        },
        fittingWidth(agentLanguages, pageWidth(), listWidth));
    replies->setObjectName(QStringLiteral("agentLanguage"));
    box->addRow(new SettingRow(kelvo::tr("AI replies"), kelvo::tr("Chat, report analysis and agent notes are written in"),
                               replies, true));
    return box;
}

void LanguageSettings::refresh() {
    replace(cards_, buildCards(), static_cast<QBoxLayout*>(cards_->parentWidget()->layout()));
    replace(formats_, buildFormats(), static_cast<QBoxLayout*>(formats_->parentWidget()->layout()));
}

} // namespace kelvo

#include "moc_LanguageSettings.cpp"
