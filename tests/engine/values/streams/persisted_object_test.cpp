#include "engine/values/streams/persisted_object.h"

#include "engine/values/objects/interface_ids.h"
#include "tests/engine/values/streams/stream_fixtures.h"
#include "tests/support/com_apartment.h"
#include "tests/support/values/scripted_object.h"

namespace engine {
namespace {

using namespace test;

constexpr CLSID kClassId = {0x01020304, 0x0506, 0x0708, {9, 10, 11, 12, 13, 14, 15, 16}};
constexpr ULONG kSizeMax = 4;
const Bytes kStream = Stream("17000000  04030201 0605 0807 090A0B0C0D0E0F10  04000000  3412 0000");

/// Saves two bytes in a blob of four, through the one interface that it admits to. It is its own factory.
struct Persistent : IPersistMemory, IPersistStream, IPersistStreamInit, IClassFactory {
    IID offered{};
    std::uint16_t state = 0x1234;
    HRESULT initStatus = CO_E_ALREADYINITIALIZED;
    ULONG references = 0;
    ScriptedObject engineFace;

    IUnknown* Unknown() { return static_cast<IClassFactory*>(this); }

    HRESULT __stdcall QueryInterface(REFIID id, void** found) override {
        if (id == kIidEngineObject) return *found = &engineFace, engineFace.AddRef(), S_OK;
        *found = nullptr;
        if (id == IID_IUnknown || id == IID_IClassFactory) *found = Unknown();
        if (id == offered && id == IID_IPersistMemory) *found = static_cast<IPersistMemory*>(this);
        if (id == offered && id == IID_IPersistStream) *found = static_cast<IPersistStream*>(this);
        if (id == offered && id == IID_IPersistStreamInit) *found = static_cast<IPersistStreamInit*>(this);
        references += *found != nullptr;
        return *found ? S_OK : E_NOINTERFACE;
    }
    ULONG __stdcall AddRef() override { return ++references; }
    ULONG __stdcall Release() override { return --references; }

    HRESULT __stdcall CreateInstance(IUnknown*, REFIID id, void** made) override {
        return QueryInterface(id, made);
    }
    HRESULT __stdcall LockServer(BOOL) override { return S_OK; }

    HRESULT __stdcall GetClassID(CLSID* id) override { return *id = kClassId, S_OK; }
    HRESULT __stdcall IsDirty() override { return S_OK; }
    HRESULT __stdcall InitNew() override { return initStatus; }
    HRESULT __stdcall GetSizeMax(ULONG* size) override { return *size = kSizeMax, S_OK; }
    HRESULT __stdcall GetSizeMax(ULARGE_INTEGER* size) override { return size->QuadPart = kSizeMax, S_OK; }
    HRESULT __stdcall Save(void* blob, BOOL, ULONG) override {
        return std::memcpy(blob, &state, sizeof state), S_OK;
    }
    HRESULT __stdcall Load(void* blob, ULONG) override {
        return std::memcpy(&state, blob, sizeof state), S_OK;
    }
    HRESULT __stdcall Load(IStream* stream) override { return stream->Read(&state, sizeof state, nullptr); }
    HRESULT __stdcall Save(IStream* stream, BOOL) override {
        const std::uint8_t tooMuch[kSizeMax + 1]{};
        EXPECT_EQ(stream->Write(tooMuch, sizeof tooMuch, nullptr), STG_E_MEDIUMFULL);
        return stream->Write(&state, sizeof state, nullptr);
    }
};

class PersistedObject : public testing::Test {
protected:
    const test::ComApartment com;

    PersistedObject() {
        CoRegisterClassObject(kClassId, object.Unknown(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_);
        value.Set(BaseTypeWord(TypeCode::Unknown), object.Unknown());
    }
    ~PersistedObject() override {
        CoRevokeClassObject(cookie_);
        EXPECT_EQ(object.references, 0u);
    }

    Persistent object;
    ValueRecord value;

private:
    DWORD cookie_ = 0;
};

TEST_F(PersistedObject, TravelsThroughAnyOfTheThreeInterfaces) {
    for (const IID& offered : {IID_IPersistMemory, IID_IPersistStream, IID_IPersistStreamInit}) {
        object.offered = offered;
        Bytes bytes(SerializeValue(nullptr, value, 0), 0xCC);
        SerializeValue(bytes.data(), value, bytes.size());
        EXPECT_EQ(bytes, kStream);

        object.state = 0;
        EXPECT_EQ(Read(kStream).type, OwnedTypeWord(TypeCode::Unknown));
        EXPECT_EQ(object.state, 0x1234);
    }
}

TEST_F(PersistedObject, MustAgreeToBeTheKindOfObjectThatWasStored) {
    object.offered = IID_IPersistMemory;
    const auto readAs = [](TypeCode code) {
        Bytes bytes = kStream;
        bytes[Stream("").size()] = static_cast<std::uint8_t>(code);
        return Read(bytes);
    };
    EXPECT_EQ(readAs(TypeCode::Object).object, &object.engineFace);
    EXPECT_EQ(readAs(TypeCode::NamedObject).type, OwnedTypeWord(TypeCode::NamedObject));
    object.engineFace.actsAsOtherKind = false;
    EXPECT_ENGINE_ERROR(NotObject, readAs(TypeCode::Object));
    EXPECT_ENGINE_ERROR(NotNamedObject, readAs(TypeCode::NamedObject));
}

TEST_F(PersistedObject, FailuresKeepTheirStatus) {
    EXPECT_EQ(OleStatusOf([&] { SerializeValue(value); }), E_NOINTERFACE);
    EXPECT_EQ(StatusOfReading(kStream), E_NOINTERFACE);

    object.offered = IID_IPersistStreamInit;
    object.initStatus = E_ABORT;
    EXPECT_EQ(OleStatusOf([&] { SerializeValue(value); }), E_ABORT);
    EXPECT_EQ(StatusOfReading({kStream.begin(), kStream.end() - 1}), kBadFormat);
    EXPECT_EQ(StatusOfReading(Stream("17000000 EEEEEEEE EEEEEEEE EEEEEEEE EEEEEEEE 00000000")),
              REGDB_E_CLASSNOTREG);
}

}  // namespace
}  // namespace engine
