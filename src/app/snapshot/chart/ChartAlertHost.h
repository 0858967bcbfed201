#pragma once

#include <QPointer>
#include <QWidget>

#include <string>

namespace kelvo {

class AppStore;

namespace Snapshot {

/// The host the chart's driven stages put a form or a sheet in when no window shell is around
/// it: it shows the store's alert (a refused save) and its confirmation (a delete asked) over the
/// hosted view on the window's overlay layer, as the main window does, so a shot of the sheet
/// captures them. Answering either clears it in the store. The store must outlive the host.
class ChartAlertHost : public QWidget {
    Q_OBJECT
public:
    /// How the hosted view is placed: filling the host, or at its own size in the top leading
    /// corner of a host that may be larger (the full window of a form).
    enum class Placement { fill, topLeading };
    ChartAlertHost(AppStore& store, QWidget* content, Placement placement, QWidget* parent = nullptr);

    [[nodiscard]] QWidget* content() const { return content_; }
    [[nodiscard]] QSize sizeHint() const override;

private:
    struct Shown {
        QPointer<QWidget> card;
        std::string key;
    };
    void follow(Shown& slot, bool shown, const std::string& key, QWidget* (ChartAlertHost::*make)());
    QWidget* makeAlert();
    QWidget* makeConfirmation();

    AppStore& store_;
    QWidget* content_;
    Shown alert_;
    Shown confirmation_;
};

} // namespace Snapshot
} // namespace kelvo
