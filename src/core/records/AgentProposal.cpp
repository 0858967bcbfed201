#include "core/records/AgentProposal.h"

namespace kelvo {

constexpr auto AgentProposal::AccountChange::jsonFields() {
    return jsonFieldList(jsonRequired<&AccountChange::code>("code"), jsonDefaulted<&AccountChange::newCode>("newCode"),
                         jsonDefaulted<&AccountChange::name>("name"), jsonDefaulted<&AccountChange::type>("type"),
                         jsonDefaulted<&AccountChange::group>("group"), jsonDefaulted<&AccountChange::isBank>("isBank"),
                         jsonDefaulted<&AccountChange::currencies>("currencies"),
                         jsonDefaulted<&AccountChange::archive>("archive"));
}

constexpr auto AgentProposal::OpeningLine::jsonFields() {
    return jsonFieldList(jsonRequired<&OpeningLine::accountCode>("accountCode"),
                         jsonRequired<&OpeningLine::balance>("balance"),
                         jsonDefaulted<&OpeningLine::currency>("currency"), jsonDefaulted<&OpeningLine::rate>("rate"));
}

constexpr auto AgentProposal::OpeningBalances::jsonFields() {
    return jsonFieldList(jsonDefaulted<&OpeningBalances::date>("date"), jsonRequired<&OpeningBalances::lines>("lines"),
                         jsonDefaulted<&OpeningBalances::balancingAccountCode>("balancingAccountCode"));
}

constexpr auto AgentProposal::ContactChange::jsonFields() {
    return jsonFieldList(jsonRequired<&ContactChange::name>("name"), jsonDefaulted<&ContactChange::kind>("kind"),
                         jsonDefaulted<&ContactChange::email>("email"), jsonDefaulted<&ContactChange::phone>("phone"),
                         jsonDefaulted<&ContactChange::address>("address"),
                         jsonDefaulted<&ContactChange::taxID>("taxID"),
                         jsonDefaulted<&ContactChange::contactPerson>("contactPerson"),
                         jsonDefaulted<&ContactChange::currency>("currency"),
                         jsonDefaulted<&ContactChange::paymentTermsDays>("paymentTermsDays"),
                         jsonDefaulted<&ContactChange::documentLanguage>("documentLanguage"),
                         jsonDefaulted<&ContactChange::archive>("archive"));
}

constexpr auto AgentProposal::TaxCodeChange::jsonFields() {
    return jsonFieldList(jsonRequired<&TaxCodeChange::code>("code"), jsonDefaulted<&TaxCodeChange::name>("name"),
                         jsonDefaulted<&TaxCodeChange::rate>("rate"), jsonDefaulted<&TaxCodeChange::kind>("kind"),
                         jsonDefaulted<&TaxCodeChange::payableAccountCode>("payableAccountCode"));
}

constexpr auto AgentProposal::ProfileChange::jsonFields() {
    return jsonFieldList(
        jsonDefaulted<&ProfileChange::legalName>("legalName"), jsonDefaulted<&ProfileChange::address>("address"),
        jsonDefaulted<&ProfileChange::email>("email"), jsonDefaulted<&ProfileChange::phone>("phone"),
        jsonDefaulted<&ProfileChange::website>("website"), jsonDefaulted<&ProfileChange::taxID>("taxID"),
        jsonDefaulted<&ProfileChange::registrationNumber>("registrationNumber"),
        jsonDefaulted<&ProfileChange::showTaxID>("showTaxID"),
        jsonDefaulted<&ProfileChange::documentLanguage>("documentLanguage"));
}

constexpr auto AgentProposal::SettingsChange::jsonFields() {
    return jsonFieldList(jsonDefaulted<&SettingsChange::fiscalYearStartMonth>("fiscalYearStartMonth"),
                         jsonDefaulted<&SettingsChange::incomeTaxRate>("incomeTaxRate"));
}

constexpr auto AgentProposal::jsonFields() {
    return jsonFieldList(
        jsonRequired<&AgentProposal::id>("id"), jsonRequired<&AgentProposal::agent>("agent"),
        jsonRequired<&AgentProposal::created>("created"), jsonDefaulted<&AgentProposal::note>("note"),
        jsonRequired<&AgentProposal::accounts>("accounts"),
        jsonDefaulted<&AgentProposal::openingBalances>("openingBalances"),
        jsonRequired<&AgentProposal::contacts>("contacts"), jsonRequired<&AgentProposal::taxCodes>("taxCodes"),
        jsonDefaulted<&AgentProposal::profile>("profile"), jsonDefaulted<&AgentProposal::settings>("settings"),
        jsonRequired<&AgentProposal::rates>("rates"));
}

template struct RecordCoding<AgentProposal::AccountChange>;
template struct RecordCoding<AgentProposal::OpeningLine>;
template struct RecordCoding<AgentProposal::OpeningBalances>;
template struct RecordCoding<AgentProposal::ContactChange>;
template struct RecordCoding<AgentProposal::TaxCodeChange>;
template struct RecordCoding<AgentProposal::ProfileChange>;
template struct RecordCoding<AgentProposal::SettingsChange>;
template struct RecordCoding<AgentProposal>;

} // namespace kelvo
