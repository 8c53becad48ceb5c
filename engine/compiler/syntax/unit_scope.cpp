/*
 * Keeps the file-level names of a unit findable. Most bindings live in the name's own symbol, so a
 * lookup by name is a pointer read; the two tables here serve lookups that have no symbol, types
 * by number and libraries by text.
 */
#include "engine/compiler/syntax/unit_scope.h"

namespace engine::compiler {
namespace {

template <class Node>
void File(AstList<Node>& list, Node& node, FileAt place) {
    if (place == FileAt::Head) {
        list.PushFront(&node);
    } else {
        list.Append(&node);
    }
}

}  // namespace

AstProc* UnitScope::LookupProcedure(const AstName& name) {
    if (!name) return nullptr;
    return name.symbol->definition ? name.symbol->definition : name.symbol->declaration;
}

AstType* UnitScope::FindTypeByIndex(std::int32_t index) const {
    // Numbers start at 1, so index 1 reads element 0. Index 0 wraps to the largest size_t and
    // fails the bound check, which gives null.
    const std::size_t position = static_cast<std::size_t>(index) - 1;
    return position < typesByIndex_.size() ? typesByIndex_[position] : nullptr;
}

AstLibrary* UnitScope::FindLibraryRecord(std::wstring_view name) const {
    const auto found = libraries_.find(name);
    return found == libraries_.end() ? nullptr : found->second;
}

void UnitScope::FileVariable(AstItem& variable) {
    root_.variables.PushFront(&variable);
    variable.name.symbol->moduleVariable = &variable;
}

void UnitScope::FileConstant(AstConst& constant, FileAt place) {
    File(root_.constants, constant, place);
    constant.name.symbol->constant = &constant;
}

void UnitScope::FileDeclaration(AstProcDecl& declaration, FileAt place) {
    File(root_.declarations, declaration, place);
    declaration.name.symbol->declaration = &declaration;
}

void UnitScope::FileDefinition(AstProc& definition) {
    root_.procedures.PushFront(&definition);
    if (definition.name) definition.name.symbol->definition = &definition;
}

void UnitScope::FileType(AstType& type) {
    typesByIndex_.push_back(&type);
    root_.types.PushFront(&type);
    // Taken after the push, so the first type gets 1. The list and typesByIndex_ must grow
    // together, or FindTypeByIndex returns the wrong type.
    type.index = static_cast<std::int32_t>(root_.types.size());
    type.name.symbol->type = &type;
}

void UnitScope::FileLibrary(AstLibrary& library) {
    // The key is a view and owns no text, so the library's name must outlive this map.
    libraries_[library.name->View()] = &library;
    root_.libraries.PushFront(&library);
    library.index = static_cast<std::int32_t>(root_.libraries.size());
}

}  // namespace engine::compiler
