#include "engine/runtime/structures/structure_object.h"

#include <algorithm>
#include <numeric>

#include "engine/runtime/objects/item_access.h"
#include "engine/runtime/structures/structure_type_info.h"
#include "engine/values/errors/raise.h"
#include "engine/values/objects/interface_ids.h"
#include "engine/values/text/name_hash.h"

namespace engine::runtime {
namespace {

constexpr DISPID kFirstFieldId = 1;

std::int32_t SignedHash(const StructField& field) {
    return static_cast<std::int32_t>(field.hash);
}

/// The positions of the fields in the order of their names. They are sorted when they are first asked for.
std::span<const std::uint32_t> SortedIndex(StructTypeRecord& type) {
    const std::span<std::uint32_t> index = type.SortedIndexRoom();
    if (type.sortedIndex) return index;
    std::iota(index.begin(), index.end(), 0);
    std::ranges::sort(index, [fields = type.Fields()](std::uint32_t left, std::uint32_t right) {
        const StructField& first = *fields[left];
        const StructField& second = *fields[right];
        if (first.hash != second.hash) return SignedHash(first) < SignedHash(second);
        return CompareCountedStrings(first.name, second.name, FoldSides::Both) < 0;
    });
    type.sortedIndex = index.data();
    return index;
}

/// A value of the structure type always holds one of these.
CStructureObject& StructureIn(const ValueRecord& value) {
    return static_cast<CStructureObject&>(*value.object);
}

void SetStructure(ValueRecord& value, classlib::ComPtr<CStructureObject> structure) {
    value.Set<IEngineObject*>(OwnedTypeWord(TypeCode::Structure), structure.release());
}

}  // namespace

HRESULT CStructureObject::QueryInterface(REFIID id, void** object) {
    const bool known =
        id == kIidStructure || id == kIidEngineObject || id == IID_IDispatch || id == IID_IUnknown;
    return AnswerQuery(known ? this : nullptr, object);
}

HRESULT CStructureObject::GetEngineTypeInfo(UINT index, LCID, IEngineTypeInfo** info) {
    *info = nullptr;
    if (index != 0) return E_INVALIDARG;
    *info = MakeStructureTypeInfo(*definition_).release();
    return S_OK;
}

DISPID CStructureObject::MemberIdByFoldedName(const wchar_t* foldedName, std::uint32_t hash) {
    return FindField(*definition_, foldedName, hash);
}

int CStructureObject::IsMember(DISPID id, const wchar_t* foldedName) {
    const StructField* field = FieldById(*definition_, id);
    return MemberAnswer(field && CompareFoldedKey(foldedName, field->name) == 0);
}

const ParameterRecord* CStructureObject::MemberKind(DISPID, DispatchKind, bool* isMethod) {
    static constexpr ParameterRecord kAnyArguments{};
    if (isMethod) *isMethod = false;
    return &kAnyArguments;
}

void CStructureObject::InvokeMember(DISPID id, const wchar_t*, DispatchKind kind, CArgFrame& arguments,
                                    ValueRecord& result) {
    if (!FieldById(*definition_, id) || !(IsGet(kind) || IsPut(kind))) {
        RaiseRuntimeError(EngineError::UndefinedMethod);
    }
    InvokeValueItem(Field(id - kFirstFieldId), kind, arguments, result);
}

void CStructureObject::GetEngineValue(ValueRecord& result) {
    SetStructure(result, classlib::ComPtr{this});
}

void CStructureObject::AttachDefinition(StructTypeRecord& definition) {
    fields_ = std::vector<ValueHolder>(definition.fieldCount);
    definition_ = StructTypePtr{&definition};
}

CStructureObject* CStructureObject::Clone() {
    classlib::ComPtr<CStructureObject> clone = MakeObject<CStructureObject>(*definition_);
    // A DUPLICATOR may free or change this structure, so none runs before all of its fields have been read.
    bool held = false;
    for (std::size_t position = 0; position < fields_.size(); ++position) {
        const ValueRecord& field = fields_[position];
        ValueRecord& copy = clone->fields_[position];
        held |= HoldCopyOfValue(copy, field);
        copy.type = copy.type.With(field.type.bits & kVariableMask);
        copy.descriptor = field.descriptor;
    }
    if (held) {
        for (ValueHolder& copy : clone->fields_) DuplicateHeldObjects(copy);
    }
    return clone.release();
}

ValueRecord& CStructureObject::Field(std::uint32_t position) {
    const TypeDescriptor& type = definition_->Fields()[position]->type;
    if (type.code != TypeCode::Variant) InitDeclaredValue(fields_[position], &type);
    return fields_[position];
}

CStructureObject* AsStructure(IEngineObject& object) {
    // The caller's reference keeps it alive.
    return classlib::Query<CStructureObject>(&object, kIidStructure).get();
}

const StructField* FieldById(const StructTypeRecord& type, DISPID id) {
    return id >= kFirstFieldId && id <= type.fieldCount ? type.Fields()[id - kFirstFieldId] : nullptr;
}

DISPID FindField(StructTypeRecord& type, const wchar_t* foldedName, std::uint32_t hash) {
    const auto hashAt = [&](std::uint32_t position) { return SignedHash(*type.Fields()[position]); };
    for (const std::uint32_t position :
         std::ranges::equal_range(SortedIndex(type), static_cast<std::int32_t>(hash), {}, hashAt)) {
        if (CompareFoldedKey(foldedName, type.Fields()[position]->name) == 0) return position + kFirstFieldId;
    }
    return kNoMember;
}

void StructureService::MakeEmptyStructure(ValueRecord& value, const TypeDescriptor& descriptor) {
    SetStructure(value, MakeObject<CStructureObject>(*descriptor.structure));
}

IEngineObject* StructureService::CloneStructure(IEngineObject& structure) {
    return static_cast<CStructureObject&>(structure).Clone();
}

void StructureService::ConvertToStructure(ValueRecord& value, const TypeDescriptor& descriptor) {
    if (value.IsNil()) return MakeEmptyStructure(value, descriptor);
    if (!value.type.Has(kInterfaceMask) || !value.unknown) RaiseRuntimeError(EngineError::CannotConvert);

    classlib::ComPtr<CStructureObject> structure;
    RaiseIfFailed(value.unknown->QueryInterface(kIidStructure, structure.put_void()));
    ReleaseValueIfOwned(value);
    SetStructure(value, std::move(structure));
    CheckStructureType(value, descriptor);
}

void StructureService::CheckStructureType(const ValueRecord& value, const TypeDescriptor& descriptor) {
    if (!HaveSameName(*StructureIn(value).GetDefinition(), *descriptor.structure)) {
        RaiseRuntimeError(EngineError::CannotConvert);
    }
}

}  // namespace engine::runtime
