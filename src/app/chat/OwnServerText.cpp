#include "app/chat/OwnServerText.h"

#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "core/provider/AIProviderKind.h"
#include "core/provider/ProviderURL.h"

namespace kelvo::OwnServerText {

namespace {

// Where a provider's server is asked, as its user set it up: the host and the port ("localhost:
// 11434"), the base URL as written when it does not parse. One left-to-right piece.
QString serverAddress(const AIProvider& provider) {
    const std::optional<ProviderURL> url = ProviderURL::parse(provider.baseURL);
    if (!url) return BidiText::leftToRight(QString::fromStdString(provider.baseURL));
    const bool bare = url->host.find(':') != std::string::npos;
    const std::string host = bare ? "[" + url->host + "]" : url->host;
    return BidiText::leftToRight(QString::fromStdString(url->port > 0 ? host + ":" + std::to_string(url->port) : host));
}

// The provider as a sentence names it: the name its user gave it, else its kind's title.
QString sentenceName(const AIProvider& provider) {
    return provider.name.empty() ? kelvo::tr(ProviderKinds::title(provider.kind)) : QString::fromStdString(provider.name);
}

} // namespace

bool serves(const AIProvider& provider) { return ProviderKinds::isLocal(provider.kind) || provider.isLocalAddress(); }

QString sentence(const AIProvider& provider, Silence silence) {
    switch (silence) {
    case Silence::brokeOff:
        return kelvo::tr("%@ stopped answering at %@ before it replied. Check that it’s still running, then try again.",
                         sentenceName(provider), serverAddress(provider));
    case Silence::nothingAnswers: break;
    }
    return kelvo::tr("Nothing answers at %@. Check that %@ is running and its server is started, then try again.",
                     serverAddress(provider), sentenceName(provider));
}

} // namespace kelvo::OwnServerText
