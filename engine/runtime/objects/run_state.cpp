/*
 * Supplies the run states for units without a host. Both objects come from one class whose answers
 * are fixed: only the level differs, and names and host objects are null.
 */
#include "engine/runtime/objects/run_state.h"

namespace engine::runtime {
namespace {

class CConstantRunState final : public IRunState {
public:
    constexpr explicit CConstantRunState(std::uint32_t level) : level_(level) {}

    HRESULT __stdcall QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG __stdcall AddRef() override { return ++references_; }
    // Only counts. Reaching zero destroys nothing, since both objects are static.
    ULONG __stdcall Release() override { return --references_; }

    const CountedString* __stdcall GetObjectName() override { return nullptr; }
    const CountedString* __stdcall GetMacroName() override { return nullptr; }
    std::uint32_t __stdcall GetLevel() override { return level_; }
    IEngineObject* __stdcall FindHostObject(const wchar_t*, std::uint32_t) override { return nullptr; }
    IEngineObject* __stdcall GetHostValue() override { return nullptr; }

private:
    ULONG references_ = 1;
    std::uint32_t level_;
};

// Initialised at compile time, so the static constructors of other units can already use these.
constinit CConstantRunState topLevel{kTopLevel};
constinit CConstantRunState nested{kNestedLevel};

}  // namespace

IRunState& TopLevelRunState() noexcept {
    return topLevel;
}

IRunState& NestedRunState() noexcept {
    return nested;
}

}  // namespace engine::runtime
