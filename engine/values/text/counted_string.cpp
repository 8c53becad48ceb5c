#include "engine/values/text/counted_string.h"

#include <algorithm>
#include <cstring>

#include "classlib/exception.h"
#include "engine/values/memory/heap.h"
#include "syslayer/text/code_page.h"

namespace engine {
namespace {

/// What is really allocated; the units follow it.
struct HeapString {
    std::uint32_t capacity;
    CountedString string;
};

constexpr std::uint64_t kMaxCount = (kMaxBlockSize - sizeof(HeapString)) / sizeof(wchar_t);

const HeapString* HeapStringOf(const CountedString* block) {
    return reinterpret_cast<const HeapString*>(block + 1) - 1;
}

CountedString* CopyUnits(CountedString* block, const wchar_t* units) {
    if (block) std::copy_n(units, block->count, block->Units());
    return block;
}

}  // namespace

CountedString* AllocCountedString(std::uint64_t count) {
    auto* heap = static_cast<HeapString*>(AllocBytes(BlockSize(sizeof(HeapString), count, sizeof(wchar_t))));
    heap->capacity = heap->string.count = static_cast<std::uint32_t>(count);
    return &heap->string;
}

CountedString* TryAllocCountedString(std::uint64_t count) noexcept {
    return classlib::CatchAll<CountedString*>(nullptr, [count] { return AllocCountedString(count); });
}

CountedString* ReallocCountedString(CountedString* block, std::uint64_t count) {
    const std::uint64_t capacity = HeapStringOf(block)->capacity;
    if (count <= capacity) return block;

    CountedString* grown = AllocCountedString(std::max(count, std::min(capacity + capacity / 2, kMaxCount)));
    grown->count = block->count;
    CopyUnits(grown, block->Units());
    FreeCountedString(block);
    return grown;
}

CountedString* TryReallocCountedString(CountedString* block, std::uint64_t count) noexcept {
    return classlib::CatchAll<CountedString*>(nullptr, [=] { return ReallocCountedString(block, count); });
}

void FreeCountedString(const CountedString* block) noexcept {
    if (block) FreeBytes(HeapStringOf(block));
}

CountedString* MakeCountedString(std::wstring_view text) {
    CountedString* block = AllocCountedString(std::uint64_t{text.size()} + 1);
    *std::ranges::copy(text, block->Units()).out = L'\0';
    return block;
}

CountedString* DuplicateCountedString(const CountedString* block) {
    return CopyUnits(AllocCountedString(block->count), block->Units());
}

CountedString* CountedStringFromBuffer(const wchar_t* units, std::uint32_t count) noexcept {
    return CopyUnits(TryAllocCountedString(count), units);
}

void FillCountedStringFromAnsi(CountedString*& block, const char* text) {
    if (block->count == 0) return;
    const int capacity = static_cast<int>(block->count);
    const int produced = syslayer::AnsiToWide(text, syslayer::kTerminated, block->Units(), capacity);
    // A conversion that fails leaves the empty text.
    block->count = std::max(produced, 1);
    block->Units()[block->Length()] = L'\0';
}

CountedString* CountedStringFromAnsi(const char* text) {
    CountedString* block = AllocCountedString(std::strlen(text) + 1);
    FillCountedStringFromAnsi(block, text);
    return block;
}

}  // namespace engine
