/*
 * Turns a refused or failed tool call into the text a person reads. Both `of` overloads first look
 * for a refusal with wording of its own, by type for a thrown error and by matching text for a
 * bare English sentence, and fall back to `general`, the one source here of a `detail`. That
 * detail then decides how the two `joined` overloads order their parts.
 */
#include "app/store/ToolFailureText.h"

#include "app/l10n/Tr.h"
#include "app/store/ErrorTexts.h"
#include "app/store/ToolTitles.h"
#include "core/books/WorkspaceError.h"
#include "core/mcp/ChatMode.h"
#include "core/worktools/ToolRefusal.h"

namespace kelvo {

namespace {

// The subject means something different from case to case: the agent in `agentOff`, a document in
// `hasPayments`, a currency in `noRate`. `noLongerWaiting` and `unreadableRequest` don't use it.
QString refusalText(const ToolRefusal& refused) {
    using C = ToolRefusal::Case;
    const std::string& subject = refused.subject();
    switch (refused.refusalCase()) {
    case C::agentOff: return tr("%@ is turned off for these books. You can turn it on in Settings → AI agents.", subject);
    case C::areaNotAllowed:
        return tr("%@ isn’t allowed to change this part of the books. You can allow it in Settings → AI agents.", subject);
    case C::noLongerWaiting: return tr("That change is no longer waiting.");
    case C::unreadableRequest:
        return tr("The stored request of this change can’t be read, so it wasn’t carried out. Decline it and ask for it "
                  "again.");
    case C::notIssued:
        // A draft without a number yet has no number to name.
        if (subject.empty()) return tr("The draft isn’t issued. Delete it instead.");
        return tr("%@ isn’t issued. Delete the draft instead.", subject);
    case C::quoteNotVoided: return tr("%@ is a quote, which never counts in the books, so there is nothing to void.", subject);
    case C::hasPayments: return tr("%@ has payments. Credit it instead, or remove its payments first.", subject);
    case C::hasCredits: return tr("%@ has credit notes. Void them first.", subject);
    case C::entryPosted:
        return tr("%@ is posted. Move it to another account or void it and record a new one; you can also edit it in "
                  "Transactions.",
                  subject);
    case C::documentIssued: return tr("%@ is issued, so it can’t be changed. Void it and draft a new one.", subject);
    case C::noRate: return tr("There’s no %@ exchange rate. Add one in Settings → Currencies.", subject);
    // The positions in the format follow the argument order, count then subject, though the
    // sentence names the subject first. The singular wording spells out its 1 and so uses only
    // `%2$@`.
    case C::brandInUse:
        return trn("%2$@ has %1$ld invoices, quotes or repeating invoices. Deleting it would change how they print, so "
                   "only you can delete it, in Settings → Brands.",
                   "%2$@ has 1 invoice, quote or repeating invoice. Deleting it would change how it prints, so only "
                   "you can delete it, in Settings → Brands.",
                   refused.count(), subject);
    }
    // Each case above returns, so only a value without a case gets here and yields an empty text.
    // With no `default`, a compiler can warn when a new case lacks its wording.
    return {};
}

// The refusal that `english` says of a change to books that can only be read here, for its file
// and cause, after any words an agent program puts before it; none for any other sentence.
std::optional<WorkspaceError> onlyReadableRefusal(std::string_view english) {
    for (const WorkspaceError::ReadOnlyCause cause :
         {WorkspaceError::ReadOnlyCause::folder, WorkspaceError::ReadOnlyCause::file}) {
        // Copied into a string because the temporary error, and the text `what()` points to, end
        // with this statement, while the views below still read from it.
        const std::string bare = WorkspaceError::readOnly("", cause).what();
        const std::string_view sentence(bare);
        // With an empty name the sentence splits at its first quotation mark: `head` runs through
        // that mark and `tail` is the rest, so a real sentence holds the name between the two.
        const std::size_t quote = sentence.find('"');
        const std::string_view head = sentence.substr(0, quote + 1);
        const std::string_view tail = sentence.substr(quote + 1);
        const std::size_t from = english.find(head);
        if (from == std::string_view::npos) continue;
        const std::size_t to = english.find(tail, from + head.size());
        if (to == std::string_view::npos) continue;
        // If a `head` of 10 characters is found at 5 and `tail` at 22, the name is the 22 - 5 - 10
        // = 7 characters from 15.
        return WorkspaceError::readOnly(std::string(english.substr(from + head.size(), to - from - head.size())), cause);
    }
    return std::nullopt;
}

// A sentence the window has no wording of its own for.
ToolFailureText general(std::string_view english) {
    const QString shown = QString::fromStdString(ToolTitles::withTitles(english));
    // An English interface needs no introduction, so the tool's sentence becomes the main one and
    // `detail` stays empty.
    if (L10n::language() == AppLanguage::en) return {shown, std::nullopt};
    return {tr("The tool’s reason, in English:"), shown};
}

} // namespace

QString ToolFailureText::joined() const {
    // Marks of left-to-right at both ends, so a closing period stays where English puts it.
    return detail ? sentence + u'\n' + QChar(0x200E) + *detail + QChar(0x200E) : sentence;
}

QString ToolFailureText::joined(const QString& advice) const {
    if (!detail) return sentence + u' ' + advice;
    // The sentence introduces the detail and has to stay right before it, so the advice goes in
    // front.
    return ToolFailureText{advice + u' ' + sentence, detail}.joined();
}

ToolFailureText ToolFailureText::of(const ToolError& error) {
    if (const auto* refusal = dynamic_cast<const ToolRefusal*>(&error))
        return {refusalText(*refusal), std::nullopt};
    return general(error.what());
}

ToolFailureText ToolFailureText::of(std::string_view english) {
    // A match goes through the `ToolError` overload, so a reported refusal reads the same as a
    // thrown one.
    if (const std::optional<ToolRefusal> refusal = ToolRefusal::gateRefusal(english)) return of(*refusal);
    // Books that can only be read here: the window's own sentence, as their save says it.
    if (const std::optional<WorkspaceError> refusal = onlyReadableRefusal(english))
        return {errorSentenceText(refusal->sentence()), std::nullopt};
    // Searched for anywhere in the text, so words put before the refusal don't hide it.
    if (english.find(askOnlyRefusal) != std::string_view::npos)
        return {tr("The chat is in Ask only mode, so it can read the books but not change them. Switch the mode to let "
                   "it make this change."),
                std::nullopt};
    return general(english);
}

} // namespace kelvo
