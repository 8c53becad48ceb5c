// The stream from which an image is read, with the checks that all parts of the loader share. An image comes
// from outside and is trusted in nothing: whatever the code generator could not have produced is bad format,
// so the evaluators can rely on loaded code as they do on compiled code.
#pragma once

#include <cstdint>
#include <span>

#include "engine/compiler/code/compile_context.h"
#include "engine/compiler/image/image_format.h"
#include "engine/values/streams/mem_stream.h"

namespace engine::runtime {

inline void RequireFormat(bool holds) {
    if (!holds) [[unlikely]]
        ThrowBadFormat();
}

/// The kind of an expression's opcode. Any other word is bad format.
NodeKind MapImageOpcode(std::uint32_t opcode);

/// The position that a stored source offset stands for.
inline compiler::SourcePosition PositionOf(std::uint32_t source) {
    RequireFormat(source <= kNoSourceOffset);
    return source == kNoSourceOffset ? kNoCompilePosition : static_cast<compiler::SourcePosition>(source);
}

/// What a type is declared for; each admits its own kinds of descriptor.
enum class TypeUse { Variable, Parameter, Field, Result, Conversion };

class ImageReader : public CMemStream {
public:
    explicit ImageReader(std::span<const std::uint8_t> image)
        : CMemStream(Reading{}, image.data(), image.size()) {}

    /// Takes a head and calls `readContents` with it. Its length, if it has one, must be what was read.
    template <class Head, class ReadContents>
    void ReadRecord(ReadContents&& readContents) {
        const std::uint32_t start = Position();
        const Head head = Take<Head>();
        readContents(head);
        if constexpr (compiler::image::HasLength<Head>) RequireFormat(head.length == Position() - start);
    }

    /// For a count by which room is allocated before the items are read.
    void RequireRoomFor(std::uint32_t count, std::uint32_t bytesEach) const {
        PeekBytes(std::uint64_t{count} * bytesEach);
    }

    /// Valid as long as the reader.
    const TypeDescriptor& TakeType(TypeUse use);

    /// A value whose payload comes from the allocator.
    ValueRecord TakeConstant(const ValueAllocator& allocator);

    /// The structure types that are complete, and which descriptors may therefore name.
    StructTypeTable types;

private:
    StructTypeRecord* ResolveStructType(std::uint16_t index) override;
};

}  // namespace engine::runtime
