#include "syslayer/paths/path_parts.h"

#include "syslayer/paths/path_syntax.h"

namespace syslayer {
namespace {

constexpr int kNoPath = -1;

template <typename Char>
void Store(Char* target, std::type_identity_t<PathView<Char>> text) {
    if (target) target[text.copy(target, text.size())] = 0;
}

template <typename Char>
BOOL Split(const Char* path, Char* root, Char* directory, Char* lastPart, bool namesFile) {
    const std::basic_string<Char> whole{path};  // An output may be the path itself.
    const PathView<Char> rootPart = RootOf<Char>(whole);
    const PathView<Char> rest = PathView<Char>{whole}.substr(rootPart.size());

    const bool closedFolder = !namesFile && rest.size() > 1 && EndsWithBackslash(rest);
    const PathView<Char> open = rest.substr(0, rest.size() - (closedFolder ? 1 : 0));
    std::basic_string<Char> last{LastPartOf(open)};
    Store(root, rootPart);
    Store(directory, open.substr(0, open.size() - last.size()));
    if (!namesFile && !last.empty()) last += '\\';
    Store(lastPart, last);
    return TRUE;
}

template <typename Char>
int Make(Char* path, const Char* root, const Char* directory, const Char* name, bool namesFile) {
    if (!path) return kNoPath;
    std::basic_string<Char> text;
    const auto append = [&text](PathView<Char> part, bool separate) {
        if (separate || (EndsWithBackslash(text) && !part.empty())) {
            AppendPathPart(text, part);
        } else {
            text += part;
        }
    };
    if (root) text = root;
    if (directory) append(directory, false);
    if (name) append(name, directory && *directory);
    if (!namesFile) append({}, true);
    Store(path, text);
    return static_cast<int>(text.size());
}

template <typename Char>
const Char* Extension(PathView<Char> path) {
    if (EndsWithBackslash(path)) return nullptr;
    const PathView<Char> last = LastPartOf(path);
    const std::size_t dot = FindLastChar(last, Char{'.'});
    return last.data() + (dot == last.npos ? last.size() : dot + 1);
}

}  // namespace

BOOL SplitPath(const char* path, char* root, char* directory, char* lastPart, bool namesFile) {
    return Split(path, root, directory, lastPart, namesFile);
}

BOOL SplitPathW(const wchar_t* path, wchar_t* root, wchar_t* directory, wchar_t* lastPart, bool namesFile) {
    return Split(path, root, directory, lastPart, namesFile);
}

BOOL MakePathParts(char* path, const char* root, const char* directory, const char* name, bool namesFile) {
    return Make(path, root, directory, name, namesFile) != kNoPath;
}

BOOL MakePathPartsW(wchar_t* path, const wchar_t* root, const wchar_t* directory, const wchar_t* name,
                    bool namesFile) {
    return Make(path, root, directory, name, namesFile) != kNoPath;
}

int MakeFolderPath(char* path, const char* root, const char* directory, const char* name) {
    return Make(path, root, directory, name, false);
}

int MakeFolderPathW(wchar_t* path, const wchar_t* root, const wchar_t* directory, const wchar_t* name) {
    return Make(path, root, directory, name, false);
}

int MakeFilePath(char* path, const char* root, const char* directory, const char* name) {
    return Make(path, root, directory, name, true);
}

int MakeFilePathW(wchar_t* path, const wchar_t* root, const wchar_t* directory, const wchar_t* name) {
    return Make(path, root, directory, name, true);
}

const char* FindExtension(const char* path) {
    return Extension<char>(path);
}

const wchar_t* FindExtensionW(const wchar_t* path) {
    return Extension<wchar_t>(path);
}

}  // namespace syslayer
