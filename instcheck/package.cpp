/*
 * Opens the installer package next to the DLL and reads four rows of its Property table and the
 * package code from its summary information. The reads are chained, so the first failure skips the
 * rest and the caller gets no half-filled record. Each installer handle sits in an owner that
 * closes it.
 */
#include "instcheck/package.h"

#include <msidefs.h>
#include <msiquery.h>

#include <span>
#include <string>

#include "classlib/owners.h"

namespace instcheck {
namespace {

constexpr DWORD kModulePathCapacity = 2 * MAX_PATH;

void CloseInstallerHandle(MSIHANDLE handle) {
    MsiCloseHandle(handle);
}
using UniqueMsiHandle = classlib::Unique<MSIHANDLE, CloseInstallerHandle>;

UniqueMsiHandle OpenPackage(HMODULE library, const wchar_t* fileName) {
    // An empty owner is the sign of failure; ReadPackageProperties tests for it before the first
    // read.
    UniqueMsiHandle database;
    wchar_t path[kModulePathCapacity];
    const DWORD length = GetModuleFileNameW(library, path, kModulePathCapacity);
    // When the path does not fit, GetModuleFileNameW returns the full capacity, here 520, so that
    // value means a truncated path and not a length.
    if (length == 0 || length == kModulePathCapacity) return database;
    PathRemoveFileSpecW(path);
    const wchar_t* const readOnly = nullptr;  // MSIDBOPEN_READONLY, which the header gives as narrow text.
    if (PathAppendW(path, fileName)) MsiOpenDatabaseW(path, readOnly, database.put());
    return database;
}

bool ReadProperty(MSIHANDLE database, const std::wstring& name, std::span<wchar_t> text) {
    // The name is placed between apostrophes as it is, so it must not contain one; the callers
    // pass fixed property names.
    const std::wstring query = L"SELECT `Value` FROM `Property` WHERE `Property`='" + name + L"'";
    UniqueMsiHandle view;
    UniqueMsiHandle record;
    // The capacity includes the null, and too small a buffer is an error. A product code of up to
    // 39 characters fits, and a longer one fails instead of being cut.
    DWORD capacity = text.size();
    return MsiDatabaseOpenViewW(database, query.c_str(), view.put()) == ERROR_SUCCESS &&
           MsiViewExecute(view.get(), 0) == ERROR_SUCCESS &&
           MsiViewFetch(view.get(), record.put()) == ERROR_SUCCESS &&
           MsiRecordGetStringW(record.get(), 1, text.data(), &capacity) == ERROR_SUCCESS;
}

bool ReadPackageCode(MSIHANDLE database, std::span<wchar_t> text) {
    UniqueMsiHandle summary;
    // MsiSummaryInfoGetPropertyW has a separate output for each kind of value. The package code is
    // a text, stored under PID_REVNUMBER, so the number and the time are not used afterwards.
    UINT type = VT_EMPTY;
    INT number = 0;
    FILETIME time{};
    DWORD capacity = text.size();
    return MsiGetSummaryInformationW(database, nullptr, 0, summary.put()) == ERROR_SUCCESS &&
           MsiSummaryInfoGetPropertyW(summary.get(), PID_REVNUMBER, &type, &number, &time, text.data(),
                                      &capacity) == ERROR_SUCCESS;
}

}  // namespace

std::optional<PackageProperties> ReadPackageProperties(HMODULE library, const wchar_t* fileName) {
    const UniqueMsiHandle database = OpenPackage(library, fileName);
    PackageProperties package{};
    const bool complete = database && ReadProperty(database.get(), L"ProductCode", package.productCode) &&
                          ReadProperty(database.get(), L"ProductName", package.productName) &&
                          ReadProperty(database.get(), L"ProductVersion", package.productVersion) &&
                          ReadProperty(database.get(), L"UpgradeCode", package.upgradeCode) &&
                          ReadPackageCode(database.get(), package.packageCode);
    return complete ? std::optional(package) : std::nullopt;
}

}  // namespace instcheck
