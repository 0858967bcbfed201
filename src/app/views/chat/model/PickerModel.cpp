/*
 * Works out the labels, colours and rows of the composer's model and effort choosers as plain
 * values, from a back end, a stored model text and the caller's lists. modelMenu() builds the
 * whole menu in one pass and takes its dots from the colour functions and its notes from
 * priceNote(). A row carries the back end and model text that picking it stores, and the same pair
 * decides which row is marked. Nothing here is kept between calls except the fixed effort table.
 */
#include "app/views/chat/model/PickerModel.h"

#include <cstdio>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "core/base/TextKey.h"

namespace kelvo::Pickers {

ChatTint appColor(AgentBackend backend) {
    // Both returns name the same role, so the flag alone sets Claude Code apart.
    if (backend == AgentBackend::claudeCode) return {ColorRole::textSecondary, true};
    return {ColorRole::textSecondary, false};
}

ChatTint kindColor(AIProviderKind kind) {
    switch (kind) {
    case AIProviderKind::anthropic:
    case AIProviderKind::openai: return {ColorRole::chartLine, false};
    case AIProviderKind::local: return {ColorRole::positive, false};
    default: return {ColorRole::info, false};
    }
}

ChatTint modelColor(AgentBackend backend, const std::optional<AIProviderStore::Selection>& selection) {
    // A program's colour ignores the selection, even when one is passed.
    if (backend != AgentBackend::api) return appColor(backend);
    return selection ? kindColor(selection->first.kind) : ChatTint{ColorRole::info, false};
}

QString modelChipLabel(AgentBackend backend, const std::string& model, const std::string& modelTitle) {
    // The title is converted with its length, because a view need not end in a null character.
    if (model.empty()) return QString::fromUtf8(AgentBackends::title(backend).data(),
                                                static_cast<qsizetype>(AgentBackends::title(backend).size()));
    return QString::fromStdString(modelTitle);
}

QString dollars(double amount) {
    char text[64];
    // 0.004 gives US$0.004 where two places would show US$0.00; zero and 0.01 take the two-place
    // form.
    std::snprintf(text, sizeof text, amount > 0 && amount < 0.01 ? "US$%.3f" : "US$%.2f", amount);
    return QString::fromLatin1(text);
}

QString priceNote(const AIModel& model, bool localProvider) {
    // The order of the tests decides: a withdrawn local model reads as no longer available, and a
    // local model shows no price even when it has one.
    if (model.unavailable.value_or(false)) return tr("No longer available");
    if (localProvider) return tr("private");
    if (!model.input || !model.output) return {};
    const double cache = model.cacheRead.value_or(*model.input);
    // Prices count per million, and cached input costs the full input price when no cache price is
    // known. With input 3, output 15 and no cache price: 72,000 + 108,000 + 22,500 = 202,500, so
    // 0.2025 and "≈ US$0.20". A cache price of 0.3 brings it to 0.1053, "≈ US$0.11".
    return QStringLiteral("≈ ") + dollars((24'000 * *model.input + 36'000 * cache + 1'500 * *model.output) / 1'000'000);
}

namespace {

// The programs' own model rows are shown translated; their texts are listed here for the tables.
[[maybe_unused]] constexpr const char* programModelTexts[] = {textKey("deepest"), textKey("balanced"), textKey("fastest"),
                                                              textKey("from Codex settings")};

QString text(std::string_view view) { return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size())); }

MenuItem section(QString title) {
    MenuItem item;
    item.kind = MenuItem::Kind::section;
    item.title = std::move(title);
    return item;
}

MenuItem ofKind(MenuItem::Kind kind) {
    MenuItem item;
    item.kind = kind;
    return item;
}

} // namespace

std::vector<MenuItem> modelMenu(AgentBackend backend, const std::string& model,
                                const std::function<bool(AgentBackend)>& installed,
                                const std::vector<std::pair<AIProvider, std::vector<AIModel>>>& choices) {
    std::vector<MenuItem> items;
    for (AgentBackend app : AgentBackends::apps) {
        // Asked once per program, so its heading, rows and custom line agree.
        const bool found = installed(app);
        items.push_back(section(BidiText::joined(
            {text(AgentBackends::title(app)), found ? tr("your plan") : tr("not installed")})));
        for (const AgentModelChoice& choice : AgentBackends::models(app)) {
            MenuItem row;
            row.title = tr(choice.title);
            row.note = choice.note.empty() ? QString() : tr(choice.note);
            row.dot = appColor(app);
            // Both parts must match. A stored text equal to none of the listed ids leaves all rows
            // of the program off.
            row.on = backend == app && model == choice.id;
            row.enabled = found;
            row.backend = app;
            row.model = std::string(choice.id);
            items.push_back(std::move(row));
        }
        if (app == AgentBackend::codex && found) {
            MenuItem custom = ofKind(MenuItem::Kind::customModel);
            custom.backend = AgentBackend::codex;
            items.push_back(std::move(custom));
        }
    }
    for (const auto& [provider, models] : choices) {
        items.push_back(ofKind(MenuItem::Kind::divider));
        const bool local = provider.isLocal();
        // A server reached without a key (an Ollama elsewhere, a custom address) is no one's key:
        // its section names it alone.
        QStringList parts{QString::fromStdString(provider.name)};
        if (local) parts << tr("free");
        else if (!provider.keyHint.empty()) parts << tr("your key");
        items.push_back(section(BidiText::joined(parts)));
        for (const AIModel& entry : models) {
            MenuItem row;
            row.title = QString::fromStdString(entry.title);
            row.note = priceNote(entry, local);
            row.dot = kindColor(provider.kind);
            // Must be set before the comparison below, which tests the stored text against this
            // combined form and not against the bare model id.
            row.model = modelChoice(provider.id, entry.id);
            row.backend = AgentBackend::api;
            row.on = backend == AgentBackend::api && model == row.model;
            // A withdrawn model stays in the list and can still be the marked row, but it is
            // disabled and dimmed.
            row.enabled = !entry.unavailable.value_or(false);
            row.dimmed = !row.enabled;
            items.push_back(std::move(row));
        }
    }
    items.push_back(ofKind(MenuItem::Kind::divider));
    if (!choices.empty()) {
        MenuItem note = ofKind(MenuItem::Kind::note);
        note.title = tr("Results vary by model: larger ones are more careful with your books.");
        items.push_back(std::move(note));
    }
    MenuItem manage = ofKind(MenuItem::Kind::manage);
    manage.title = tr("Add or manage models…");
    items.push_back(std::move(manage));
    return items;
}

std::string trimmedModel(const QString& text) {
    qsizetype first = 0;
    // For " a b\t" first ends at 1 and last at 4, which leaves "a b". Blank input makes the two
    // meet and gives an empty string; line breaks are kept.
    qsizetype last = text.size();
    while (first < last && (text[first] == u' ' || text[first] == u'\t')) ++first;
    while (last > first && (text[last - 1] == u' ' || text[last - 1] == u'\t')) --last;
    return text.mid(first, last - first).toStdString();
}

const std::vector<Effort>& efforts() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The empty id stands for Default.
    static const std::vector<Effort> table{{"", textKey("Default"), textKey("app’s own")},
                                           {"low", textKey("Low"), textKey("quick answers")},
                                           {"medium", textKey("Medium"), ""},
                                           {"high", textKey("High"), textKey("careful work")}};
    return table;
}

QString effortLabel(const std::string& effort) {
    for (const Effort& level : efforts())
        if (level.id == effort) return tr(level.title);
    // An id outside the table still gets a label this way.
    return tr(effort);
}

} // namespace kelvo::Pickers
