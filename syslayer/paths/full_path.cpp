#include "syslayer/paths/full_path.h"

#include <optional>

#include "syslayer/files/captured_error.h"
#include "syslayer/files/scratch_text.h"
#include "syslayer/paths/path_syntax.h"

namespace syslayer {
namespace {

ScratchBuffer FullPathOf(const char* name) {
    return ScratchBuffer{FullPathScratch(name)};
}

ScratchBuffer FullPathOf(const wchar_t* name) {
    const ScratchBuffer narrow{WideToScratchAnsi(name)};
    return narrow ? FullPathOf(narrow.get()) : ScratchBuffer{};
}

DWORD RoomOf(const DWORD* capacity) {
    return capacity ? *capacity : MAX_PATH;
}

/// Passes a result of DeliverText on, and tells the caller when it asks for more room.
DWORD ReportShortage(DWORD length, DWORD* capacity) {
    if (length > RoomOf(capacity)) {
        SetCapturedError(ERROR_INSUFFICIENT_BUFFER);
        if (capacity) *capacity = length;
    }
    return length;
}

template <typename Char>
BOOL Full(const Char* name, Char* buffer, DWORD* capacity) {
    const DWORD room = RoomOf(capacity);
    return WasDelivered(ReportShortage(DeliverText(FullPathOf(name), buffer, room), capacity), room);
}

template <typename Char>
std::basic_string<Char> Combine(PathView<Char> base, PathView<Char> path) {
    if (HasDrive(path)) {
        if (!HaveSameDrive(base, path)) return std::basic_string<Char>{path};
        path.remove_prefix(kDriveLength);
    }
    std::basic_string<Char> combined{base};
    AppendPathPart(combined, path);
    return combined;
}

template <typename Char>
DWORD Absolute(const Char* base, const Char* path, Char* buffer, DWORD* capacity) {
    const DWORD room = RoomOf(capacity);
    if (IsRootedPath<Char>(path)) return ReportShortage(DeliverText<Char>(path, buffer, room), capacity);
    return ReportShortage(DeliverText(FullPathOf(Combine<Char>(base, path).c_str()), buffer, room), capacity);
}

/// Where the last folder that both paths share ends.
template <typename Char>
std::size_t SharedLength(PathView<Char> folder, PathView<Char> path) {
    std::size_t shared = 0;
    for (std::size_t at = 0; at < folder.size(); at += CharLength(folder, at)) {
        const PathView<Char> character = folder.substr(at, CharLength(folder, at));
        if (!path.substr(at).starts_with(character)) return shared;
        if (folder[at] == '\\') shared = at + 1;
    }
    const PathView<Char> beyond = path.substr(folder.size());
    return beyond.empty() || beyond.starts_with('\\') ? folder.size() : shared;
}

template <typename Char>
std::optional<std::basic_string<Char>> RelativeText(PathView<Char> folder, PathView<Char> path) {
    for (const PathView<Char> given : {folder, path}) {
        if (!given.starts_with('\\') || IsUncPath(given)) return std::nullopt;
    }
    const std::size_t shared = SharedLength(folder, path);
    std::basic_string<Char> text;
    for (std::size_t at = shared; at < folder.size();) {
        text += {'.', '.', '\\'};
        at = std::min(FindChar(folder, Char{'\\'}, at), folder.size()) + 1;
    }
    path.remove_prefix(shared);
    return text += path.substr(path.starts_with('\\') ? 1 : 0);
}

template <typename Char>
BOOL Relative(const Char* folder, const Char* path, Char* buffer) {
    const auto text = RelativeText<Char>(folder, path);
    return text && DeliverText<Char>(*text, buffer, MAX_PATH) < MAX_PATH;
}

template <typename Char>
DWORD RelativeLen(const Char* folder, const Char* path, Char* buffer, DWORD capacity) {
    const auto text = RelativeText<Char>(folder, path);
    return text ? DeliverText<Char>(*text, buffer, capacity) : 0;
}

}  // namespace

char* FullPathScratch(const char* name) {
    const auto fill = [name](DWORD size, char* path) {
        return CaptureIf(0, GetFullPathNameA(name, size, path, nullptr));
    };
    return FillScratchText(fill).release();
}

BOOL GetFullPath(const char* name, char* buffer, DWORD* capacity) {
    return Full(name, buffer, capacity);
}

BOOL GetFullPathW(const wchar_t* name, wchar_t* buffer, DWORD* capacity) {
    return Full(name, buffer, capacity);
}

BOOL MakeAbsolutePath(const char* base, const char* path, char* buffer) {
    return WasDelivered(Absolute(base, path, buffer, nullptr), MAX_PATH);
}

BOOL MakeAbsolutePathW(const wchar_t* base, const wchar_t* path, wchar_t* buffer) {
    return WasDelivered(Absolute(base, path, buffer, nullptr), MAX_PATH);
}

DWORD MakeAbsolutePathLen(const char* base, const char* path, char* buffer, DWORD* capacity) {
    return Absolute(base, path, buffer, capacity);
}

DWORD MakeAbsolutePathLenW(const wchar_t* base, const wchar_t* path, wchar_t* buffer, DWORD* capacity) {
    return Absolute(base, path, buffer, capacity);
}

BOOL MakeRelativePath(const char* folder, const char* path, char* buffer) {
    return Relative(folder, path, buffer);
}

BOOL MakeRelativePathW(const wchar_t* folder, const wchar_t* path, wchar_t* buffer) {
    return Relative(folder, path, buffer);
}

DWORD MakeRelativePathLen(const char* folder, const char* path, char* buffer, DWORD capacity) {
    return RelativeLen(folder, path, buffer, capacity);
}

DWORD MakeRelativePathLenW(const wchar_t* folder, const wchar_t* path, wchar_t* buffer, DWORD capacity) {
    return RelativeLen(folder, path, buffer, capacity);
}

}  // namespace syslayer
