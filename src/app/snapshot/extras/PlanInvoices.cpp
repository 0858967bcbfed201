#include "app/snapshot/extras/ExtrasShots.h"

namespace kelvo::Snapshot {

void renderPlans(const std::filesystem::path&) {}
void bendTest(Workspace, const BusinessDocument&, LocalDate, const std::filesystem::path&) {}

} // namespace kelvo::Snapshot
