#include "styleimage/client/wrappers/object_model_wrapper.h"

#include "styleimage/client/invoke/invoke.h"

namespace styleimage::client {

ObjectModelWrapper::ObjectModelWrapper(IEngineObject* object, Ownership ownership)
    : object_(object), owned_(ObjectPtr::Adopt(ownership == Ownership::Owned ? object : nullptr)) {
    if (!IsNullObject(object)) return;
    object_ = nullptr;
    owned_.reset();
}

void ObjectModelWrapper::PutFlag(DISPID id, bool flag) const {
    InvokePutById(object_, id, {CTypedArg::Boolean(flag)});
}

ObjectPtr ObjectModelWrapper::GetObjectProperty(DISPID id) const {
    LocalValue result;
    InvokeGetById(object_, id, result);
    return ValueToObject(result);
}

std::int32_t ObjectModelWrapper::CallForInt32(DISPID id, ArgumentList arguments) const {
    LocalValue result;
    InvokeMethodById(object_, id, result, arguments);
    return ValueToInt32(result);
}

}  // namespace styleimage::client
