// The named constants of the type libraries that an environment refers to: the members of their enumerations
// and the constants of their modules. The first definition of a name wins.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "classlib/win32.h"
#include "engine/values/names/name_pool.h"
#include "engine/values/record/value_ops.h"

namespace engine::runtime {

class ConstantPool {
public:
    /// What was imported before a failure stays. A name that one type defines twice is a duplicate constant.
    void Import(ITypeLib& library);

    /// Null when there is no such constant. The value lives as long as the pool.
    const ValueRecord* Find(const wchar_t* foldedName, std::uint32_t hash) const;
    bool IsEmpty() const { return constants_.empty(); }

    /// The folded name that the last duplicate-constant error was about, once; otherwise empty.
    std::wstring TakeDuplicateName() { return std::exchange(duplicateName_, {}); }

private:
    struct Constant {
        std::wstring foldedName;
        ValueHolder value;
        std::uint32_t typeNumber = 0;  ///< Which of the imported types defines it.
    };

    void ImportType(ITypeInfo& type);
    void ImportVariable(ITypeInfo& type, UINT index);

    std::map<NameKey, std::unique_ptr<Constant>> constants_;
    std::uint32_t importedTypes_ = 0;
    std::wstring duplicateName_;
};

}  // namespace engine::runtime
