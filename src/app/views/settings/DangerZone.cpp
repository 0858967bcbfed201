/*
 * Builds a heading over a box of two action rows and passes each row's click to the store. The
 * rows' texts and symbols come from DangerZonePage, and actionRow turns one such description into
 * widgets. The layout is made once, in the constructor; after that refresh changes only the
 * visibility and the line under the heading. Nothing here subscribes to the store, so refresh has
 * to be called when the open books change. Both actions read the store's file at the moment of the
 * click instead of keeping a copy.
 */
#include "app/views/settings/DangerZone.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/RecentWorkspace.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/SettingsControls.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/settings/model/DangerZonePage.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"

namespace kelvo {

namespace {

using SettingsLayout::column;
using SettingsLayout::row;
using SettingsLayout::text;

// The labels hold the row's only stretch, so spare width goes to them and the button keeps its own
// size at the trailing edge. The action is moved into the button and may run as long as the button
// lives; the lambdas passed below capture the zone, which owns the rows through its box.
QWidget* actionRow(const DangerZonePage::Row& shown, std::function<void()> action, QWidget* parent) {
    auto* line = new QWidget(parent);
    auto* lineRow = row(line, 16);
    lineRow->setContentsMargins(16, 12, 16, 12);
    auto* labels = new QWidget(line);
    auto* labelColumn = column(labels, 2);
    labelColumn->addWidget(text(kelvo::tr(shown.title), Theme::ui(), ColorRole::textPrimary, true, labels));
    labelColumn->addWidget(text(kelvo::tr(shown.hint), Theme::system(11), ColorRole::textTertiary, true, labels));
    lineRow->addWidget(labels, 1, Qt::AlignVCenter);
    auto* button = SettingsControls::button(kelvo::tr(shown.button), QString::fromUtf8(shown.symbol), std::move(action),
                                            shown.red, false, line);
    lineRow->addWidget(button, 0, Qt::AlignVCenter);
    return line;
}

} // namespace

DangerZone::DangerZone(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("dangerZone"));
    auto* blocks = column(this, 8);

    auto* header = new QWidget(this);
    auto* headerColumn = column(header, 2);
    headerColumn->setContentsMargins(0, 12, 0, 0);
    headerColumn->addWidget(
        text(kelvo::tr("Danger zone"), Theme::system(14, QFont::DemiBold), ColorRole::negative, true, header));
    // Starts empty; the refresh that ends the constructor fills it in when there is a file.
    books_ = text(QString(), Theme::uiSmall(), ColorRole::textTertiary, true, header);
    headerColumn->addWidget(books_);
    blocks->addWidget(header);

    auto* box = new SettingsCard(SettingsCard::Look{std::nullopt, 1, ColorRole::negative, 0.35, 1, 8}, this);
    box->setObjectName(QStringLiteral("dangerBox"));
    // No spacing between the rows, so the one-pixel separator touches both and the distance comes
    // from each row's own margins of 12.
    auto* rows = column(box, 0);
    rows->addWidget(actionRow(DangerZonePage::removeRow(), [this] { removeFromList(); }, box));
    auto* separator = new SettingsCard(SettingsCard::Look{ColorRole::negative, 0.2, std::nullopt, 1, 0, 0}, box);
    separator->setFixedHeight(1);
    rows->addWidget(separator);
    rows->addWidget(actionRow(DangerZonePage::trashRow(), [this] { askToTrash(); }, box));
    blocks->addWidget(box);
    refresh();
}

void DangerZone::removeFromList() {
    if (const std::optional<WorkspaceFile>& file = store_.file()) store_.removeFromList(file->path());
}

// Without an entry for the open file no request reaches the store, so the click does nothing.
void DangerZone::askToTrash() {
    if (std::optional<RecentWorkspace> entry = DangerZonePage::openEntry(store_.file(), store_.workspace()))
        store_.setTrashing(std::move(entry));
}

void DangerZone::refresh() {
    // Only the books' name and whether there is a file change; the rows stay as built.
    const bool hasFile = store_.file().has_value();
    setVisible(hasFile);
    // Written only with a file; while the zone is hidden the label keeps its previous text.
    if (hasFile) books_->setText(DangerZonePage::header(store_.workspace()));
}

} // namespace kelvo

#include "moc_DangerZone.cpp"
