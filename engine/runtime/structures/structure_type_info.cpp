#include "engine/runtime/structures/structure_type_info.h"

#include <algorithm>

#include "engine/runtime/objects/boundary.h"
#include "engine/runtime/structures/structure_object.h"
#include "engine/values/text/name_hash.h"

namespace engine::runtime {
namespace {

class CStructureTypeInfo final : public CEngineTypeInfo {
public:
    explicit CStructureTypeInfo(StructTypeRecord& type) : type_(&type) {}

    HRESULT __stdcall BuildAttributeRecord(AttributeRecord& record) override {
        constexpr WORD kAlignment = 4;
        return MakeAttributeRecord(
            {.variableCount = type_->fieldCount, .alignment = kAlignment, .memberCount = type_->fieldCount},
            record);
    }

    HRESULT __stdcall BuildVariableRecord(UINT index, VariableRecord& record) override {
        if (index >= type_->fieldCount) return E_INVALIDARG;
        return MakeVariableRecord(index + 1, type_->Fields()[index]->type.code, record);
    }

    HRESULT __stdcall GetNames(MEMBERID id, BSTR* names, UINT capacity, UINT* count) override {
        if (!names || !count) return E_POINTER;
        *count = 0;
        const StructField* field = FieldById(*type_, id);
        if (!field) return TYPE_E_ELEMENTNOTFOUND;
        const CountedString* const name[] = {field->name};
        return CopyNames(name, {names, capacity}, *count);
    }

    HRESULT __stdcall GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) override {
        if (!names || !ids || count == 0 || !names[0]) return E_INVALIDARG;
        std::fill_n(ids, count, kNoMember);
        return CallAtBoundary([&] {
            const FoldedName name{names[0]};
            ids[0] = FindField(*type_, name.Text(), name.Hash());
            return ids[0] == kNoMember ? DISP_E_UNKNOWNNAME : S_OK;
        });
    }

private:
    StructTypePtr type_;
};

}  // namespace

classlib::ComPtr<IEngineTypeInfo> MakeStructureTypeInfo(StructTypeRecord& type) {
    return MakeObject<CStructureTypeInfo>(type);
}

}  // namespace engine::runtime
