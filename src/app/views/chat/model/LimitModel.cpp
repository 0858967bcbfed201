/*
 * Builds the contents of the card for a reached monthly limit and the measures of its bar. The
 * card starts from one provider, reads that provider's spending from the store's log, words the
 * explanation and then looks for a way to go on: another provider with room first, an installed
 * agent program second. Nothing is kept between calls. The caller's `now` serves each spending
 * lookup and the reset date, so the whole card speaks of one moment.
 */
#include "app/views/chat/model/LimitModel.h"

#include <algorithm>

#include <QDateTime>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/chat/model/PickerModel.h"
#include "app/views/kit/model/UsageBarRole.h"
#include "core/money/Format.h"

namespace kelvo::LimitCardModel {

namespace {

// Seconds between 1970-01-01 and 2001-01-01, both UTC.
constexpr qint64 epoch2001 = 978'307'200;

double spentBy(const AIProviderStore& providers, const AIProvider& provider, double now) {
    return providers.log().spent(provider.id.toString(), now);
}

// A missing, zero or negative limit means unlimited. The comparison is strict: 9.99 spent of 10
// leaves room, exactly 10 does not.
bool hasRoom(const AIProviderStore& providers, const AIProvider& provider, double now) {
    if (!provider.monthlyLimit || *provider.monthlyLimit <= 0) return true;
    return spentBy(providers, provider, now) < *provider.monthlyLimit;
}

} // namespace

ColorRole barRole(double used) { return usageBarRole(used); }

double fillWidth(double used, double track) { return std::max(2.0, track * std::clamp(used, 0.0, 1.0)); }

// The cast drops the fraction of a second, and the day is taken in the computer's time zone, so
// one moment can fall on different dates on two machines.
LocalDate localDay(double moment) {
    const QDate day = QDateTime::fromSecsSinceEpoch(epoch2001 + static_cast<qint64>(moment)).date();
    return LocalDate(day.year(), day.month(), day.day());
}

std::optional<Card> card(const AIProviderStore& providers, const Uuid& providerID, bool midReply, double now,
                         const std::function<bool(AgentBackend)>& installed) {
    const std::optional<AIProvider> provider = providers.provider(providerID);
    if (!provider) return std::nullopt;
    Card result;
    result.kind = provider->kind;
    const double spent = spentBy(providers, *provider, now);
    // Without a limit the spent amount stands in for it, so both figures in the explanation read
    // the same.
    const double limit = provider->monthlyLimit.value_or(spent);
    result.title = tr("%@’s monthly limit reached", provider->name);
    result.explanation = tr("This key has used %@ of its %@ limit this month.", Pickers::dollars(spent),
                            Pickers::dollars(limit)) +
                         u' ' +
                         (midReply ? tr("The reply stopped before its next step.")
                                   : tr("Nothing was sent, and nothing in your books changed."));
    // The floor keeps the division defined when nothing was spent and no limit is set: 0 / 0.0001
    // gives 0. Spending 12 of 10 gives 1.2, which is cut to 1.
    result.used = std::min(1.0, spent / std::max(limit, 0.0001));
    // The first match in the store's order wins. The test for an empty model list has to come
    // before `models.front()` below.
    for (const auto& [other, models] : providers.choices()) {
        if (other.id == providerID || !hasRoom(providers, other, now) || models.empty()) continue;
        result.change = Switch{tr("Use %@ instead", other.name), AgentBackend::api, modelChoice(other.id, models.front().id)};
        break;
    }
    // If no program is installed either, `change` stays empty and the card offers no switch.
    if (!result.change) {
        for (AgentBackend app : AgentBackends::apps) {
            if (!installed(app)) continue;
            result.change = Switch{tr("Use %@ instead", std::string(AgentBackends::title(app))), app, std::nullopt};
            break;
        }
    }
    result.resets = tr("Resets %@", Format::date(localDay(providers.resetDate(now)), "MMMd"));
    return result;
}

} // namespace kelvo::LimitCardModel
