#include "envtool/records/record_items.h"

#include "engine/values/streams/registry_values.h"
#include "engine/values/text/str_holder.h"
#include "envtool/support/attempt.h"
#include "syslayer/text/code_page.h"

namespace envtool {
namespace {

using engine::KeyValueStatus;
using engine::TypeCode;
using engine::ValueHolder;
using engine::ValueRecord;

const ValueRecord* ValueOf(const engine::AssocEntry* entry) {
    return entry ? &entry->value : nullptr;
}

}  // namespace

engine::AssocArrayValue* ItemsOf(const ValueRecord& value) {
    engine::AssocEntry* first = value.Is(TypeCode::AssocArray) ? engine::AssocOf(value).first : nullptr;
    return first && first->value.Is(TypeCode::AssocArray) ? &engine::AssocOf(first->value) : nullptr;
}

std::unique_ptr<ValueHolder> NewValueRecord() {
    return Attempt([] { return std::make_unique<ValueHolder>(); });
}

bool RecordItems::LoadValue(const std::string& path, bool userOnly) {
    return Attempt([&] {
        path_ = syslayer::ToWide(path);
        userOnly_ = userOnly;
        auto value = NewValueRecord();
        return value && engine::ReadValueFromKeyW(path_.c_str(), userOnly, *value) == KeyValueStatus::Done &&
               Hold(std::move(value));
    });
}

bool RecordItems::LoadOrCreateValue(const std::string& path, bool userOnly) {
    return LoadValue(path, userOnly) || Attempt([&] {
               auto value = NewValueRecord();
               if (!value || path_.empty()) return false;
               engine::InitEmptyAssocValue(*value);
               const engine::CStrHolder key{path_};
               engine::InitEmptyAssocValue(
                   engine::GetOrAddAssocEntryByName(engine::AssocOf(*value), key.block)->value);
               return Hold(std::move(value));
           });
}

bool RecordItems::Hold(std::unique_ptr<ValueHolder> value) {
    engine::AssocArrayValue* items = ItemsOf(*value);
    if (!items) return false;
    value_ = std::move(value);
    items_ = items;
    changed_ = false;
    return true;
}

void RecordItems::WriteBack() {
    if (changed_) Attempt([this] { return engine::WriteAssocToKeyW(path_.c_str(), userOnly_, *value_); });
    *this = {};
}

const ValueRecord* RecordItems::FindNamedItem(const std::string& name) const {
    if (!items_) return nullptr;
    return Attempt([&] { return ValueOf(engine::LookupAssocEntryByText(*items_, syslayer::ToWide(name))); });
}

const ValueRecord* RecordItems::FindIndexedItem(int number) const {
    return items_ ? ValueOf(engine::LookupAssocEntryByNumber(*items_, number)) : nullptr;
}

template <typename Store>
bool RecordItems::Put(const ValueRecord& item, Store store) {
    return items_ && Attempt([&] {
               ValueHolder copy;
               engine::DuplicateValue(copy, item);
               store(copy);
               return changed_ = true;
           });
}

bool RecordItems::PutNamedItem(const std::string& name, const ValueRecord& item) {
    return Put(item, [&](ValueRecord& copy) {
        engine::SetAssocItemByName(*items_, engine::CStrHolder{syslayer::ToWide(name)}.block, copy);
    });
}

bool RecordItems::PutIndexedItem(int number, const ValueRecord& item) {
    return Put(item, [&](ValueRecord& copy) { engine::SetAssocItemByNumber(*items_, number, copy); });
}

}  // namespace envtool
