// The engine does not know where macro libraries are kept. Its host registers a loader, or else the library
// server does so when it is created.
#pragma once

#include "classlib/win32.h"

namespace engine::runtime {

class LibraryLoader {
public:
    /// Compiles or loads the library of that name into the empty unit, or raises an error. The unit answers
    /// QueryInterface for kIidUnit.
    virtual void Load(const wchar_t* name, IUnknown& unit) = 0;

protected:
    ~LibraryLoader() = default;
};

/// The loader has to live until it is replaced; null removes it.
void SetLibraryLoader(LibraryLoader* loader) noexcept;

/// Creates the library server when there is no loader yet. Without one even then, it raises "class not
/// registered".
LibraryLoader& RequireLibraryLoader();

}  // namespace engine::runtime
