// An object travels in a value stream as its class identifier and a blob of its own making. It is asked
// for IPersistMemory, IPersistStream and IPersistStreamInit, in that order, and the first it has is used.
// Every call that fails is thrown as an OLE exception.
#pragma once

#include "classlib/com_ptr.h"

namespace engine {

class CMemStream;

/// Writes the class identifier, the blob's size and the blob. A null object is E_INVALIDARG.
void WritePersistedObject(CMemStream& stream, IUnknown* object);

/// Creates an object of the class that the stream names and lets it load its blob.
classlib::ComPtr<IUnknown> ReadPersistedObject(CMemStream& stream);

}  // namespace engine
