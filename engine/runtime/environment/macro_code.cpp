#include "engine/runtime/environment/macro_code.h"

#include <cstring>

#include "engine/compiler/image/image_format.h"
#include "engine/values/errors/raise.h"
#include "engine/values/stack/arg_frame.h"
#include "engine/values/streams/mem_stream.h"
#include "engine/values/text/name_hash.h"

namespace engine::runtime {
namespace {

using namespace compiler::image;

constexpr wchar_t kMemberName[] = L"GETMACROCODE";

DISPID MacroCodeMemberOf(IEngineObject& owner) {
    static DISPID cached = kNoMember;
    if (cached == kNoMember || owner.IsMember(cached, kMemberName) != 0) {
        cached = owner.MemberIdByFoldedName(kMemberName, HashName(kMemberName));
    }
    if (cached == kNoMember) RaiseRuntimeError(EngineError::UndefinedMethod);
    return cached;
}

void SkipHeader(CMemStream& image) {
    Header header{};
    std::memcpy(&header, image.PeekBytes(kPlainHeaderSize), kPlainHeaderSize);
    if (header.zero != 0 || header.size < kPlainHeaderSize) ThrowBadFormat();
    image.Take(header.size);
}

/// Answers the section's contents.
const std::uint8_t* TakeSection(CMemStream& image) {
    return image.Take(image.Take<SectionHead>().size);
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
    TakeSection(stream);
    return TakeSection(stream) - sizeof(SectionHead::size);
}

std::optional<std::span<const std::uint8_t>> DeclarationRecordsAt(const std::uint8_t* block) {
    SectionHead head;
    std::memcpy(&head, block - sizeof head.tag, sizeof head);
    if (head.tag != BlockTag::Declarations) return std::nullopt;
    return std::span{block + sizeof head.size, head.size};
}

}  // namespace engine::runtime
