#include "engine/runtime/environment/constant_pool.h"

#include "classlib/com_ptr.h"
#include "classlib/scope_exit.h"
#include "engine/runtime/variants/variant_conversion.h"
#include "engine/values/errors/raise.h"
#include "engine/values/text/name_hash.h"

namespace engine::runtime {
namespace {

constexpr UINT kMaxNameLength = 255;

UINT CountConstantCandidates(ITypeInfo& type) {
    TYPEATTR* attributes = nullptr;
    RaiseIfFailed(type.GetTypeAttr(&attributes));
    const bool hasConstants = attributes->typekind == TKIND_ENUM || attributes->typekind == TKIND_MODULE;
    const UINT count = hasConstants ? attributes->cVars : 0;
    type.ReleaseTypeAttr(attributes);
    return count;
}

classlib::UniqueBstr NameOfMember(ITypeInfo& type, MEMBERID id) {
    classlib::UniqueBstr name;
    UINT count = 0;
    RaiseIfFailed(type.GetNames(id, name.put(), 1, &count));
    if (SysStringLen(name.get()) > kMaxNameLength) RaiseRuntimeError(EngineError::SymbolTooLong);
    return name;
}

}  // namespace

void ConstantPool::Import(ITypeLib& library) {
    const UINT typeCount = library.GetTypeInfoCount();
    for (UINT index = 0; index < typeCount; ++index) {
        classlib::ComPtr<ITypeInfo> type;
        RaiseIfFailed(library.GetTypeInfo(index, type.put()));
        ImportType(*type);
    }
}

void ConstantPool::ImportType(ITypeInfo& type) {
    ++importedTypes_;
    duplicateName_.clear();
    const UINT count = CountConstantCandidates(type);
    for (UINT index = 0; index < count; ++index) ImportVariable(type, index);
    if (!duplicateName_.empty()) RaiseRuntimeError(EngineError::DuplicateConstant);
}

void ConstantPool::ImportVariable(ITypeInfo& type, UINT index) {
    VARDESC* variable = nullptr;
    RaiseIfFailed(type.GetVarDesc(index, &variable));
    const classlib::ScopeExit releaseVariable{[&] { type.ReleaseVarDesc(variable); }};
    if (variable->varkind != VAR_CONST) return;

    const classlib::UniqueBstr name = NameOfMember(type, variable->memid);
    const FoldedName folded{name ? name.get() : L""};
    if (const auto known = constants_.find({folded.Hash(), folded.View()}); known != constants_.end()) {
        const bool isDuplicate = known->second->typeNumber == importedTypes_;
        if (isDuplicate && duplicateName_.empty()) duplicateName_ = folded.View();
        return;
    }

    auto constant = std::make_unique<Constant>();
    constant->foldedName = folded.View();
    constant->typeNumber = importedTypes_;
    VariantToValue(constant->value, *variable->lpvarValue);
    const NameKey key{folded.Hash(), constant->foldedName};
    constants_.emplace(key, std::move(constant));
}

const ValueRecord* ConstantPool::Find(const wchar_t* foldedName, std::uint32_t hash) const {
    const auto found = constants_.find({hash, foldedName});
    return found != constants_.end() ? &found->second->value : nullptr;
}

}  // namespace engine::runtime
