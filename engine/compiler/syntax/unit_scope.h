// The declarations that are visible in a whole unit. Filing one puts it on the root's list and binds its
// name, so the parser and the reader of declaration records both file through here. Nothing here checks
// for duplicates: callers look the name up first. A null name finds nothing.
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/compiler/syntax/declarations.h"

namespace engine::compiler {

enum class FileAt { Head, Tail };

class UnitScope {
public:
    explicit UnitScope(AstUnit& root) : root_(root) {}

    static AstConst* FindConstant(const AstName& name) { return name ? name.symbol->constant : nullptr; }
    static AstType* FindType(const AstName& name) { return name ? name.symbol->type : nullptr; }
    static AstProc* FindDeclaredProcedure(const AstName& name) {
        return name ? name.symbol->declaration : nullptr;
    }
    /// The definition of that name, else its declaration.
    static AstProc* LookupProcedure(const AstName& name);

    AstType* FindTypeByIndex(std::int32_t index) const;
    /// Library names compare exactly, unfolded.
    AstLibrary* FindLibraryRecord(std::wstring_view name) const;

    void FileVariable(AstItem& variable);
    void FileConstant(AstConst& constant, FileAt place = FileAt::Head);
    void FileDeclaration(AstProcDecl& declaration, FileAt place = FileAt::Head);
    void FileDefinition(AstProc& definition);
    /// Gives the type its index.
    void FileType(AstType& type);
    /// Gives the library its index.
    void FileLibrary(AstLibrary& library);

private:
    AstUnit& root_;
    std::vector<AstType*> typesByIndex_;
    std::unordered_map<std::wstring_view, AstLibrary*> libraries_;
};

}  // namespace engine::compiler
