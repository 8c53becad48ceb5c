// A value of a TYPE: a counted object with one variable for each field of its type record. Fields are
// members, numbered from 1, so macros and outside clients read and write them like properties. A field is
// given its declared type when it is first used.
//
// A structure is a value all the same, because whoever needs one of its own clones it.
#pragma once

#include <vector>

#include "engine/compiler/code/struct_type_record.h"
#include "engine/runtime/objects/engine_object_base.h"
#include "engine/runtime/structures/structure_layout.h"
#include "engine/values/objects/counted_object.h"
#include "engine/values/record/value_ops.h"
#include "engine/values/state/runtime_services.h"

namespace engine::runtime {

/// What kIidStructure stands for.
class CStructureObject final : public CountedObject<CStructureObject, CEngineObjectBase> {
public:
    explicit CStructureObject(StructTypeRecord& definition) { AttachDefinition(definition); }

    HRESULT __stdcall QueryInterface(REFIID id, void** object) override;
    HRESULT __stdcall GetEngineTypeInfo(UINT index, LCID, IEngineTypeInfo** info) override;
    DISPID __stdcall MemberIdByFoldedName(const wchar_t* foldedName, std::uint32_t hash) override;
    int __stdcall IsMember(DISPID id, const wchar_t* foldedName) override;
    const ParameterRecord* __stdcall MemberKind(DISPID id, DispatchKind kind, bool* isMethod) override;
    void __stdcall InvokeMember(DISPID id, const wchar_t* name, DispatchKind kind, CArgFrame& arguments,
                                ValueRecord& result) override;
    const CountedString* __stdcall NamedObjectType() override { return definition_->name; }
    void __stdcall GetEngineValue(ValueRecord& result) override;

    // The slots behind those of every engine object.

    /// Starts afresh, with fields that are not set.
    virtual void __stdcall AttachDefinition(StructTypeRecord& definition);
    /// Returns the one reference to a copy.
    virtual CStructureObject* __stdcall Clone();
    virtual StructTypeRecord* __stdcall GetDefinition() { return definition_.get(); }
    virtual void __stdcall GetLayout(StructureLayout& layout) { layout = LayOutStructure(*this); }

    /// The field at a position from 0, with its declared type.
    ValueRecord& Field(std::uint32_t position);

private:
    StructTypePtr definition_;  ///< Outlives the fields, which point at its descriptors.
    std::vector<ValueHolder> fields_;
};

/// Null for any other object.
CStructureObject* AsStructure(IEngineObject& object);

/// The field whose member id that is; null for none.
const StructField* FieldById(const StructTypeRecord& type, DISPID id);
/// The member id of the field with that name, or kNoMember.
DISPID FindField(StructTypeRecord& type, const wchar_t* foldedName, std::uint32_t hash);

/// Structures as the value model sees them. Installs itself.
class StructureService final : public IStructureServices {
public:
    StructureService() { InstalledServices().structures = this; }

    void MakeEmptyStructure(ValueRecord& value, const TypeDescriptor& descriptor) override;
    IEngineObject* CloneStructure(IEngineObject& structure) override;
    void ConvertToStructure(ValueRecord& value, const TypeDescriptor& descriptor) override;
    void CheckStructureType(const ValueRecord& value, const TypeDescriptor& descriptor) override;
};

}  // namespace engine::runtime
