/*
 * Keeps the look-ups of the books lazily: a change of the workspace only drops them, and the next
 * request builds them again.
 */
#include "app/views/chat/ChatEnvironment.h"

#include "app/chat/AgentChat.h"
#include "app/store/AppStoreCore.h"
#include "app/views/chat/model/CardModels.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

ChatEnvironment::ChatEnvironment(AppStore& store_, AgentChat& chat_, AIProviderStore& providers_, ViewContext& context_,
                                 ChatServices services_, QObject* parent)
    : QObject(parent), store(store_), chat(chat_), providers(providers_), context(context_), services(std::move(services_)) {
    // The look-ups answer for one state of the books: a new state makes them again when asked.
    connect(&store, &AppStore::workspaceChanged, this, [this] { index_.reset(); });
}

ChatEnvironment::~ChatEnvironment() = default;

// The pointer is shared, so a caller that still holds it keeps its old look-ups alive and
// unchanged after a reset here.
std::shared_ptr<const Cards::BooksIndex> ChatEnvironment::index() {
    if (!index_) index_ = std::make_shared<const Cards::BooksIndex>(store.books());
    return index_;
}

// A finder given in the services decides alone; the chat's own search is not asked then.
bool ChatEnvironment::installed(AgentBackend backend) const {
    if (services.installed) return services.installed(backend);
    return chat.executable(backend).has_value();
}

} // namespace kelvo

#include "moc_ChatEnvironment.cpp"
