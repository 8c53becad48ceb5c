/*
 * Turns the package check, the old-environment check and the search for conflicts into one
 * verdict. Each refusal shows its own warning, and the conflict search runs last because it needs
 * the product code read from the package. Exceptions end here as Verdict::Failed, so none passes
 * on to the installer.
 */
#include "instcheck/conditions.h"

#include "instcheck/conflicts.h"
#include "instcheck/message_ids.h"
#include "instcheck/old_environment.h"
#include "instcheck/package.h"

namespace instcheck {
namespace {

bool MayInstall(const Caller& caller) {
    const std::optional<PackageProperties> package = ReadPackageProperties(caller.library, L"RIVO26.MSI");
    if (!package) ShowFormattedMessage(caller, IDS_PACKAGE_UNREADABLE);
    // An old environment is reported even without a package, so the user learns of both at once.
    if (!CheckOldEnvironment(caller) || !package) return false;

    const std::optional<InstalledProduct> conflict = FindConflictingProduct(package->productCode);
    if (conflict)
        ShowFormattedMessage(caller, IDS_CONFLICTING_PRODUCT, {conflict->name, package->productName});
    return !conflict;
}

}  // namespace

Verdict CheckConditions(const Caller& caller) noexcept {
    try {
        return MayInstall(caller) ? Verdict::Continue : Verdict::Stop;
    } catch (classlib::CException* exception) {
        ShowExceptionMessage(caller, exception);
        // The class library throws its exceptions by pointer, so the handler must delete this one
        // after its message is shown.
        exception->Delete();
    } catch (...) {
        ShowExceptionMessage(caller, nullptr);
    }
    return Verdict::Failed;
}

}  // namespace instcheck
