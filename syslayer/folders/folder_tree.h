// Creating, listing and deleting whole folder trees. A listing is made before anything is deleted. It
// never looks into a junction or a symbolic link, so a deletion cannot leave the tree it was given.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "classlib/owners.h"

namespace syslayer {

bool FolderExists(const char* path);

/// `folder`, a backslash unless it ends with one, and `name`.
std::string JoinPath(std::string_view folder, std::string_view name);

/// Creates a folder and its missing parents. E_FAIL when a file is in the way.
HRESULT MakeFolderTree(const char* path);
inline HRESULT CreateFolderTree(const char* path) {
    return MakeFolderTree(path);
}

/// Deletes a folder with all it holds, as far as it can. A missing folder is success, a file E_FAIL.
HRESULT RemoveFolderTree(const char* path);
inline HRESULT DeleteFolderTree(const char* path) {
    return RemoveFolderTree(path);
}

HRESULT RemoveFolderOnly(const char* path);
/// Deletes a file even when it is read-only.
HRESULT DeleteFileForce(const char* path);

struct FolderTreeNode;
/// Frees a node, the siblings after it and all that lies below them.
void FreeFolderTree(FolderTreeNode* first);
using UniqueFolderTree = classlib::Unique<FolderTreeNode*, FreeFolderTree>;

struct FolderTreeNode {
    WIN32_FIND_DATAA findData;
    int depth;
    std::shared_ptr<const std::string> folder;  ///< The folder that holds the entry; siblings share it.
    FolderTreeNode* parent;
    UniqueFolderTree firstChild;
    FolderTreeNode* nextSibling;
};

/// A new node, linked behind `previous`. Without one it starts a level, and the caller owns it.
FolderTreeNode* NewFolderTreeNode(FolderTreeNode* previous, const WIN32_FIND_DATAA& findData, int depth,
                                  std::string_view folder, FolderTreeNode* parent);

/// The entries of `folder` in the order found; empty when it has none.
UniqueFolderTree ListFolderTree(std::string_view folder, FolderTreeNode* parent, int depth, bool recurse);

/// Deletes the listed entries and then the folder that held them, whose result is returned.
HRESULT DeleteListedTree(const FolderTreeNode* first);

}  // namespace syslayer
