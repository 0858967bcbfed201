/*
 * Builds its controls once in the constructor and from then on only updates them. Each action
 * writes the business profile through the store's `perform`, or keeps the user's pick in the card,
 * and then calls `refresh`, which reads the books back and sets what is visible, enabled and
 * chosen. `AppIconMode`, worked out from the profile and the pick, decides which controls apply.
 * Cutting a square opens an `AppIconSheet`, whose save callback brings the PNG bytes back to
 * `setIcon` and whose close callback ends in `closeSheet`.
 */
#include "app/views/settings/AppIconCard.h"

#include <QPointer>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/LogoImage.h"
#include "app/views/kit/controls/SettingsControls.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/kit/model/LogoProcessing.h"
#include "app/views/settings/AppIconSheet.h"
#include "app/views/settings/IconPicker.h"
#include "app/views/settings/OwnedSheet.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

using SettingsLayout::column;
using SettingsLayout::row;
using SettingsLayout::text;

const char* const couldNotSaveIcon = "Couldn’t save";

// The order matters: the logo's square is segment 0, which the constructor's callback turns into
// `choose(true)` and `refresh` selects with 0u.
std::vector<QString> iconChoiceLabels() { return {kelvo::tr("Square of the logo"), kelvo::tr("Icon & colour")}; }

} // namespace

AppIconCard::AppIconCard(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("appIconCard"));
    auto* parts = column(this, 10);

    auto* strip = new SettingsCard(SettingsCard::Look{ColorRole::bgApp, 1, ColorRole::border, 1, 1, 8}, this);
    strip->setMinimumHeight(112);
    auto* stripRow = row(strip, 18);
    stripRow->setContentsMargins(16, 12, 16, 12);
    stripRow->addStretch(1);
    for (const int size : {20, 24, 36, 64}) {
        auto* cell = new QWidget(strip);
        auto* cellColumn = column(cell, 6);
        auto* tile = new LogoImage(size, cell);
        tile->setCornerShare(0.24);
        // Kept so that `refresh` can hand each tile a new profile without building the strip
        // again.
        sizes_.push_back(tile);
        cellColumn->addWidget(tile, 0, Qt::AlignHCenter);
        cellColumn->addWidget(text(kelvo::tr("%ld pt", static_cast<std::int64_t>(size)), Theme::system(10),
                                   ColorRole::textTertiary, false, cell),
                              0, Qt::AlignHCenter);
        // Aligned at the bottom, so the captions stand on one line although the tiles above them
        // differ in height.
        stripRow->addWidget(cell, 0, Qt::AlignBottom);
    }
    stripRow->addStretch(1);
    parts->addWidget(strip);

    squareNote_ =
        text(kelvo::tr("Your logo is square, so it is the app icon unless you cut a square from it. To use an "
                       "icon and colour instead, remove the logo."),
             Theme::uiSmall(), ColorRole::textTertiary, true, this);
    parts->addWidget(squareNote_);
    choice_ = SettingsControls::segmented(
        iconChoiceLabels(), std::nullopt, std::nullopt, [this](std::size_t at) { choose(at == 0); }, true, this);
    choice_->setObjectName(QStringLiteral("appIconChoice"));
    parts->addWidget(choice_, 0, Qt::AlignLeading);

    logoActions_ = new QWidget(this);
    auto* actionRow = row(logoActions_, 8);
    chooseSquare_ = new HeaderButton(HeaderButton::Kind::secondary, logoActions_);
    chooseSquare_->setObjectName(QStringLiteral("chooseSquare"));
    chooseSquare_->setProps({QString::fromUtf8(textKey("Choose square…")), QStringLiteral("crop")});
    chooseSquare_->onClick = [this] { openSheet(); };
    wholeLogo_ = new HeaderButton(HeaderButton::Kind::secondary, logoActions_);
    wholeLogo_->setObjectName(QStringLiteral("useWholeLogo"));
    wholeLogo_->setProps({QString::fromUtf8(textKey("Use the whole logo"))});
    wholeLogo_->onClick = [this] { useWholeLogo(); };
    actionRow->addWidget(chooseSquare_);
    actionRow->addWidget(wholeLogo_);
    actionRow->addStretch(1);
    parts->addWidget(logoActions_);

    picker_ = new IconPicker(this);
    picker_->onSymbol = [this](const std::string& symbol) { setSymbol(symbol); };
    picker_->onColor = [this](const std::optional<std::string>& color) { setColor(color); };
    parts->addWidget(picker_);
    // `shown_` is still empty, so this first call can't return early; it sets the visibility and
    // the picker's values, which the lines above leave open.
    refresh();
}

// Worked out anew at each call. `useLogo_` is empty until the user picks in this card, and the
// pick lives only as long as the card: it isn't written to the books.
AppIconMode AppIconCard::mode() const { return AppIconMode::of(store_.workspace().profile, useLogo_); }

void AppIconCard::refresh() {
    const Workspace& books = store_.workspace();
    const BusinessProfile& profile = books.profile;
    // Holds the values the controls were last set from. Anything more that the controls come to
    // depend on must join `Shown` too, or the early return below would keep the old look.
    // `useLogo_` is among them because a pick changes the controls while the books stay the same.
    const Shown now{profile.logoPNG, profile.appIconPNG, profile.logoSymbol, profile.logoColor, books.name, useLogo_};
    if (shown_ == now) return;
    shown_ = now;
    const QString name = QString::fromStdString(books.name);
    for (LogoImage* tile : sizes_) tile->setProfile(profile, name);
    const AppIconMode shown = mode();
    squareNote_->setVisible(shown.squareLogo);
    choice_->setVisible(!shown.squareLogo);
    choice_->setProps({iconChoiceLabels(), shown.fromLogo ? 0u : 1u, true});
    choice_->setEnabled(shown.choiceEnabled);
    logoActions_->setVisible(shown.fromLogo);
    chooseSquare_->setProps({QString::fromUtf8(textKey("Choose square…")), QStringLiteral("crop"), ColorRole::accent,
                             ColorRole::onAccent, false, shown.canChooseSquare});
    chooseSquare_->setEnabled(shown.canChooseSquare);
    wholeLogo_->setVisible(shown.offersWholeLogo);
    picker_->setVisible(!shown.fromLogo);
    picker_->setProps({profile.logoSymbol, profile.logoColor});
}

void AppIconCard::choose(bool fromLogo) {
    // Set before `refresh` and `mode`, since both read the pick.
    useLogo_ = fromLogo;
    if (fromLogo) {
        refresh();
        // Without a logo there is nothing to cut, so only the pick changes; with one the sheet
        // opens at once.
        if (mode().hasLogo) openSheet();
        return;
    }
    // An icon with a colour drops the square cut before. When none was cut, no step is performed
    // and only the pick changes. Picking the logo again doesn't bring the old cut back.
    if (store_.workspace().profile.appIconPNG)
        store_.perform(kelvo::tr(couldNotSaveIcon), [](Workspace& books) { books.profile.appIconPNG.reset(); });
    refresh();
}

// Removes only the cut icon. The logo and the pick stay as they are.
void AppIconCard::useWholeLogo() {
    store_.perform(kelvo::tr(couldNotSaveIcon), [](Workspace& books) { books.profile.appIconPNG.reset(); });
    refresh();
}

void AppIconCard::setSymbol(const std::string& symbol) {
    // Read before the step and captured by value. Symbol and first colour are written in the same
    // `perform`, so they make one step; a colour already chosen is kept.
    const bool withColor = !store_.workspace().profile.logoColor.has_value();
    store_.perform(kelvo::tr(couldNotSaveIcon), [symbol, withColor](Workspace& books) {
        books.profile.logoSymbol = symbol;
        // A first symbol comes with a colour, so the tile never stands on nothing.
        if (withColor) books.profile.logoColor = IconPicker::firstColor;
    });
    refresh();
}

// An empty `color` clears the stored one, and the next symbol picked then brings
// `IconPicker::firstColor` again.
void AppIconCard::setColor(const std::optional<std::string>& color) {
    store_.perform(kelvo::tr(couldNotSaveIcon), [color](Workspace& books) { books.profile.logoColor = color; });
    refresh();
}

void AppIconCard::setIcon(const QByteArray& png) {
    const std::optional<BinaryData> icon = LogoProcessing::asData(png);
    store_.perform(kelvo::tr(couldNotSaveIcon), [icon](Workspace& books) { books.profile.appIconPNG = icon; });
    refresh();
}

// Cuts from `logoSource` when the profile keeps one, otherwise from `logoPNG`. It does nothing
// when there are no bytes, when a sheet is already open, or when no overlay layer is found to show
// it in.
void AppIconCard::openSheet() {
    const BusinessProfile& profile = store_.workspace().profile;
    const QByteArray source =
        profile.logoSource ? LogoProcessing::asBytes(profile.logoSource) : LogoProcessing::asBytes(profile.logoPNG);
    if (source.isEmpty() || sheet_ || !OverlayLayer::of(this)) return;
    // The sheet holds these callbacks and is shown in the overlay layer, so they watch the card
    // through a `QPointer`: once the card is gone they do nothing.
    QPointer<AppIconCard> card(this);
    const auto close = [card] {
        if (card) card->closeSheet();
    };
    auto* sheet = new AppIconSheet(
        source, profile.accentHex(),
        [card](const QByteArray& png) {
            if (card) card->setIcon(png);
        },
        close);
    // Set before the sheet is opened, because `closeSheet` returns early while `sheet_` is empty.
    sheet_ = sheet;
    (void)openOwnedSheet(this, sheet, close);
}

// May be called more than once: the first call empties `sheet_` and later ones return. The same
// closure goes to both the sheet and `openOwnedSheet`.
void AppIconCard::closeSheet() {
    if (!sheet_) return;
    if (OverlayLayer* layer = OverlayLayer::of(this)) layer->closeSheet(sheet_);
    sheet_ = nullptr;
}

} // namespace kelvo
