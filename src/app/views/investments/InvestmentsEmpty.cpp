/*
 * Lays out two centred pages on a shared frame from `pageColumn` and paints the type chips of the
 * first. The chips are measured and painted through the same width functions, so the size told to
 * the layout agrees with what is drawn. The first page is complete once built. The second needs
 * `setProps` for its sentence and its button's title, and it hands the wish to see sold holdings
 * to its owner through `onShowSold`, while the other buttons act on the store directly.
 */
#include "app/views/investments/InvestmentsEmpty.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/views/investments/InvestmentsParts.h"
#include "app/views/investments/InvestmentActions.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "app/views/investments/model/InvestmentsPage.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

// The space between neighbours on a line; measuring and painting both use it, so they must go on
// sharing it.
constexpr int chipGap = 6;

QFont chipFont() { return Theme::system(11); }

// The text is centred in the chip, so the extra 12 leave 6 on each side. The font has to be the
// one `paintEvent` sets, or texts would not fit their chips.
int chipWidth(const QString& item) { return Painting::textWidth(chipFont(), item) + 12; }

// The centred column of both pages: at most `maxWidth`, 110 points below the top.
QVBoxLayout* pageColumn(QWidget* page, int maxWidth) {
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(24, 110, 24, 24);
    auto* across = new QHBoxLayout;
    across->addStretch(1);
    auto* holder = new QWidget(page);
    holder->setMaximumWidth(maxWidth);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    holder->setSizePolicy(policy);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    // The stretch of 100 against 1 gives the holder nearly all the width until it reaches its
    // maximum; what remains is shared by the two sides and centres it. With 960 available and a
    // maximum of 460, 250 are left on each side.
    across->addWidget(holder, 100);
    across->addStretch(1);
    outer->addLayout(across);
    // Takes up the spare height, so the content stays at the top instead of being spread over the
    // page.
    outer->addStretch(1);
    return column;
}

TextLabel* centred(const QFont& font, ColorRole role, const QString& shown, QWidget* parent, bool wraps) {
    auto* made = TextLabel::made(font, role, shown, parent, wraps);
    made->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return made;
}

HeaderButton* pageButton(HeaderButton::Kind kind, const char* key, const char* symbol, const char* name, QWidget* parent) {
    auto* made = new HeaderButton(kind, parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setHeaderCompact(false);
    // The title is decoded as UTF-8 because keys such as “Import trades…” hold characters outside
    // Latin-1; the symbol and object names passed here are plain ASCII.
    made->setProps({QString::fromUtf8(key), QString::fromLatin1(symbol)});
    return made;
}

} // namespace

FlowChips::FlowChips(std::vector<QString> items, QWidget* parent) : QWidget(parent), items_(std::move(items)) {
    setObjectName(QStringLiteral("investmentTypeChips"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    Painting::followTheme(this);
}

// Measures the chips from `from` up to but not including `to`, with a gap before each one but the
// first. Chips of 40, 50 and 60 make 150 + 2 × 6 = 162; an empty range gives 0.
int FlowChips::lineWidth(std::size_t from, std::size_t to) const {
    int width = 0;
    for (std::size_t i = from; i < to; ++i) width += chipWidth(items_[i]) + (i > from ? chipGap : 0);
    return width;
}

// An exact fit still counts as one line: chips that need 162 stay together at 162 and split at
// 161.
bool FlowChips::twoLines(int width) const { return lineWidth(0, items_.size()) > width; }

// Asks for the width of a single line, so the chips split only when the layout gives less.
QSize FlowChips::sizeHint() const { return {lineWidth(0, items_.size()), 18}; }

// Takes the width of the first line after a split, which holds (n + 1) / 2 chips: 4 of 7.
QSize FlowChips::minimumSizeHint() const { return {lineWidth(0, (items_.size() + 1) / 2), 18}; }

// Two lines of 18 with 6 between them make 42. `paintEvent` starts its second line at 24, which is
// 18 + 6, so the numbers must change together.
int FlowChips::heightForWidth(int width) const { return twoLines(width) ? 18 + 6 + 18 : 18; }

void FlowChips::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const auto paintLine = [&](std::size_t from, std::size_t to, int top) {
        int x = (width() - lineWidth(from, to)) / 2;
        for (std::size_t i = from; i < to; ++i) {
            const int w = chipWidth(items_[i]);
            // `x` advances in reading order in both directions and only the rectangle is mirrored.
            // At a width of 200, a line of 162 starts at x = 19; its first chip, 40 wide, is drawn
            // at 19 from left to right and at 200 - 19 - 40 = 141 from right to left.
            const QRect chip(rtl ? width() - x - w : x, top, w, 18);
            Painting::roundedBox(painter, QRectF(chip), 4, Theme::color(ColorRole::bgActive), QColor(Qt::transparent), 0);
            painter.setFont(chipFont());
            painter.setPen(Theme::color(ColorRole::textSecondary));
            Painting::drawText(painter, QRectF(chip), Qt::AlignCenter, items_[i]);
            x += w + chipGap;
        }
    };
    if (!twoLines(width())) {
        paintLine(0, items_.size(), 0);
        return;
    }
    // Rounds up, so an odd chip goes to the first line: 7 split into 4 and 3. A single chip leaves
    // the second range empty, and nothing is drawn for it.
    const std::size_t half = (items_.size() + 1) / 2;
    paintLine(0, half, 0);
    paintLine(half, items_.size(), 24);
}

InvestmentsEmpty::InvestmentsEmpty(AppStore& store, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("investmentsEmpty"));
    QVBoxLayout* column = pageColumn(this, 460);
    // This is the width-limited holder made in `pageColumn`; the page's widgets are parented to
    // it, not to the page.
    QWidget* holder = column->parentWidget();
    column->addWidget(new InvestmentsParts::IconTile(QStringLiteral("chart.line.uptrend.xyaxis"), holder), 0,
                      Qt::AlignHCenter);
    column->addWidget(centred(Theme::system(14, QFont::DemiBold), ColorRole::textPrimary, kelvo::tr("No investments yet"),
                              holder, false));
    column->addWidget(centred(Theme::uiSmall(), ColorRole::textTertiary,
                              kelvo::tr("Add something you own (shares, a fund, a bond, a deposit, gold, crypto or "
                                        "property), then record the buy or the amount you already hold. Or import a file "
                                        "from your broker."),
                              holder, true));
    column->addSpacing(4);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    // The click handlers run after this constructor has returned, so they keep a pointer to the
    // store, which must outlive the page.
    AppStore* books = &store;
    auto* import = pageButton(HeaderButton::Kind::secondary, textKey("Import trades…"), "square.and.arrow.down",
                              "investmentsEmptyImport", holder);
    import->onClick = [books] { books->importTrades(); };
    auto* add = pageButton(HeaderButton::Kind::primary, textKey("New holding"), "plus", "investmentsEmptyNew", holder);
    add->onClick = [books] { books->setSheet(EditorSheet{sheets::EditHolding{}}); };
    buttons->addWidget(import);
    buttons->addWidget(add);
    buttons->addStretch(1);
    column->addLayout(buttons);
    column->addSpacing(18);
    std::vector<QString> types;
    // The chips follow the enum's cases and their order, so a type added there appears here too.
    for (const auto& [type, name] : enumCases(InvestmentType{})) {
        (void)name;
        types.push_back(InvestmentTexts::typeTitle(type));
    }
    column->addWidget(new FlowChips(std::move(types), holder));
}

SoldOutPage::SoldOutPage(AppStore& store, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("investmentsAllSold"));
    QVBoxLayout* column = pageColumn(this, 440);
    QWidget* holder = column->parentWidget();
    column->addWidget(new InvestmentsParts::IconTile(QStringLiteral("archivebox"), holder), 0, Qt::AlignHCenter);
    column->addWidget(centred(Theme::system(14, QFont::DemiBold), ColorRole::textPrimary, kelvo::tr("Everything is sold"),
                              holder, false));
    // Empty until `setProps` gives the reason, so the owner has to call that before the page is
    // shown.
    note_ = centred(Theme::uiSmall(), ColorRole::textTertiary, QString(), holder, true);
    column->addWidget(note_);
    column->addSpacing(4);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    // Built without `pageButton` because its title depends on the number of closed holdings, which
    // arrives with `setProps`.
    show_ = new HeaderButton(HeaderButton::Kind::secondary, holder);
    show_->setObjectName(QStringLiteral("investmentsShowSoldButton"));
    show_->setHeaderCompact(false);
    // The callback is looked up at the click, so the owner may set it after construction; while it
    // is empty, a click does nothing.
    show_->onClick = [this] { if (onShowSold) onShowSold(); };
    AppStore* books = &store;
    auto* record = pageButton(HeaderButton::Kind::primary, textKey("Record trade"), "plus", "investmentsAllSoldRecord",
                              holder);
    // No holding is preset, so the editor opens on a buy without one chosen.
    record->onClick = [books] { InvestmentActions::newTrade(*books, std::nullopt, TradeKind::buy); };
    buttons->addWidget(show_);
    buttons->addWidget(record);
    buttons->addStretch(1);
    column->addLayout(buttons);
}

void SoldOutPage::setProps(const QString& note, std::size_t closedCount) {
    note_->setText(note);
    show_->setProps({InvestmentsPage::showSoldTitle(closedCount), QStringLiteral("eye")});
}

} // namespace kelvo

#include "moc_InvestmentsEmpty.cpp"
