/*
 * Derives what a toast and the launch screen show from plain values, translating the action title
 * and the launch line on the way.
 */
#include "app/views/shell/model/ToastModel.h"

#include "app/l10n/Tr.h"

namespace kelvo {

ToastFace toastFace(const Toast& toast) {
    ToastFace face;
    face.symbol = toast.symbol;
    face.symbolRole = toast.symbol == QStringLiteral("sparkles") ? ColorRole::info : ColorRole::textSecondary;
    face.text = toast.text;
    if (toast.actionTitle && toast.action) face.actionTitle = tr(toast.actionTitle->toStdString());
    return face;
}

LaunchTiming launchTiming(bool reducesMotion) noexcept {
    // Fill comes first, then release: with motion, the bar is full at 700 ms and the screen goes
    // 100 ms later.
    return reducesMotion ? LaunchTiming{0, 300} : LaunchTiming{700, 800};
}

QString launchLine(const std::string& booksName) { return tr("Opening %@…", booksName); }

} // namespace kelvo
