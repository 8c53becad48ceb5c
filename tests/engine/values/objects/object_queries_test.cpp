/*
 * Checks how an outside COM object becomes an engine object or an enumerator. The fixture installs
 * itself as the automation services, so a request to wrap an object comes back to it and is
 * answered with a fixed wrapper. Setting the object's face decides which interface it admits to,
 * and comparing addresses then shows whether the object itself or the wrapper was returned.
 */
#include "engine/values/objects/object_queries.h"

#include "classlib/scope_exit.h"
#include "engine/values/objects/interface_ids.h"
#include "engine/values/state/runtime_services.h"
#include "tests/support/values/scripted_object.h"

namespace engine {
namespace {

/// Admits to one interface. The tests only count references through it.
struct OneFaced : test::ScriptedObject {
    IID face{};

    HRESULT __stdcall QueryInterface(REFIID id, void** found) override {
        *found = id == face ? this : nullptr;
        // COM rules give the caller a reference of its own with each interface handed out.
        if (*found) AddRef();
        return *found ? S_OK : E_NOINTERFACE;
    }
};

class ObjectQueries : public testing::Test, IAutomationServices {
protected:
    OneFaced object;
    OneFaced wrapper;

private:
    IEngineObject* GetDispatchProxy(IDispatch& outside) override {
        return GetDispatchProxyFromUnknown(outside);
    }
    IEngineObject* GetDispatchProxyFromUnknown(IUnknown& outside) override {
        EXPECT_EQ(&outside, &object);
        // The caller releases what it gets, so the wrapper has to be counted up each time.
        wrapper.AddRef();
        return &wrapper;
    }
    IEngineEnumerator* AdaptEnumerator(IEnumVARIANT& outside) override {
        // The wrapper is no enumerator, and the cast through void* merely relabels its address.
        // The result is good for counting references and comparing addresses.
        return static_cast<IEngineEnumerator*>(static_cast<void*>(GetDispatchProxyFromUnknown(outside)));
    }

    // Declared after the two objects, so it is destroyed before them and the services no longer
    // point here when they go.
    const classlib::ScopedValue<IAutomationServices*> installed_{InstalledServices().automation, this};
};

TEST_F(ObjectQueries, OnlyAnOutsideObjectIsWrapped) {
    EXPECT_EQ(QueryEngineInterface(&object).get(), &wrapper);
    EXPECT_EQ(QueryEngineInterfaceFromUnknown(&object).get(), &wrapper);
    object.face = kIidEngineObject;
    EXPECT_EQ(QueryEngineInterface(&object).get(), &object);
    EXPECT_EQ(QueryEngineInterfaceFromUnknown(&object).get(), &object);
    EXPECT_ENGINE_ERROR(NotObject, QueryEngineInterface(nullptr));
}

TEST_F(ObjectQueries, CollectionMustGiveSomeKindOfEnumerator) {
    test::ScriptedObject collection;
    EXPECT_ENGINE_ERROR(NotCollectionObject, GetObjectEnumerator(collection));
    EXPECT_EQ(collection.calls, L"104/3();");
    // The call now succeeds but delivers a null object, which is no enumerator either.
    collection.get = [](ValueRecord& result) { result.SetOwnedUnknown(nullptr); };
    EXPECT_ENGINE_ERROR(NotCollectionObject, GetObjectEnumerator(collection));

    // Here the collection returns a real object that admits to no enumerator interface, and the
    // HRESULT of that refusal is kept in the error.
    collection.get = [&](ValueRecord& result) { DuplicateValue(result, object.Value(TypeCode::Unknown)); };
    EXPECT_NE(test::ErrorOf([&] { GetObjectEnumerator(collection); }), EngineError::None);
    EXPECT_EQ(CurrentError().hresult, E_NOINTERFACE);
    // A standard enumerator is adapted and gives the wrapper; one that knows the engine's own
    // interface is returned directly.
    object.face = IID_IEnumVARIANT;
    EXPECT_EQ(static_cast<void*>(GetObjectEnumerator(collection).get()), &wrapper);
    object.face = kIidEngineEnumerator;
    EXPECT_EQ(static_cast<void*>(GetObjectEnumerator(collection).get()), &object);

    collection.hasStandardMembers = false;
    EXPECT_ENGINE_ERROR(NotCollectionObject, GetObjectEnumerator(collection));
}

}  // namespace
}  // namespace engine
