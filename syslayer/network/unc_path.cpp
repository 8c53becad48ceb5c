#include "syslayer/network/unc_path.h"

#include "syslayer/files/captured_error.h"
#include "syslayer/files/scratch_text.h"
#include "syslayer/network/connections.h"
#include "syslayer/paths/full_path.h"
#include "syslayer/paths/path_syntax.h"

namespace syslayer {
namespace {

/// Empty when the path is not on a network drive.
std::string UncFormOf(std::string_view path) {
    std::string unc;
    if (!HasDrive(path) || !IsRootedPath(path)) return unc;
    const DWORD status = FindConnection(RESOURCETYPE_DISK, [&](const NETRESOURCEA& resource) {
        if (!resource.lpLocalName || !resource.lpRemoteName ||
            !HaveSameDrive<char>(resource.lpLocalName, path))
            return false;
        unc.assign(resource.lpRemoteName).append(path.substr(kDriveLength));
        return true;
    });
    if (status != NO_ERROR) SetCapturedError(status);
    return unc;
}

/// Empty when no drive is connected to the path's share.
std::string DriveFormOf(std::string_view path) {
    if (!IsUncPath(path)) return {};
    const std::string share{RootOf(path)};
    char drive[MAX_PATH];
    ConnectionKind kind = ConnectionKind::None;
    if (!QueryNetConnection(NetQuestion::LocalNameOf, share.c_str(), drive, &kind) ||
        kind != ConnectionKind::Drive)
        return {};
    return std::string{drive}.append(path.substr(share.size()));
}

template <typename Char>
DWORD LengthWhetherOrNotDelivered(const std::basic_string<Char>& form, Char* text, DWORD capacity) {
    if (!form.empty()) DeliverText<Char>(form, text, capacity);
    return form.size();
}

/// The one name of a file, apart from case; empty when the path is not valid.
std::string CanonicalFormOf(const char* path) {
    const ScratchBuffer full{FullPathScratch(path)};
    if (!full) return {};
    const std::string unc = UncFormOf(full.get());
    return unc.empty() ? full.get() : unc;
}

}  // namespace

BOOL DriveToUncPath(const char* path, char* text, DWORD* length) {
    const DWORD capacity = *length;
    const DWORD result = GetUncPathLen(path, capacity, text);
    if (result != 0) *length = result;
    return WasDelivered(result, capacity);
}

char* UncPathScratch(const char* path) {
    return FillScratchText(std::bind_front(GetUncPathLen, path)).release();
}

BOOL GetUncPath(const char* path, DWORD capacity, char* text) {
    return WasDelivered(GetUncPathLen(path, capacity, text), capacity);
}

BOOL GetUncPathW(const wchar_t* path, DWORD capacity, wchar_t* text) {
    return WasDelivered(GetUncPathLenW(path, capacity, text), capacity);
}

DWORD GetUncPathLen(const char* path, DWORD capacity, char* text) {
    const std::string unc = UncFormOf(path);
    return unc.empty() ? 0 : DeliverText<char>(unc, text, capacity);
}

DWORD GetUncPathLenW(const wchar_t* path, DWORD capacity, wchar_t* text) {
    const auto resolve = [=](const char* narrow) {
        return DeliverText(ScratchBuffer{UncPathScratch(narrow)}, text, capacity);
    };
    return WithAnsi(DWORD{0}, resolve, path);
}

BOOL UncToDrivePath(const char* path, DWORD capacity, char* text) {
    return WasDelivered(UncToDrivePathLen(path, capacity, text), capacity);
}

BOOL UncToDrivePathW(const wchar_t* path, DWORD capacity, wchar_t* text) {
    return WasDelivered(UncToDrivePathLenW(path, capacity, text), capacity);
}

DWORD UncToDrivePathLen(const char* path, DWORD capacity, char* text) {
    return LengthWhetherOrNotDelivered(DriveFormOf(path), text, capacity);
}

DWORD UncToDrivePathLenW(const wchar_t* path, DWORD capacity, wchar_t* text) {
    const auto resolve = [=](const char* narrow) {
        return LengthWhetherOrNotDelivered(ToWide(DriveFormOf(narrow)), text, capacity);
    };
    return WithAnsi(DWORD{0}, resolve, path);
}

bool SamePath(const char* a, const char* b) {
    const std::string canonical = CanonicalFormOf(a);
    return !canonical.empty() && EqualsIgnoringCase(canonical, CanonicalFormOf(b));
}

bool SamePathW(const wchar_t* a, const wchar_t* b) {
    return WithAnsi(false, SamePath, a, b);
}

int GetPathKind(const char* path, PathQuestion question) {
    switch (question) {
        case PathQuestion::Rootedness: return IsRootedPath<char>(path) ? kPathRooted : kPathRelative;
        case PathQuestion::Location:
            return IsUncPath<char>(path) || !UncFormOf(path).empty() ? kPathOnNetwork : kPathLocal;
    }
    return 0;
}

int GetPathKindW(const wchar_t* path, PathQuestion question) {
    return WithAnsi(
        0, [question](const char* narrow) { return GetPathKind(narrow, question); }, path);
}

}  // namespace syslayer
