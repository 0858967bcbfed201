// `BooksLanguage::install` in a file of its own: the provider client it hooks needs the network
// library, which a program that installs only the names hook (the MCP server) then never links.
#include "app/services/BooksLanguage.h"

#include "core/provider/AIClient.h"

namespace kelvo {

void BooksLanguage::install() {
    AIClient::setLocalize(&BooksLanguage::localize);
    installNames();
}

} // namespace kelvo
