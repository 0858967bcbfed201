#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QPointer>
#include <QWidget>

#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/form/FormHost.h"
#include "app/views/providers/model/ProviderSheet.h"
#include "core/provider/CancelToken.h"

namespace kelvo {

class AIProviderStore;
class AppStore;
class SheetFooter;
class ViewContext;

/// The result card of a connection check: the outcome's symbol and title in its colour, its
/// detail, and its one-click fixes, which leave through `onFix`.
class CheckResultView : public QWidget {
    Q_OBJECT
public:
    CheckResultView(const AIConnectionCheck& check, const AIProvider& provider,
                    std::function<void(ProviderSheet::Fix)> onFix, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// The sheet that adds or edits a language-model provider, step by step: the kind grid, the
/// connection (name, format, address, key, advanced settings, the connection check and its
/// result), and the models with their prices and the monthly limit. Nothing is stored until
/// Save (the provider and its key) or a confirmed Remove. The three steps are made once, their
/// controls following the sheet's state through its form host; only the current step shows.
///
/// The connection check runs on the provider client off the main thread; the sheet stays
/// responsive, and closing it cancels a check still running. Main thread only; the stores and
/// the view context outlive it.
class ProviderSheetView : public QWidget {
    Q_OBJECT
public:
    ProviderSheetView(AppStore& store, ViewContext& context, AIProviderStore& providers,
                      std::optional<AIProviderKind> kind, std::optional<AIProvider> existing, int step,
                      std::function<void()> close, QWidget* parent = nullptr);
    ~ProviderSheetView() override;

    [[nodiscard]] const ProviderSheet::State& state() const noexcept { return host_->form(); }
    /// Starts a connection check of the connection on screen.
    void runCheck();
    /// Stores the provider and its key and closes the sheet once the keyring has kept the key;
    /// meanwhile the sheet says it waits and offers to cancel. A keyring that cannot keep the
    /// key keeps the sheet open with its sentence.
    void save();
    /// Stops waiting for the keyring: the provider is not saved, the sheet stays as it was.
    void cancelSave();
    /// Whether a save waits for the keyring's answer.
    [[nodiscard]] bool savePending() const noexcept { return !saving_.isNull(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    [[nodiscard]] QWidget* buildPresets(QWidget* parent);
    [[nodiscard]] QWidget* buildConnection(QWidget* parent);
    [[nodiscard]] QWidget* buildAdvanced(QWidget* parent);
    [[nodiscard]] QWidget* buildHeaders(QWidget* parent);
    [[nodiscard]] QWidget* buildModels(QWidget* parent);
    [[nodiscard]] QWidget* buildModelTable(QWidget* parent);
    [[nodiscard]] QWidget* buildLimit(QWidget* parent);
    [[nodiscard]] SheetFooter* buildFooter();
    /// Continue: from the kind grid to the connection, from the connection to the models (with
    /// a check when none was made yet).
    void goOn();
    void revealSoon(QWidget* target);
    void applyFix(ProviderSheet::Fix fix);
    void confirmRemove();
    void pasteKey();

    AppStore& store_;
    ViewContext& context_;
    AIProviderStore& providers_;
    std::function<void()> close_;
    FormHost<ProviderSheet::State>* host_;
    /// Why the last save was refused (the keyring's sentence), when it was.
    std::optional<QString> saveProblem_;
    SheetScaffold* scaffold_ = nullptr;
    SheetFooter* footer_ = nullptr;
    /// While a save waits for the keyring: the receiver of its answer, a child of the sheet, so
    /// a cancel or the sheet closing drops the answer.
    QPointer<QObject> saving_;
    /// Cancels every check still running when the sheet goes.
    CancelToken checks_;
};

} // namespace kelvo
