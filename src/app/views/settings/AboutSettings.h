#pragma once

#include <QPointer>

#include "app/views/settings/SettingsPage.h"

namespace kelvo {

/// The about page: the program and its version, the update check on request with its outcome,
/// a newer version offered for download, the automatic daily check, this release's notes, the
/// privacy notes and a mail to support. It follows the updater's state; it keeps none itself.
class AboutSettings : public SettingsPage {
    Q_OBJECT
public:
    AboutSettings(AppStore& store, ViewContext& context, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    QPointer<QWidget> header_;
    QPointer<QWidget> update_;
    QPointer<QWidget> automatic_;
};

} // namespace kelvo
