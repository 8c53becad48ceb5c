#include "syslayer/folders/folder_tree.h"

#include "classlib/exception.h"
#include "syslayer/text/code_page.h"

namespace syslayer {
namespace {

using classlib::CatchAll;

bool IsFolder(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool MayDescendInto(DWORD attributes) {
    return IsFolder(attributes) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

HRESULT ResultOf(BOOL done) {
    const DWORD error = done ? ERROR_SUCCESS : GetLastError();
    return HRESULT_FROM_WIN32(error);
}

std::string WithoutClosingBackslash(std::string_view path) {
    if (EndsWithBackslash(path)) path.remove_suffix(1);
    return std::string{path};
}

bool CreateOneFolder(const std::string& path) {
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    return CreateDirectoryA(path.c_str(), &inheritable) || FolderExists(path.c_str());
}

bool MakeFolders(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) return IsFolder(attributes);
    if (CreateOneFolder(path)) return true;
    const std::size_t cut = FindLastChar(path, '\\');
    return cut != path.npos && MakeFolders(WithoutClosingBackslash(path.substr(0, cut))) &&
           CreateOneFolder(path);
}

HRESULT RemoveFolders(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return S_OK;
    if (!IsFolder(attributes)) return E_FAIL;
    const UniqueFolderTree entries =
        MayDescendInto(attributes) ? ListFolderTree(path, nullptr, 0, true) : UniqueFolderTree{};
    const HRESULT result = entries ? DeleteListedTree(entries.get()) : RemoveFolderOnly(path.c_str());
    return FolderExists(path.c_str()) ? result : S_OK;
}

std::string PathOf(const FolderTreeNode& node) {
    return JoinPath(*node.folder, node.findData.cFileName);
}

/// Narrowing a name can put a separator into it: in code page 932 a yen sign becomes a backslash.
bool StaysInFolder(std::string_view name) {
    return name != "." && name != ".." && FindChar(name, '\\') == name.npos &&
           FindChar(name, '/') == name.npos;
}

UniqueFolderTree ListLevel(std::string_view folder, FolderTreeNode* parent, int depth) {
    UniqueFolderTree first;
    WIN32_FIND_DATAA found;
    const classlib::UniqueFind search{FindFirstFileA(JoinPath(folder, "*.*").c_str(), &found)};
    if (!search) return first;
    FolderTreeNode* last = nullptr;
    do {
        if (!StaysInFolder(found.cFileName)) continue;
        last = NewFolderTreeNode(last, found, depth, folder, parent);
        if (!first) first.reset(last);
    } while (FindNextFileA(search.get(), &found));
    return first;
}

void DeleteEntry(const FolderTreeNode& node) {
    if (node.firstChild) {
        DeleteListedTree(node.firstChild.get());
    } else if (IsFolder(node.findData.dwFileAttributes)) {
        RemoveFolderOnly(PathOf(node).c_str());
    } else {
        DeleteFileForce(PathOf(node).c_str());
    }
}

}  // namespace

bool FolderExists(const char* path) {
    return IsFolder(GetFileAttributesA(path));
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string path{folder};
    if (!EndsWithBackslash(folder)) path += '\\';
    return path += name;
}

HRESULT MakeFolderTree(const char* path) {
    return CatchAll(E_FAIL, [path] { return MakeFolders(WithoutClosingBackslash(path)) ? S_OK : E_FAIL; });
}

HRESULT RemoveFolderTree(const char* path) {
    return CatchAll(E_OUTOFMEMORY, [path] { return RemoveFolders(WithoutClosingBackslash(path)); });
}

HRESULT RemoveFolderOnly(const char* path) {
    return ResultOf(RemoveDirectoryA(path));
}

HRESULT DeleteFileForce(const char* path) {
    SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
    return ResultOf(DeleteFileA(path));
}

void FreeFolderTree(FolderTreeNode* first) {
    while (first) delete std::exchange(first, first->nextSibling);
}

FolderTreeNode* NewFolderTreeNode(FolderTreeNode* previous, const WIN32_FIND_DATAA& findData, int depth,
                                  std::string_view folder, FolderTreeNode* parent) {
    auto holder = previous ? previous->folder : std::make_shared<const std::string>(folder);
    auto* node = new FolderTreeNode{findData, depth, std::move(holder), parent, {}, nullptr};
    if (previous) previous->nextSibling = node;
    return node;
}

UniqueFolderTree ListFolderTree(std::string_view folder, FolderTreeNode* parent, int depth, bool recurse) {
    UniqueFolderTree first = ListLevel(folder, parent, depth);
    for (FolderTreeNode* node = first.get(); recurse && node; node = node->nextSibling) {
        if (MayDescendInto(node->findData.dwFileAttributes)) {
            node->firstChild = ListFolderTree(PathOf(*node), node, depth + 1, true);
        }
    }
    return first;
}

HRESULT DeleteListedTree(const FolderTreeNode* first) {
    if (!first) return E_FAIL;
    return CatchAll(E_OUTOFMEMORY, [first] {
        for (const FolderTreeNode* node = first; node; node = node->nextSibling) DeleteEntry(*node);
        return RemoveFolderOnly(first->folder->c_str());
    });
}

}  // namespace syslayer
