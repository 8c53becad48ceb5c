#include "engine/runtime/units/module_data.h"

#include "engine/values/objects/interface_ids.h"

namespace engine::runtime {

HRESULT CModuleData::QueryInterface(REFIID id, void** object) {
    return AnswerQuery(id == kIidModuleData || id == IID_IUnknown ? GetInterface() : nullptr, object);
}

void CModuleData::SetOptionWord(std::uint32_t options) {
    optionWord_ = compiler::WithUnitState(options, optionWord_);
}

void CModuleData::ClearVariables() noexcept {
    variables_.Clear();
    names_.Clear();
    arena_.Clear();
}

}  // namespace engine::runtime
