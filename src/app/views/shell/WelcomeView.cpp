#include "app/views/shell/WelcomeView.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "app/store/AppStoreCore.h"
#include "app/store/FilePanels.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/FontMeasurer.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/IconLink.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/model/OptionList.h"
#include "app/views/shell/Paint.h"
#include "app/views/shell/model/WelcomeModel.h"

namespace kelvo {

namespace {

constexpr int columnWidth = 560;
// The gaps between the column's four groups, and the least they shrink to in a short window.
constexpr int groupSpacing = 28;
constexpr int leastGroupSpacing = 8;
constexpr int groupGaps = 3;
// The room kept above and below the column, and the least of it in a short window.
constexpr int columnMargin = 24;
constexpr int leastColumnMargin = 12;

// A drawn symbol of a fixed size.
class Glyph : public QWidget {
public:
    Glyph(QString name, double points, Icons::Weight weight, ColorRole role, QSize size, QWidget* parent)
        : QWidget(parent), name_(std::move(name)), points_(points), weight_(weight), role_(role) {
        setFixedSize(size);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        ShellPaint::symbol(painter, this, rect(), name_, points_, weight_, role_);
    }

private:
    QString name_;
    double points_;
    Icons::Weight weight_;
    ColorRole role_;
};

// The 36-point tile of a choice: the symbol on the accent (primary) or the active fill.
class Tile : public QWidget {
public:
    Tile(QString symbol, bool primary, QWidget* parent) : QWidget(parent), symbol_(std::move(symbol)), primary_(primary) {
        setFixedSize(36, 36);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(primary_ ? ColorRole::accent : ColorRole::bgActive),
                             QColor(), 0);
        ShellPaint::symbol(painter, this, rect(), symbol_, 15, Icons::Weight::semibold,
                           primary_ ? ColorRole::onAccent : ColorRole::textSecondary);
    }

private:
    QString symbol_;
    bool primary_;
};

// One way to begin: tile, title and detail, chevron; the primary one on the accent's tint.
class ChoiceRow : public KitButton {
public:
    ChoiceRow(const WelcomeChoiceFace& face, QWidget* parent) : KitButton(parent), primary_(face.primary) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        setAccessibleName(kelvo::tr(face.title));
        setAccessibleDescription(kelvo::tr(face.detail));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(16, 14, 16, 14);
        row->setSpacing(14);
        row->addWidget(new Tile(QString::fromUtf8(face.symbol), face.primary, this), 0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(3);
        auto* title = new TextLabel(Theme::system(14, QFont::DemiBold), ColorRole::textPrimary, this);
        title->setText(kelvo::tr(face.title));
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* detail = new TextLabel(Theme::system(12), ColorRole::textTertiary, this);
        detail->setWraps(true);
        detail->setText(kelvo::tr(face.detail));
        detail->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(title);
        texts->addWidget(detail);
        row->addLayout(texts, 1);
        row->addSpacing(8);
        row->addWidget(new Glyph(QStringLiteral("chevron.forward"), 11, Icons::Weight::semibold,
                                 primary_ ? ColorRole::accent : ColorRole::textDisabled, QSize(12, 16), this),
                       0, Qt::AlignVCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        Painting::roundedBox(painter, QRectF(rect()), 10,
                             Theme::color(primary_ ? ColorRole::accentSubtle : ColorRole::bgSurface),
                             Theme::color(primary_ ? ColorRole::accentMark : ColorRole::border), 1);
    }

private:
    bool primary_;
};

} // namespace

WelcomeView::WelcomeView(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("welcome"));
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control, the page following the keys; the scroll area itself
    // is no stop.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    page_ = new QWidget;
    scroll_->setWidget(page_);
    column_ = new QWidget(page_);
    auto* column = new QVBoxLayout(column_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(groupSpacing);

    auto* header = new QVBoxLayout;
    header->setSpacing(10);
    auto* icon = new KelvoAppIcon(96, column_);
    icon->setAccessibleName(QString());
    header->addWidget(icon, 0, Qt::AlignHCenter);
    header->addSpacing(-4);
    auto* title = new TextLabel(Theme::system(28, QFont::DemiBold), ColorRole::textPrimary, column_);
    QFont titleFont = title->font();
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
    title->setFont(titleFont);
    title->setText(kelvo::tr("Welcome to Kelvo"));
    header->addWidget(title, 0, Qt::AlignHCenter);
    auto* subtitle = new TextLabel(Theme::system(15), ColorRole::textSecondary, column_);
    subtitle->setText(kelvo::tr("Double-entry accounting that stays on this computer."));
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setWraps(true);
    header->addWidget(subtitle);
    column->addLayout(header);

    auto* choices = new QVBoxLayout;
    choices->setSpacing(10);
    for (const WelcomeChoiceFace& face : welcomeChoices()) {
        auto* row = new ChoiceRow(face, column_);
        row->setObjectName(QStringLiteral("welcome-") + QString::number(static_cast<int>(face.choice)));
        const WelcomeChoice choice = face.choice;
        row->onClick = [&store, choice] {
            switch (choice) {
            case WelcomeChoice::startBooks: store.newWorkspace(); break;
            case WelcomeChoice::exploreSample: store.finishWelcome(); break;
            case WelcomeChoice::openFile:
                if (auto chosen = store.openPanel(kelvo::tr("Open Workspace"))) store.open(*chosen);
                break;
            }
        };
        choices->addWidget(row);
    }
    column->addLayout(choices);

    auto* languageRow = new QHBoxLayout;
    languageRow->setSpacing(6);
    auto* language = new ASelect(column_);
    language->setObjectName(QStringLiteral("welcomeLanguage"));
    // Called by what it is for; the language it holds is said as its value.
    language->setAccessibleName(kelvo::tr("Language"));
    std::vector<AnyOption> options;
    // 190 points, or as wide as the longest language's name needs ("Same as this computer").
    double fieldWidth = 190;
    for (const LanguageOption& option : interfaceLanguages()) {
        AnyOption any;
        any.value = QString::fromUtf8(enumName(option.language));
        any.label = option.label.toStdString();
        fieldWidth = std::max(fieldWidth, OptionListModel::hugWidth(any.label, 260, true, interfaceMeasurer()));
        options.push_back(any);
    }
    language->setFixedWidth(static_cast<int>(std::ceil(fieldWidth)));
    language_ = language;
    ASelect::Props props;
    props.options = std::move(options);
    props.selection = QString::fromStdString(store.language());
    props.placeholder = kelvo::tr("Choose…");
    props.symbol = QStringLiteral("globe");
    props.listWidth = 260;
    language->setProps(props);
    language->onPick = [&store](const QVariant& value) {
        // The interface and the formats follow at once; texts already formatted are made again.
        store.setLanguage(value.toString().toStdString());
        store.setFormatVersion(store.formatVersion() + 1);
    };
    languageRow->addWidget(language);
    languageRow->addStretch(1);
    languageRow->addWidget(new Glyph(QStringLiteral("laptopcomputer"), 12, Icons::Weight::regular,
                                     ColorRole::textTertiary, QSize(16, 16), column_));
    // Beside the field on one line as long as it fits, else on two (`resizeEvent`): the longer
    // languages' sentence ("… sur cet ordinateur uniquement") shows whole.
    storedHere_ = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary,
                                  kelvo::tr("Your books are stored on this computer only"), column_, true);
    storedHere_->setObjectName(QStringLiteral("welcomeStoredHere"));
    storedHere_->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    languageRow->addWidget(storedHere_);
    column->addLayout(languageRow);

    auto* helpRow = new QHBoxLayout;
    helpRow->setSpacing(6);
    helpRow->addStretch(1);
    auto* newTo = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, column_);
    newTo->setText(kelvo::tr("New to bookkeeping?"));
    helpRow->addWidget(newTo);
    auto* link = new IconLink(column_);
    link->setProps({kelvo::tr("Read “Double-entry in five minutes”"), std::nullopt, false, Theme::uiSmall(), ColorRole::accentText});
    link->setObjectName(QStringLiteral("welcomeHelp"));
    link->onClick = [&store] {
        store.finishWelcome();
        store.openHelp(std::string(welcomeHelpTopic));
    };
    helpRow->addWidget(link);
    helpRow->addStretch(1);
    column->addLayout(helpRow);
    Painting::followTheme(this);
}

void WelcomeView::resizeEvent(QResizeEvent*) {
    scroll_->setGeometry(rect());
    const int width = std::min(columnWidth, this->width() - 48);
    // What the sentence beside the language field may take: the column but the field, the
    // symbol before the sentence and the gaps around it.
    const int besideField = std::max(0, width - language_->width() - 16 - 2 * 6);
    storedHere_->setMinimumWidth(std::min(Painting::textWidth(storedHere_->font(), storedHere_->text()), besideField));
    QLayout* column = column_->layout();
    const auto heightAt = [&](int spacing) {
        column->setSpacing(spacing);
        const int wrapped = column->heightForWidth(width);
        return wrapped > 0 ? wrapped : column->sizeHint().height();
    };
    // A short window (the least is 540 high) takes the room the column lacks from the gaps
    // between its groups, then from the margins, so the help link under the choices stays on
    // screen; what is still lacking (a language of taller lines) the page scrolls, beside its
    // scroll bar.
    int height = heightAt(groupSpacing);
    const int lacking = height - (this->height() - 2 * columnMargin);
    if (lacking > 0) height = heightAt(std::max(leastGroupSpacing, groupSpacing - (lacking + groupGaps - 1) / groupGaps));
    const bool scrolls = height + 2 * leastColumnMargin > this->height();
    const int pageWidth = this->width() - (scrolls ? scroll_->verticalScrollBar()->sizeHint().width() : 0);
    const int pageHeight = std::max(this->height(), height + 2 * leastColumnMargin);
    page_->resize(pageWidth, pageHeight);
    const int top = std::max(height + 2 * columnMargin <= pageHeight ? columnMargin : leastColumnMargin,
                             (pageHeight - height) / 2);
    column_->setGeometry((pageWidth - width) / 2, top, width, height);
}

void WelcomeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::bgApp));
}

} // namespace kelvo
