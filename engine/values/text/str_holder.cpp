#include "engine/values/text/str_holder.h"

namespace engine {

CStrHolder& CStrHolder::SetText(std::wstring_view text) {
    if (text.empty()) {
        Attach(&kEmptyString, HolderMode::Static);
    } else {
        Attach(MakeCountedString(text), HolderMode::Owned);
    }
    return *this;
}

void CStrHolder::MakeIndependent() {
    if (mode == HolderMode::Transient) Attach(DuplicateCountedString(block), HolderMode::Owned);
}

void CopyStrHolderToValue(ValueRecord& value, const CStrHolder& holder) {
    if (holder.mode == HolderMode::Static) {
        value.SetStaticString(holder.block);
    } else {
        value.SetOwnedString(DuplicateCountedString(holder.block));
    }
}

void MoveStrHolderToValue(ValueRecord& value, CStrHolder& holder) {
    if (holder.IsOwned()) {
        value.SetOwnedString(holder.block);
        holder.mode = HolderMode::Transient;
    } else {
        CopyStrHolderToValue(value, holder);
    }
}

void SetStringValue(ValueRecord& value, std::wstring_view text) {
    CStrHolder holder{text};
    MoveStrHolderToValue(value, holder);
}

}  // namespace engine
