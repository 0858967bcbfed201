#include "app/views/settings/SettingsPage.h"

#include <QTimer>
#include <QVBoxLayout>

#include <QPointer>
#include <algorithm>
#include <cmath>

#include "app/store/AppStoreCore.h"
#include "app/views/kit/FocusPlace.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/settings/model/SettingsSections.h"

namespace kelvo {

SettingsPage::SettingsPage(AppStore& store, ViewContext& context, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), column_(new QVBoxLayout(this)) {
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(24);
}

void SettingsPage::requestRefresh() {
    if (queued_) return;
    queued_ = true;
    QTimer::singleShot(0, this, [this] {
        queued_ = false;
        refresh();
    });
}

double SettingsPage::pageWidth() const { return KitLayout::settingsPageWidth(context_.contentWidth()); }

double SettingsPage::visibleWidth() const {
    const double overlap = context_.chatOverlap();
    if (overlap <= 0) return pageWidth();
    return std::min(pageWidth(), std::max(KitLayout::settingsPageWidth(context_.contentWidth() - overlap), 340.0));
}

void SettingsPage::keepInSight(std::function<void()> fitted) {
    const auto fit = [this, fitted = std::move(fitted)] {
        // The covered room is a margin on the trailing side, the side the chat panel lies on
        // (a layout's margins are not mirrored by its direction).
        const int covered = static_cast<int>(std::floor(pageWidth() - visibleWidth()));
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        column_->setContentsMargins(rtl ? covered : 0, 0, rtl ? 0 : covered, 0);
        if (fitted) fitted();
    };
    connect(&context_, &ViewContext::changed, this, fit);
    fit();
}

void SettingsPage::followBooks() {
    connect(&store_, &AppStore::workspaceChanged, this, &SettingsPage::requestRefresh);
    connect(&store_, &AppStore::todayChanged, this, &SettingsPage::requestRefresh);
}

void SettingsPage::addItem(QWidget* item) { column_->addWidget(item); }

void SettingsPage::replace(QPointer<QWidget>& slot, QWidget* fresh, QBoxLayout* layout) {
    QBoxLayout* into = layout ? layout : column_;
    const int at = slot ? into->indexOf(slot) : -1;
    fresh->setParent(into->parentWidget());
    if (at >= 0)
        into->insertWidget(at, fresh);
    else
        into->addWidget(fresh);
    // Out of the layout before the keys go over, so the page is laid out without it where they
    // land; it holds them until then.
    if (slot) into->removeWidget(slot);
    FocusPlace::handOver(slot, fresh);
    if (slot) {
        slot->hide();
        slot->deleteLater();
    }
    slot = fresh;
}

} // namespace kelvo

#include "moc_SettingsPage.cpp"
