#include "engine/runtime/faces/unit_type_info.h"

#include <vector>

#include "engine/runtime/faces/dispatch_module_unit.h"
#include "engine/runtime/objects/boundary.h"

namespace engine::runtime {

using namespace compiler;

namespace {

constexpr ULONG kInstanceSize = 104;

TypeCode ResultTypeOf(const ProcedureHeader& procedure) {
    if ((procedure.flags & kTextProcedure) == kTextProcedure) return TypeCode::String;
    if (procedure.resultType) return procedure.resultType->code;
    if (procedure.flags & kResultAssigned) return TypeCode::Variant;
    return procedure.flags & kResultSet ? TypeCode::Object : TypeCode::Void;
}

/// The lowest bit says "private" here.
std::uint32_t CallFlagsOf(const ProcedureHeader& procedure) {
    constexpr ProcedureFlags kShownFlags = kVariadic | kPublicProcedure | (kTextProcedure & 0xFF);
    return (procedure.flags & kShownFlags) ^ kPublicProcedure;
}

/// What `describe` says of each parameter, in their order.
template <class Describe>
auto DescribeParameters(const ProcedureHeader& procedure, Describe describe) {
    const NameChainNode* parameter = procedure.variables.parameters;
    std::vector<decltype(describe(*parameter))> descriptions(ChainLength(parameter));
    for (; parameter; parameter = parameter->next) descriptions[parameter->Position()] = describe(*parameter);
    return descriptions;
}

class CUnitTypeInfo final : public CEngineTypeInfo {
public:
    explicit CUnitTypeInfo(CDispatchModuleUnit& unit) : unit_(&unit) {
        for (std::uint32_t slot = 0; slot < unit.Procedures().Count(); ++slot) {
            if (unit.PublicProcedureAt(slot)) publicSlots_.push_back(slot);
        }
    }

    HRESULT __stdcall BuildAttributeRecord(AttributeRecord& record) override {
        return MakeAttributeRecord({.functionCount = static_cast<WORD>(publicSlots_.size()),
                                    .instanceSize = kInstanceSize,
                                    .memberCount = unit_->Procedures().Count()},
                                   record);
    }

    HRESULT __stdcall BuildFunctionRecord(UINT index, FunctionRecord& record) override {
        const ProcedureHeader* procedure =
            index < publicSlots_.size() ? unit_->PublicProcedureAt(publicSlots_[index]) : nullptr;
        if (!procedure) return E_INVALIDARG;
        return CallAtBoundary([&] {
            const std::vector<TypeCode> types = DescribeParameters(*procedure, [](const NameNode& parameter) {
                return parameter.descriptor ? parameter.descriptor->code : TypeCode::Variant;
            });
            return MakeFunctionRecord(publicSlots_[index], CallFlagsOf(*procedure), ResultTypeOf(*procedure),
                                      types, record);
        });
    }

    HRESULT __stdcall GetNames(MEMBERID id, BSTR* names, UINT capacity, UINT* count) override {
        if (!names || !count) return E_POINTER;
        *count = 0;
        const ProcedureHeader* procedure = unit_->ProcedureAt(id);
        if (!procedure) return TYPE_E_ELEMENTNOTFOUND;
        return CallAtBoundary([&] {
            std::vector<const CountedString*> spellings = DescribeParameters(
                *procedure, [](const NameNode& parameter) { return parameter.name->spelling; });
            spellings.insert(spellings.begin(), procedure->name->spelling);
            return CopyNames(spellings, {names, capacity}, *count);
        });
    }

    HRESULT __stdcall GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) override {
        return unit_->Face().GetIDsOfNames(IID_NULL, names, count, LOCALE_USER_DEFAULT, ids);
    }

private:
    classlib::ComPtr<CDispatchModuleUnit> unit_;
    std::vector<DISPID> publicSlots_;
};

}  // namespace

classlib::ComPtr<IEngineTypeInfo> MakeUnitTypeInfo(CDispatchModuleUnit& unit) {
    return MakeObject<CUnitTypeInfo>(unit);
}

}  // namespace engine::runtime
