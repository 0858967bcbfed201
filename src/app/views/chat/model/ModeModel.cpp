/*
 * Works out what the chat mode pill and its menu display from three inputs: the mode picked, the
 * ceiling set by the settings and whether a reply is running. `line` and `menu` both ask the
 * ceiling for the mode in force before choosing texts, so pill and menu agree on it. Fixed texts
 * sit in tables as source strings and are translated on each call. Agent areas named in the menu's
 * ceiling section go through `names`, which joins them by the rules of the interface language.
 */
#include "app/views/chat/model/ModeModel.h"

#include <memory>

#include <unicode/listformatter.h>
#include <unicode/unistr.h>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"

namespace kelvo::ModeModel {

namespace {

// Rows are found by the numeric value of `ChatMode`, so they must stay in the order of that enum,
// and a new mode needs its row at the matching position.
const ModeInfo modes[] = {
    {textKey("Ask only"), "eye", ColorRole::textSecondary, textKey("Reads only · nothing in the books can change"),
     textKey("Reads and answers. Nothing in the books can change.")},
    {textKey("Needs permission"), "hand.raised", ColorRole::accentText, textKey("Every change waits for your Approve"),
     textKey("Every change waits in the chat for Approve or Decline.")},
    {textKey("Auto"), "bolt", ColorRole::warning, textKey("Acts within Settings → AI agents · undo in Activity"),
     textKey("Acts within what Settings → AI agents allows. Every change can be undone in Activity.")},
};

// The titles of the agent areas, in the order of `AgentArea`.
const char* const areaTitles[] = {
    textKey("Read books & reports"), textKey("Transactions & categories"), textKey("Journal entries"),
    textKey("Invoices & bills"),     textKey("Contacts"),                  textKey("Reconciliation"),
    textKey("Planning"),             textKey("Accounts & settings"),       textKey("Brands"),
    textKey("Investments"),
};

} // namespace

// The reference points into a static table and stays valid for the whole run. `mode` must be one
// of the values that has a row.
const ModeInfo& info(ChatMode mode) { return modes[static_cast<int>(mode)]; }

QString areaTitle(AgentArea area) {
    const auto index = static_cast<std::size_t>(area);
    // An area added to the enum but not to the table falls through to its enum name, which is not
    // translated.
    if (index < std::size(areaTitles)) return tr(areaTitles[index]);
    return QString::fromUtf8(enumName(area).data());
}

QString names(const std::vector<AgentArea>& areas) {
    std::vector<icu::UnicodeString> titles;
    for (AgentArea area : areas) {
        const QString title = areaTitle(area);
        // Qt and ICU both hold UTF-16, so no conversion is needed. This constructor copies the
        // characters, which matters because `title` is gone after each turn of the loop.
        titles.emplace_back(reinterpret_cast<const char16_t*>(title.utf16()), static_cast<int32_t>(title.size()));
    }
    // ICU calls report through this one variable, so a failed locale lookup also skips the
    // creation of the formatter.
    UErrorCode status = U_ZERO_ERROR;
    const std::string language = Format::state().language;
    const icu::Locale locale = icu::Locale::forLanguageTag(language.empty() ? "en" : language, status);
    const std::unique_ptr<icu::ListFormatter> formatter(
        U_SUCCESS(status) ? icu::ListFormatter::createInstance(locale, status) : nullptr);
    icu::UnicodeString joined;
    // Without a formatter the titles are joined with plain commas: "Reconciliation, Investments"
    // instead of "Reconciliation and Investments".
    if (U_FAILURE(status) || !formatter) {
        QString plain;
        for (AgentArea area : areas) plain += (plain.isEmpty() ? QString() : QStringLiteral(", ")) + areaTitle(area);
        return plain;
    }
    formatter->format(titles.data(), static_cast<int32_t>(titles.size()), joined, status);
    // The ICU buffer need not end in a zero, so the length is passed along. The result is a copy
    // that outlives `joined`.
    return QString(reinterpret_cast<const QChar*>(joined.getBuffer()), joined.length());
}

Line line(const ChatCeiling& ceiling, ChatMode mode, bool running) {
    // `mode` is what was picked, `shown` what applies under the ceiling. The texts must come from
    // `shown`, or the pill could promise more than the settings allow.
    const ChatMode shown = ceiling.effective(mode);
    const ModeInfo& mode_ = info(shown);
    Line result;
    result.title = tr(mode_.title);
    result.enabled = !running;
    // The lock replaces the mode's own symbol and the chevron goes. `enabled` is not touched here,
    // as it depends on `running` alone.
    if (ceiling.readOnly) {
        result.symbol = QStringLiteral("lock");
        result.symbolColor = ColorRole::textSecondary;
        result.chevron = false;
    } else {
        result.symbol = QString::fromLatin1(mode_.symbol);
        result.symbolColor = mode_.color;
    }
    // A running reply comes first: even under a read-only ceiling the hint then tells how to stop
    // it.
    if (running)
        result.hint = tr("Esc stops · the reply so far is kept");
    else if (ceiling.readOnly)
        result.hint = tr("Set by Settings → AI agents · read only");
    else
        result.hint = tr(mode_.hint);
    return result;
}

Menu menu(const ChatCeiling& ceiling, ChatMode mode, bool running, const QString& agentName) {
    Menu result;
    const ChatMode current = ceiling.effective(mode);
    for (ChatMode each : {ChatMode::ask, ChatMode::approve, ChatMode::autoMode}) {
        const ModeInfo& mode_ = info(each);
        Row row;
        row.mode = each;
        row.symbol = QString::fromLatin1(mode_.symbol);
        row.color = mode_.color;
        row.title = tr(mode_.title);
        row.defaultBadge = each == ChatMode::approve;
        // Compared with the mode in force, not the one picked: with Auto picked under a read-only
        // ceiling, the mark sits on Ask only.
        row.current = each == current;
        row.locked = each != ChatMode::ask && ceiling.readOnly;
        // A running reply disables all three rows without locking them, so `locked` still tells
        // what the settings forbid.
        row.enabled = !row.locked && !running;
        if (!ceiling.readOnly)
            row.note = tr(mode_.note);
        else if (each == ChatMode::ask)
            row.note = ListText::sentences({tr(mode_.note), tr("The only mode Settings allows now.")});
        else if (each == ChatMode::approve)
            row.note = tr("Not available: Settings → AI agents lets %@ read only.", agentName);
        else
            row.note = tr("Not available for the same reason.");
        result.rows.push_back(std::move(row));
    }
    // Read only says it all in one line, so the lists of asking and switched-off areas are not
    // looked at.
    if (ceiling.readOnly) {
        result.ceiling.push_back({QStringLiteral("lock"), tr("%@: read only", agentName), ColorRole::textSecondary});
        return result;
    }
    // This line is left out when no area asks first, while the one about switched-off areas always
    // appears, as "Off: none" if need be.
    if (!ceiling.asks.empty())
        result.ceiling.push_back({QStringLiteral("hand.raised"), tr("Asks first, in every mode: %@", names(ceiling.asks)),
                                  ColorRole::textSecondary});
    if (!ceiling.off.empty())
        result.ceiling.push_back(
            {QStringLiteral("nosign"), tr("Off, in every mode: %@", names(ceiling.off)), ColorRole::negative});
    else
        result.ceiling.push_back({QStringLiteral("nosign"), tr("Off: none"), ColorRole::textSecondary});
    return result;
}

} // namespace kelvo::ModeModel
