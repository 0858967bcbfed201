#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/views/kit/form/FormHost.h"
#include "app/views/paper/model/DesignSample.h"
#include "app/views/paper/model/InvoiceDesign.h"

class QBoxLayout;
class QVBoxLayout;

namespace kelvo {

class AppStore;
class ViewContext;
struct HeldPaper;

/// The settings page on which the user designs how printed documents look, for the business
/// or for one brand (the store's design brand): a column of controls in three tabs beside a
/// live, paged sample document. Its controls are made once and follow, through the page's form
/// host, the form (the tab, the sample's kind, state and language, the page shown) and the
/// record designed, read afresh from the books at each refresh; every write goes through `edit`,
/// one undoable change each; the page keeps no copy of the books. The store and the context
/// outlive the page.
class InvoiceDesignSettings : public QWidget {
    Q_OBJECT
public:
    using Opening = DesignOpening;
    InvoiceDesignSettings(AppStore& store, ViewContext& context, Opening opening = {}, QWidget* parent = nullptr);
    ~InvoiceDesignSettings() override;

    /// Runs `body` on the design values of the record designed, as one change of the books
    /// titled "Couldn’t save".
    void edit(const std::function<void(DesignValues&)>& body);

    // The view state, for the tabs and the preview.
    [[nodiscard]] const DesignRecord& record() const { return record_; }
    [[nodiscard]] const std::string& language() const { return host_->form().language; }
    [[nodiscard]] int shownPage() const;
    [[nodiscard]] const std::vector<PagePart>& parts() const { return parts_; }
    void setTab(DesignTab tab);
    void setKind(SampleKind kind);
    void setState(SampleState state);
    void setLanguage(std::string language);
    void setPage(int page);
    void openFullSize();

private:
    /// Reads the record designed and prints the sample, before any control reads them.
    void readBooks();
    /// Lays the page out for its width: side by side or stacked, kept in sight of a chat panel.
    void place();
    void splitIfChanged();
    void split();
    [[nodiscard]] double width() const;
    /// Whether the tool row has room for the language line with its hint.
    [[nodiscard]] bool hintFits() const;

    // The parts of the page, made once; each binds what brings it up to date to the host.
    QWidget* header(QWidget* parent);
    QWidget* controls(QWidget* parent);
    QWidget* lookTab(QWidget* parent);
    QWidget* layoutTab(QWidget* parent);
    QWidget* numbers(QWidget* parent);
    QWidget* textTab(QWidget* parent);
    QWidget* preview(QWidget* parent);
    QWidget* languageNote(QWidget* parent);
    QWidget* fullSizeSheet();
    void closeFullSize();

    AppStore& store_;
    ViewContext& context_;
    FormHost<DesignOpening>* host_;
    std::vector<PagePart> parts_;
    DesignRecord record_;
    /// The sample printed as this refresh shows it, shared by the preview and the sheet.
    std::shared_ptr<const HeldPaper> paper_;

    QVBoxLayout* column_;
    QWidget* content_ = nullptr;
    QBoxLayout* body_ = nullptr;
    QWidget* side_ = nullptr;
    QWidget* preview_ = nullptr;
    QPointer<QWidget> sheet_;
    std::string splitKey_;
    bool splitQueued_ = false;
};

} // namespace kelvo
