// The type libraries that a project refers to, in the order in which they were added, and the pool of their
// constants. Adding a reference only notes it: its library is loaded once, when constants are next asked for.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/runtime/environment/constant_pool.h"
#include "engine/values/objects/engine_object.h"
#include "engine/values/record/container_payloads.h"

namespace engine::runtime {

class ReferenceItem;

class ReferenceList {
public:
    ReferenceList();
    ~ReferenceList();

    /// The library that holds the object's type information.
    void AddObject(IEngineObject& object);
    void AddRegistered(const GUID& libraryId, WORD majorVersion, WORD minorVersion);
    /// The library of an object that is created for the purpose.
    void AddProgId(std::wstring_view programmaticId);
    /// Something that is an ITypeLib; may be null.
    void AddLibraryObject(IUnknown* library);
    void AddFile(std::wstring_view path);

    /// Takes the rows that List gives. At a row of any other shape it stops with "invalid value".
    void AddList(const AssocArrayValue& rows);
    void List(ValueRecord& result) const;
    /// Also frees the constants.
    void Clear();

    /// Imports the references that are new since the last call. Null while there are no constants.
    const ConstantPool* ImportConstants();
    std::wstring TakeDuplicateName() { return pool_.TakeDuplicateName(); }

private:
    void AddRow(const ValueRecord& row);
    void FreeConstantPool();

    std::vector<std::shared_ptr<ReferenceItem>> items_;
    std::size_t importedCount_ = 0;
    std::uint32_t clears_ = 0;  ///< Tells an import that the list was cleared while it ran.
    ConstantPool pool_;
};

}  // namespace engine::runtime
