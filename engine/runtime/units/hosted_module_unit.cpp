#include "engine/runtime/units/hosted_module_unit.h"

#include "engine/compiler/records/declaration_reader.h"

namespace engine::runtime {

using namespace compiler;

bool CHostedModuleUnit::FindProcedure(const NameKey& name, CallTargetRecord& target) const {
    return AimAtProcedure(target, host_.FindProcedure(name));
}

bool CHostedModuleUnit::FindNativeMember(const NameKey& name, CallTargetRecord& target) const {
    const DISPID id = host_.FindMemberId(name);
    if (id == kNoMember) return false;
    target.kind = CallTargetKind::NativeMember;
    target.memberId = id;
    target.object = host_.GetMemberObject();
    return true;
}

std::optional<HostMember> CHostedModuleUnit::DescribeHost() const {
    return HostMember{host_.GetHostValue(), memberId_, host_.GetMemberCount() + 1};
}

std::span<const std::uint8_t> CHostedModuleUnit::GetOwnDeclarations() {
    const void* block = host_.GetDeclarationBlock();
    return block ? RecordsOfBlock(block) : std::span<const std::uint8_t>();
}

void CHostedModuleUnit::Reset() noexcept {
    CDeclaringModuleUnit::Reset();
    specialProcedures_ = {};
}

}  // namespace engine::runtime
