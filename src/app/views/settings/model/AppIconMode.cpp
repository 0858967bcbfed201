/*
 * Works out what the app icon card offers from the profile's logo, its stored icon and the user's
 * last choice, the later flags building on the earlier ones.
 */
#include "app/views/settings/model/AppIconMode.h"

#include <QByteArray>
#include <QImage>

#include "app/views/kit/model/LogoFraming.h"
#include "app/views/kit/model/LogoProcessing.h"

namespace kelvo {

AppIconMode AppIconMode::of(const BusinessProfile& profile, std::optional<bool> useLogo) {
    AppIconMode mode;
    mode.hasLogo = profile.logoPNG.has_value() && !profile.logoPNG->empty();
    if (mode.hasLogo) {
        // Bytes that don't decode leave `squareLogo` false while `hasLogo` stays true.
        const QImage logo = LogoProcessing::decoded(LogoProcessing::asBytes(profile.logoPNG));
        mode.squareLogo = !logo.isNull() && logo.height() > 0 && !LogoFraming::isWide(logo.width(), logo.height());
    }
    const bool hasIcon = profile.appIconPNG.has_value();
    // A square logo wins even over a `useLogo` of false. Otherwise the choice decides, and before
    // one is made, a stored icon counts as taken from the logo.
    mode.fromLogo = mode.squareLogo || useLogo.value_or(hasIcon);
    mode.choiceEnabled = !(!mode.hasLogo && !mode.fromLogo);
    mode.canChooseSquare = mode.hasLogo;
    mode.offersWholeLogo = mode.squareLogo && hasIcon;
    return mode;
}

} // namespace kelvo
