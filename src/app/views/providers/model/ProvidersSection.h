#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "app/views/kit/model/Colors.h"
#include "app/views/kit/model/SelectOption.h"
#include "core/chat/AgentBackend.h"
#include "core/chat/AgentLimit.h"
#include "core/provider/AIProvider.h"
#include "core/provider/AIUsage.h"
#include "core/records/ChangeSet.h"

/// What the AI settings show, without widgets: the list of agent programs and providers with
/// their state and this month's spending, the default-model choices, and the usage summary of the
/// month. Every figure is worked out from its sources when asked.
namespace kelvo::ProvidersSection {

/// US dollars as the AI screens write them: "US$%.3f" between 0 and 0.01, else "US$%.2f", with a
/// point and no grouping whatever the language.
[[nodiscard]] QString usd(double amount);

/// A line of words with figures in it ("US$5.00 of US$20.00", "Free"): the view sets the
/// figures in the number font and the words around them in the text font.
struct FiguredText {
    QString text;
    /// Where each figure starts in `text` and how long it is, in order.
    std::vector<std::pair<qsizetype, qsizetype>> figures;
    friend bool operator==(const FiguredText&, const FiguredText&) = default;
};

/// `text` with each of `figures` marked where it first occurs after the one before; a figure
/// the text does not hold there stays unmarked.
[[nodiscard]] FiguredText figured(const QString& text, const std::vector<QString>& figures = {});

/// Where a row's tint comes from: a theme role, or the Claude Code orange.
struct Tint {
    ColorRole role = ColorRole::textPrimary;
    bool claudeOrange = false;
    bool operator==(const Tint&) const = default;
};

/// What opens the provider sheet: its kind, the stored provider and the step.
struct SheetOpening {
    std::optional<AIProviderKind> kind;
    std::optional<Uuid> provider;
    int step = 2;
    bool operator==(const SheetOpening&) const = default;
};

/// One row of the section's box.
struct Row {
    enum class Kind {
        group,       ///< a group header (`title` in upper case)
        program,     ///< an agent program on this computer
        provider,    ///< a provider reached with an API key
        suggested,   ///< a kind to add a key for
        anotherLink, ///< a full-width "add another" link
        local,       ///< a model server on this computer
        placeholder, ///< "Local model", offered while there is none
    };
    Kind kind = Kind::group;
    QString symbol;
    Tint tint;
    /// Translated, but for names of providers and programs.
    QString title;
    std::optional<QString> badge;
    bool badgePositive = false;
    QString detail;
    /// A key row's detail in its parts, so a line short of room can shorten the address in its
    /// middle and keep the key and the models in view; `detail` is `shown(host)`.
    struct KeyDetail {
        QString host; ///< the provider's address when it shows one, else empty
        QString key;
        QString models;
        /// The detail line with `shownHost` in place of the address.
        [[nodiscard]] QString shown(const QString& shownHost) const;
    };
    std::optional<KeyDetail> keyDetail;

    // Trailing parts.
    /// The program was found ("Ready"), or the link to install it.
    bool installed = false;
    /// The install page of a missing program.
    QString installAddress;
    /// Some model lacks a price: "No price yet" and the second line.
    std::optional<QString> noPrice;
    /// The spending text of a priced provider ("US$5.00 this month", "US$5.00 of US$20.00").
    std::optional<FiguredText> spending;
    /// The used part of the monthly limit, when it has one above zero.
    std::optional<double> used;
    /// The usage bar's fill: warning from 0.8 of the limit on.
    ColorRole bar = ColorRole::chartLine;
    /// The provider's last connection check failed: the row says so instead of "Connected".
    bool checkFailed = false;
    /// The buttons' sheet openings: "Add prices" or "Add key"/"Set up" (`primary`) and "Edit".
    std::optional<SheetOpening> primary;
    std::optional<SheetOpening> edit;
    /// The id of the row, for object names ("program-claudeCode", "provider-<id>", "suggested-openai").
    std::string name;
};

/// The section's rows, top to bottom, for `providers` and this month's `log` at `now`;
/// `installed` tells whether an agent program is found.
[[nodiscard]] std::vector<Row> rows(const std::vector<AIProvider>& providers, const AIUsageLog& log, double now,
                                    const std::function<bool(AgentBackend)>& installed);

/// One value of the default-model pickers: a back end and, for the API, "<provider>|<model>".
struct Choice {
    AgentBackend backend = AgentBackend::claudeCode;
    std::string model;
    bool operator==(const Choice&) const = default;
    /// The text a select holds for it ("claudeCode" or "api <provider>|<model>").
    [[nodiscard]] QString value() const;
    [[nodiscard]] static std::optional<Choice> fromValue(const QString& value);
};

/// The options of both pickers: the two programs (marked "not found" when missing), then one per
/// model of each provider that has models, grouped under its name.
[[nodiscard]] std::vector<SelectOption<QString>> choiceOptions(
    const std::vector<std::pair<AIProvider, std::vector<AIModel>>>& choices,
    const std::function<bool(AgentBackend)>& installed);
/// What a picker shows for a back end and its model: the model only for the API.
[[nodiscard]] Choice shownChoice(AgentBackend backend, const std::string& model);

/// The usage summary of the month.
struct Usage {
    struct Tile {
        QString title;
        QString value;
        QString note;
        bool small = false;
    };
    struct TableRow {
        QString title;
        Tint dot;
        QString sub;
        std::int64_t messages = 0;
        FiguredText amount;
        std::optional<double> used;
        ColorRole bar = ColorRole::chartLine;
        std::optional<QString> note;
    };
    QString subtitle;
    std::vector<Tile> tiles;
    std::vector<TableRow> rows;
    /// Shown under the table's header in place of rows when there are none.
    QString emptyNote;
};

/// The summary for `providers`, the log, the books' `history` and the programs' plan limits at
/// `now`; `monthName` writes the month of a moment in the interface language. An agent's change
/// counts undone as the activity log reads it, through every undo and redo after it.
[[nodiscard]] Usage usage(const std::vector<AIProvider>& providers, const AIUsageLog& log,
                          const RecordList<ChangeSet>& history, const AgentLimits& limits, double now,
                          const std::function<QString(double)>& monthName);

} // namespace kelvo::ProvidersSection
