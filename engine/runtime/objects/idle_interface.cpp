#include "engine/runtime/objects/idle_interface.h"

#include "engine/values/containers/assoc_array.h"
#include "engine/values/objects/counted_object.h"
#include "engine/values/objects/interface_ids.h"

namespace engine::runtime {
namespace {

struct CIdleInterface final : IIdleInterface {
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        return AnswerQuery(id == kIidIdleInterface || id == IID_IUnknown ? this : nullptr, object);
    }
    ULONG __stdcall AddRef() override { return 0; }
    ULONG __stdcall Release() override { return 0; }

    std::uint32_t __stdcall GetCount() override { return 0; }
    void __stdcall Clear() override {}
    void __stdcall List(ValueRecord& result) override { InitEmptyAssocValue(result); }
};

constinit CIdleInterface idle;

}  // namespace

IIdleInterface& IdleInterface() noexcept {
    return idle;
}

}  // namespace engine::runtime
