#include "styleimage/client/values/str_holder.h"

#include <algorithm>

#include "standins/qvlaz/qvlaz.h"
#include "standins/qvmisc32/qvmisc32.h"

namespace styleimage::client {

CountedString* NewCountedString(const wchar_t* text) {
    return CountedStringFromUnits(text, qvmisc::TextLength(text) + 1);
}

CountedString* CountedStringFromUnits(const wchar_t* units, std::uint32_t count) {
    CountedString* const block = qvlaz::AllocateString(count);
    std::copy_n(units, count, block->Units());
    return block;
}

CountedString* CopyCountedString(const CountedString* block) {
    return CountedStringFromUnits(block->Units(), block->count);
}

void CStrHolder::InitFromText(const wchar_t* text) {
    if (!text || !*text) return InitEmpty();
    block = NewCountedString(text);
    mode = HolderMode::Owned;
}

void CStrHolder::CopyFrom(const CStrHolder& other) {
    block = other.IsBorrowed() ? other.block : other.DuplicateBlock();
    mode = other.IsBorrowed() ? HolderMode::Static : HolderMode::Owned;
}

void CStrHolder::Release() noexcept {
    if (mode != HolderMode::Owned) return;
    qvlaz::FreeString(block);
    InitEmpty();
}

void CStrHolder::Attach(const CountedString* newBlock, HolderMode newMode) noexcept {
    if (newBlock != block) Release();
    block = newBlock;
    mode = newMode;
}

wchar_t* CStrHolder::Allocate(std::uint32_t count) {
    CountedString* const fresh = qvlaz::AllocateString(count);
    Attach(fresh, HolderMode::Owned);
    return fresh->Units();
}

void CStrHolder::SetUnitAt(std::uint32_t index, wchar_t unit) {
    if (mode != HolderMode::Owned) Attach(DuplicateBlock(), HolderMode::Owned);
    const_cast<CountedString*>(block)->Units()[index] = unit;
}

void CStrHolder::AppendText(const wchar_t* text) {
    qvlaz::AppendText(*this, text);
}

void CStrHolder::AppendUnits(const wchar_t* units, std::uint32_t count) {
    qvlaz::AppendUnits(*this, units, count);
}

void CStrHolder::AppendCounted(const CountedString* text) {
    qvlaz::AppendCounted(*this, text);
}

int CStrHolder::Compare(const wchar_t* text, std::uint32_t options) const {
    return qvmisc::CompareTexts(Text(), text, options);
}

CStrHolder CStrHolder::Mid(std::uint32_t start, std::uint32_t count) const {
    const std::wstring_view part = View().substr(std::min(start, Length()), count);
    CStrHolder copy;
    *std::ranges::copy(part, copy.Allocate(part.size() + 1)).out = L'\0';
    return copy;
}

int CStrHolder::Find(const wchar_t* text, std::uint32_t start) const {
    const std::uint32_t length = qvmisc::TextLength(text);
    if (length > Length()) return kNotFound;
    for (std::uint32_t index = start; index <= Length() - length; ++index) {
        if (qvmisc::CompareUnits(Text() + index, text, length) == 0) return static_cast<int>(index);
    }
    return kNotFound;
}

}  // namespace styleimage::client
