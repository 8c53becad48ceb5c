#include "engine/values/objects/object_queries.h"

#include "engine/values/errors/raise.h"
#include "engine/values/errors/required_services.h"
#include "engine/values/objects/interface_ids.h"
#include "engine/values/objects/standard_members.h"
#include "engine/values/record/value_ops.h"
#include "engine/values/stack/arg_frame.h"

namespace engine {

using classlib::ComPtr;
using classlib::Query;

ComPtr<IEngineObject> QueryEngineInterface(IDispatch* object) {
    if (!object) RaiseRuntimeError(EngineError::NotObject);
    if (auto own = Query<IEngineObject>(object, kIidEngineObject)) return own;
    return ComPtr<IEngineObject>::Adopt(AutomationServices().GetDispatchProxy(*object));
}

ComPtr<IEngineObject> QueryEngineInterfaceFromUnknown(IUnknown* object) {
    if (!object) RaiseRuntimeError(EngineError::NotObject);
    if (auto own = Query<IEngineObject>(object, kIidEngineObject)) return own;
    return ComPtr<IEngineObject>::Adopt(AutomationServices().GetDispatchProxyFromUnknown(*object));
}

DISPID GetEnumeratorMemberId(IEngineObject& collection) {
    return RequireStandardMember(collection, StandardMember::NewEnum, EngineError::NotCollectionObject);
}

ComPtr<IEngineEnumerator> GetObjectEnumerator(IEngineObject& collection) {
    ValueHolder result;
    CArgFrame noArguments;
    collection.InvokeMember(GetEnumeratorMemberId(collection), StandardMemberName(StandardMember::NewEnum),
                            DispatchKind::Get, noArguments, result);
    if (!result.Is(TypeCode::Unknown) || !result.unknown) RaiseRuntimeError(EngineError::NotCollectionObject);

    if (auto own = Query<IEngineEnumerator>(result.unknown, kIidEngineEnumerator)) return own;
    ComPtr<IEnumVARIANT> outside;
    RaiseIfFailed(result.unknown->QueryInterface(IID_IEnumVARIANT, outside.put_void()));
    return ComPtr<IEngineEnumerator>::Adopt(AutomationServices().AdaptEnumerator(*outside));
}

}  // namespace engine
