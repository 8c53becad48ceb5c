// A settings record that is kept as one serialised engine value: an associative array whose first entry,
// whatever its key, is the associative array of the items. It is read whole, changed in memory, and
// written back whole. Nothing here throws.
#pragma once

#include <memory>
#include <string>

#include "engine/values/containers/assoc_array.h"
#include "engine/values/record/value_ops.h"

namespace envtool {

/// The items of a value of that shape; null for any other value.
engine::AssocArrayValue* ItemsOf(const engine::ValueRecord& value);

/// A nil value; null when memory runs out.
std::unique_ptr<engine::ValueHolder> NewValueRecord();

class RecordItems {
public:
    /// `path` lies below the maker's key. Unless `userOnly`, the machine's value serves for a missing one.
    bool LoadValue(const std::string& path, bool userOnly);
    /// Starts without items when there is nothing to load.
    bool LoadOrCreateValue(const std::string& path, bool userOnly);
    /// Writes the value into the user's key if an item was stored, and lets go of it.
    void WriteBack();

    /// Null when there is no such item. Names match regardless of case and width.
    const engine::ValueRecord* FindNamedItem(const std::string& name) const;
    const engine::ValueRecord* FindIndexedItem(int number) const;

    bool PutNamedItem(const std::string& name, const engine::ValueRecord& item);
    bool PutIndexedItem(int number, const engine::ValueRecord& item);

private:
    bool Hold(std::unique_ptr<engine::ValueHolder> value);
    template <typename Store>
    bool Put(const engine::ValueRecord& item, Store store);

    std::wstring path_;
    bool userOnly_ = false;
    std::unique_ptr<engine::ValueHolder> value_;
    engine::AssocArrayValue* items_ = nullptr;  ///< Inside the value.
    bool changed_ = false;
};

}  // namespace envtool
