/*
 * Stores a COM object as a 16-byte class identifier, a 32-bit size and a blob, and recreates it
 * from them. WithPersistence picks the interface, and overloads of the small step functions hide
 * whether the object works on raw memory or on a stream laid over the blob. Writing runs once to
 * measure and once to save, so both runs must reserve the same amounts in the same order.
 */
#include "engine/values/streams/persisted_object.h"

#include <algorithm>
#include <span>

#include "classlib/exception.h"
#include "engine/values/streams/blob_stream.h"
#include "engine/values/streams/mem_stream.h"

namespace engine {
namespace {

using classlib::ComPtr;
using classlib::ThrowIfFailed;

/// Calls `use` with the first persistence interface that the object has.
template <class Use>
void WithPersistence(IUnknown& object, Use use) {
    if (const auto memory = classlib::Query<IPersistMemory>(&object, IID_IPersistMemory)) return use(*memory);
    if (const auto stream = classlib::Query<IPersistStream>(&object, IID_IPersistStream)) return use(*stream);
    ComPtr<IPersistStreamInit> streamInit;
    // The last interface is required, so an object with none of the three throws here.
    ThrowIfFailed(object.QueryInterface(IID_IPersistStreamInit, streamInit.put_void()));
    use(*streamInit);
}

// Each step has one form for IPersistMemory and one for the two stream interfaces.

void EnsureInitialised(IPersistStream&) {}

// The writer runs twice over the same object, so the second run may find it initialised by the
// first. That status is therefore no failure.
void EnsureInitialised(auto& persist) {
    const HRESULT status = persist.InitNew();
    if (status != CO_E_ALREADYINITIALIZED) ThrowIfFailed(status);
}

std::uint32_t BlobSize(IPersistMemory& persist) {
    ULONG size = 0;
    ThrowIfFailed(persist.GetSizeMax(&size));
    return size;
}

std::uint32_t BlobSize(auto& persist) {
    ULARGE_INTEGER size{};
    ThrowIfFailed(persist.GetSizeMax(&size));
    // The size field in the stream has 32 bits, so a larger maximum cannot be recorded.
    if (size.HighPart != 0) classlib::ThrowMemoryException();
    return size.LowPart;
}

HRESULT Save(IPersistMemory& persist, std::span<std::uint8_t> blob) {
    return persist.Save(blob.data(), FALSE, blob.size());
}

HRESULT Save(auto& persist, std::span<std::uint8_t> blob) {
    // The temporary stream lives until the call returns. FALSE leaves the object's dirty state
    // alone, since this is a copy and not its regular save.
    return persist.Save(BlobStream(blob).Interface(), FALSE);
}

HRESULT Load(IPersistMemory& persist, std::span<const std::uint8_t> blob) {
    return persist.Load(const_cast<std::uint8_t*>(blob.data()), blob.size());
}

HRESULT Load(auto& persist, std::span<const std::uint8_t> blob) {
    return persist.Load(BlobStream(blob).Interface());
}

}  // namespace

void WritePersistedObject(CMemStream& stream, IUnknown* object) {
    if (!object) classlib::ThrowOleException(E_INVALIDARG);
    WithPersistence(*object, [&](auto& persist) {
        const std::uint32_t head = stream.Position();
        // The identifier's place is only reserved here and is patched once the measuring run has
        // returned. With a maximum of 100 bytes, both runs advance by 16 + 4 + 100 = 120.
        stream.Reserve(sizeof(CLSID));
        EnsureInitialised(persist);
        const std::uint32_t size = BlobSize(persist);
        stream.Put(size);
        std::uint8_t* blob = stream.Reserve(size);
        if (stream.IsMeasuring()) return;

        CLSID classId{};
        ThrowIfFailed(persist.GetClassID(&classId));
        stream.Patch(head, classId);
        // The size is only a maximum; the rest must not show what the buffer held before.
        std::fill_n(blob, size, 0);
        ThrowIfFailed(Save(persist, {blob, size}));
    });
}

ComPtr<IUnknown> ReadPersistedObject(CMemStream& stream) {
    const auto classId = stream.Take<CLSID>();
    const auto size = stream.Take<std::uint32_t>();
    // The blob is a view into the stream's data, not a copy. Its bounds are checked before any
    // object is created, so truncated data fails first.
    const std::span blob{stream.Take(size), size};

    ComPtr<IUnknown> object;
    ThrowIfFailed(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IUnknown,
                                   object.put_void()));
    WithPersistence(*object, [&](auto& persist) { ThrowIfFailed(Load(persist, blob)); });
    return object;
}

}  // namespace engine
