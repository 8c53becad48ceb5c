/*
 * Wraps an outside enumerator so that NextValue fetches one VARIANT at a time and moves it into an
 * engine value, while the IEnumVARIANT methods pass straight through and so share the same
 * position.
 */
#include "engine/runtime/automation/enumerator_adaptor.h"

#include "engine/runtime/variants/variant_conversion.h"
#include "engine/values/errors/raise.h"
#include "engine/values/objects/counted_object.h"
#include "engine/values/objects/interface_ids.h"

namespace engine::runtime {
namespace {

class CEnumeratorAdaptor final : public CountedObject<CEnumeratorAdaptor, IEngineEnumerator> {
public:
    explicit CEnumeratorAdaptor(IEnumVARIANT& outside) : outside_(&outside) {}

    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        if (id == kIidEngineEnumerator || id == IID_IEnumVARIANT) return AnswerQuery(this, object);
        return outside_->QueryInterface(id, object);
    }

    HRESULT __stdcall Next(ULONG count, VARIANT* elements, ULONG* fetched) override {
        return outside_->Next(count, elements, fetched);
    }
    HRESULT __stdcall Skip(ULONG count) override { return outside_->Skip(count); }
    HRESULT __stdcall Reset() override { return outside_->Reset(); }
    // The clone is the outside object's own and not an adaptor.
    HRESULT __stdcall Clone(IEnumVARIANT** clone) override { return outside_->Clone(clone); }

    int __stdcall NextValue(ValueRecord& value) override {
        classlib::UniqueVariant element;
        // IEnumVARIANT allows a null count of fetched elements when one element is asked for.
        const HRESULT status = outside_->Next(1, &element, nullptr);
        RaiseIfFailed(status);
        // S_FALSE is a success code, so RaiseIfFailed lets it through and the end has to be
        // recognised here.
        if (status == S_FALSE) return kEnd;
        MoveVariantToValue(value, std::move(element));
        return kDelivered;
    }

    // An outside enumerator cannot be scanned; this raises and does not return.
    int __stdcall ScanNext() override { RaiseRuntimeError(EngineError::CannotScan); }

private:
    classlib::ComPtr<IEnumVARIANT> outside_;
};

}  // namespace

classlib::ComPtr<IEngineEnumerator> AdaptEnumerator(IEnumVARIANT& enumerator) {
    return MakeObject<CEnumeratorAdaptor>(enumerator);
}

}  // namespace engine::runtime
