#include "engine/runtime/environment/macro_code.h"

#include <cstring>

#include "engine/values/errors/raise.h"
#include "engine/values/stack/arg_frame.h"
#include "engine/values/streams/mem_stream.h"
#include "engine/values/text/name_hash.h"

namespace engine::runtime {
namespace {

constexpr wchar_t kMemberName[] = L"GETMACROCODE";

constexpr std::uint32_t kHeaderSizeOffset = 20;
constexpr std::uint32_t kShortestHeader = 30;
constexpr std::uint32_t kDeclarationsTag = 0x7000;

struct BlockHead {
    std::uint32_t tag;
    std::uint32_t length;
};

DISPID MacroCodeMemberOf(IEngineObject& owner) {
    static DISPID cached = kNoMember;
    if (cached == kNoMember || owner.IsMember(cached, kMemberName) != 0) {
        cached = owner.MemberIdByFoldedName(kMemberName, HashName(kMemberName));
    }
    if (cached == kNoMember) RaiseRuntimeError(EngineError::UndefinedMethod);
    return cached;
}

void SkipHeader(CMemStream& image) {
    const std::uint8_t* header = image.PeekBytes(kShortestHeader);
    if (header[0] != 0 || header[1] != 0 || header[kHeaderSizeOffset] < kShortestHeader) ThrowBadFormat();
    image.Take(header[kHeaderSizeOffset]);
}

/// Answers the block's contents.
const std::uint8_t* TakeBlock(CMemStream& image) {
    return image.Take(image.Take<BlockHead>().length);
}

}  // namespace

const std::uint8_t* FetchMacroCode(IEngineObject& owner, const CountedString& name, ValueRecord& image) {
    const DISPID member = MacroCodeMemberOf(owner);
    CArgFrame arguments(1);
    arguments[0].SetBorrowedString(&name);
    owner.InvokeMember(member, kMemberName, DispatchKind::Get, arguments, image);
    if (!image.Is(TypeCode::Binary)) RaiseRuntimeError(EngineError::TypeMismatch);
    MakeValueOwned(image);

    CMemStream stream{CMemStream::Reading{}, image.binary.bytes, image.binary.length};
    SkipHeader(stream);
    TakeBlock(stream);
    return TakeBlock(stream) - sizeof(BlockHead::length);
}

std::optional<std::span<const std::uint8_t>> DeclarationRecordsAt(const std::uint8_t* block) {
    BlockHead head;
    std::memcpy(&head, block - sizeof head.tag, sizeof head);
    if (head.tag != kDeclarationsTag) return std::nullopt;
    return std::span{block + sizeof head.length, head.length};
}

}  // namespace engine::runtime
