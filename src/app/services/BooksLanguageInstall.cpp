// `BooksLanguage::install` in a file of its own: the provider client it hooks needs the network
// library, which a program using only the other texts of `BooksLanguage` then never links.
#include "app/services/BooksLanguage.h"

#include "app/l10n/L10n.h"
#include "core/books/LocalizedName.h"
#include "core/provider/AIClient.h"

namespace kelvo {

void BooksLanguage::install() {
    AIClient::setLocalize(&BooksLanguage::localize);
    setLocalizedName(&BooksLanguage::localizedName);
    setInterfaceLanguage([] { return std::string(enumName(L10n::language())); });
}

} // namespace kelvo
