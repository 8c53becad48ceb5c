// A module that implements a member of an outside object, its host: a METHOD, an EVENT, or the procedures of
// a property. The host supplies the names that the code sees, and is what SELF and DEFAULT refer to.
#pragma once

#include "engine/runtime/units/module_unit.h"

namespace engine::runtime {

/// Names are folded. None of these adds a reference.
struct IUnitHost : IRunState {
    /// Null when there is none. The unit's own procedures are found only through this.
    virtual const compiler::ProcedureHeader* __stdcall FindProcedure(const NameKey& name) = 0;
    /// A member of GetMemberObject(), or kNoMember.
    virtual DISPID __stdcall FindMemberId(const NameKey& name) = 0;
    virtual IEngineObject* __stdcall GetMemberObject() = 0;
    virtual std::uint32_t __stdcall GetMemberCount() = 0;
    /// A block of declaration records that starts with their length, or null.
    virtual const void* __stdcall GetDeclarationBlock() = 0;
};

class CHostedModuleUnit : public CDeclaringModuleUnit {
public:
    /// The host owns the unit, so the unit holds no reference to it. `memberId` is the member implemented.
    CHostedModuleUnit(IUnitHost& host, DISPID memberId, CEngineEnvironment& engine)
        : CDeclaringModuleUnit(0, engine), host_(host), memberId_(memberId) {}

    IRunState& GetRunState() const override { return host_; }
    bool FindProcedure(const NameKey& name, compiler::CallTargetRecord& target) const override;
    bool FindNativeMember(const NameKey& name, compiler::CallTargetRecord& target) const override;
    std::optional<HostMember> DescribeHost() const override;

    std::span<const std::uint8_t> GetOwnDeclarations() override;
    compiler::SpecialProcedureSlots* GetSpecialProcedureSlots() override { return &specialProcedures_; }
    void Reset() noexcept override;

private:
    IUnitHost& host_;
    DISPID memberId_;
    compiler::SpecialProcedureSlots specialProcedures_;
};

}  // namespace engine::runtime
