/*
 * Works out what the composer shows and sends from its current text, with functions that keep no
 * state of their own. The piece after the last space is the mention query; it filters a candidate
 * list built beforehand from the books, and a pick rewrites that same piece. Since a pick ends in
 * a space, the next query finds an empty piece and the mention list gives way. Enabling Send and
 * wording the question share one trimming rule, so both agree on what counts as blank.
 */
#include "app/views/chat/model/ComposerModel.h"

#include <algorithm>

#include "app/l10n/Tr.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Account.h"
#include "core/records/Contact.h"

namespace kelvo::Composer {

namespace {

// Line breaks are not trimmed, so a text holding just a line break does not count as blank.
QString trimmedOfSpacesAndTabs(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && (text[first] == u' ' || text[first] == u'\t')) ++first;
    while (last > first && (text[last - 1] == u' ' || text[last - 1] == u'\t')) --last;
    return text.mid(first, last - first);
}

} // namespace

std::optional<QString> mentionQuery(const QString& input) {
    // Without a space this is -1, so the piece starts at 0 and is the whole text: "@Ca" and "pay
    // @Ca" both give "ca", while "a@b" gives none.
    const qsizetype space = input.lastIndexOf(u' ');
    const QString last = input.mid(space + 1);
    if (!last.startsWith(u'@')) return std::nullopt;
    return last.mid(1).toLower();
}

Candidates candidates(const Workspace& books) {
    Candidates result;
    for (const Account& account : books.accounts) {
        if (account.isArchived) continue;
        result.texts.push_back(QString::fromStdString(account.displayName()));
    }
    for (const Contact& contact : books.contacts) result.texts.push_back(QString::fromStdString(contact.name));
    result.lowered.reserve(result.texts.size());
    // Must keep the order of the texts, because the filter pairs both lists by index.
    for (const QString& text : result.texts) result.lowered.push_back(text.toLower());
    return result;
}

std::vector<QString> matches(const Candidates& candidates, const QString& query) {
    std::vector<QString> found;
    for (std::size_t i = 0; i < candidates.texts.size() && found.size() < mentionLimit; ++i) {
        // The query has to be in lower case already, as `mentionQuery` returns it; a capital
        // letter would match nothing.
        if (query.isEmpty() || candidates.lowered[i].contains(query)) found.push_back(candidates.texts[i]);
    }
    return found;
}

QString pick(const QString& input, const QString& candidate) {
    const qsizetype space = input.lastIndexOf(u' ');
    return input.left(space + 1) + u'@' + candidate + u' ';
}

QString mentionButton(const QString& input) {
    if (input.isEmpty() || input.endsWith(u' ')) return input + u'@';
    // The space is needed because a mention counts only when "@" begins a piece.
    return input + QStringLiteral(" @");
}

QString attachmentSymbol(const std::filesystem::path& file) {
    const QString extension = QString::fromStdString(file.extension().string()).toLower();
    if (extension == QStringLiteral(".pdf")) return QStringLiteral("doc.text");
    if (extension == QStringLiteral(".xlsx") || extension == QStringLiteral(".csv") || extension == QStringLiteral(".xls"))
        return QStringLiteral("tablecells");
    return QStringLiteral("doc");
}

QString placeholder(bool hasMessages) {
    return hasMessages ? tr("Ask a follow-up…") : tr("Ask about your books… type @ to mention an account or contact");
}

bool canSend(const QString& input, bool hasAttachments) {
    return !trimmedOfSpacesAndTabs(input).isEmpty() || hasAttachments;
}

QString question(const QString& input, bool hasAttachments) {
    if (trimmedOfSpacesAndTabs(input).isEmpty() && hasAttachments) return tr("Look at the attached files.");
    return input;
}

bool showsEffort(AgentBackend backend, const std::optional<AIProviderStore::Selection>& selection) {
    if (backend != AgentBackend::api) return true;
    return selection && !selection->first.isLocal() && selection->first.kind != AIProviderKind::custom;
}

Slot slot(const QString& input, bool hasMessages, bool running) {
    // Tested first, so a mention wins even while a reply runs; a lone "@" gives an empty query,
    // which still counts as one.
    if (mentionQuery(input)) return Slot::mentions;
    if (hasMessages && !running) return Slot::suggestions;
    return Slot::nothing;
}

std::vector<std::string> chips(const std::vector<std::string>& starters) {
    // The minimum keeps the end iterator inside a list of fewer than two starters.
    return {starters.begin(), starters.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(2, starters.size()))};
}

} // namespace kelvo::Composer
