// The exports that answer objects.
#include "engine/runtime/environment/engine_environment.h"
#include "engine/values/conversion/object_conversions.h"
#include "engine/values/errors/raise.h"
#include "engine/values/objects/nothing.h"
#include "engine/values/objects/object_queries.h"
#include "engine/values/record/value_ops.h"
#include "standins/qvlaz/qvlaz.h"

namespace qvlaz {

IEngineObject* ObjectOfValue(const ValueRecord& value) {
    return engine::GetValueObject(value).release();
}

IUnknown* InterfaceOfValue(const ValueRecord& value) {
    return engine::ValueAsUnknownPointer(engine::ResolvedCopy(value, engine::kDeferredMask)).release();
}

IEngineObject* ObjectForDispatch(IDispatch* dispatch) {
    return dispatch ? engine::QueryEngineInterface(dispatch).release() : nullptr;
}

IEngineObject* FindGlobalObject(const wchar_t* name) {
    engine::ObjectPtr object = engine::runtime::CurrentEnvironment().FindNamedObject(name);
    if (!object) engine::RaiseRuntimeError(engine::EngineError::DefinedObjectUnavailable);
    return object.release();
}

IEngineObject* const Nothing = engine::NothingObject();
const ValueRecord& NothingRecord = engine::NothingValue();
IUnknown* const GlobalObject = &engine::runtime::RootEnvironment();

}  // namespace qvlaz
