// A cursor over one block of memory, which it does not own. It carries value streams, module images and
// declaration records: little-endian fields without gaps, so that nothing in the block is aligned.
//
// A writer runs twice over the same code, first on a stream that only measures and then on one over a
// buffer of the measured size. A reader trusts nothing: whatever would pass the end is bad format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/values/memory/arena.h"
#include "engine/values/text/value_allocator.h"

namespace engine {

struct ArrayBound;
struct CountedString;
struct StructTypeRecord;
struct TypeDescriptor;
struct ValueRecord;

/// The version of value items and type-descriptor records, whatever the version of what contains them.
inline constexpr std::uint32_t kValueStreamVersion = 1;
inline constexpr std::uint32_t kImageFormatVersion = 3;

/// Throws the OLE exception for data that is not what its reader expects.
[[noreturn]] void ThrowBadFormat();

/// Raises an error for any version but kValueStreamVersion.
void CheckValueStreamVersion(std::uint32_t version);

/// Raises an error for an image format that is newer than this engine's.
void CheckImageFormatVersion(std::uint32_t version);

/// The values that a reader lets through, at every level of nesting.
enum class ItemKinds {
    Any,
    Constants,  ///< Scalars, strings, binaries and associative arrays; any other type is bad format.
};

class CMemStream {
public:
    enum class Mode { Write, Read, Measure };
    struct Reading {};

    /// Writes into `buffer`, or only measures when it is null.
    explicit CMemStream(void* buffer = nullptr, std::uint32_t size = 0) { BeginWriting(buffer, size); }
    /// Reads `data`.
    CMemStream(Reading, const void* data, std::uint32_t size)
        : mode_(Mode::Read), limit_(size), base_(static_cast<std::uint8_t*>(const_cast<void*>(data))) {}

    CMemStream(const CMemStream&) = delete;
    CMemStream& operator=(const CMemStream&) = delete;
    virtual ~CMemStream() = default;

    /// Starts over at position 0, as the writing constructor does.
    void BeginWriting(void* buffer, std::uint32_t size) {
        mode_ = buffer ? Mode::Write : Mode::Measure;
        cursor_ = 0;
        limit_ = buffer ? size : UINT32_MAX;
        base_ = static_cast<std::uint8_t*>(buffer);
    }

    bool IsMeasuring() const { return mode_ == Mode::Measure; }
    std::uint32_t Position() const { return cursor_; }
    std::uint32_t Remaining() const { return limit_ - cursor_; }

    // Writing. Passing the end of the buffer throws the memory exception.

    /// Advances over the next bytes and answers where they are, or null when measuring.
    std::uint8_t* Reserve(std::uint64_t bytes);
    void PutBytes(const void* data, std::uint64_t bytes);
    void PutCountedString(const CountedString* text);

    template <class T>
    void Put(const T& field) {
        static_assert(std::is_trivially_copyable_v<T>);
        PutBytes(&field, sizeof field);
    }

    /// Overwrites a field that was put at `position`, for a length or count known only afterwards.
    template <class T>
    void Patch(std::uint32_t position, const T& field) {
        if (!IsMeasuring()) std::memcpy(base_ + position, &field, sizeof field);
    }

    // Reading.

    /// Where the next bytes are, without advancing.
    const std::uint8_t* PeekBytes(std::uint64_t bytes) const {
        if (bytes > Remaining()) ThrowBadFormat();
        return base_ + cursor_;
    }

    const std::uint8_t* Take(std::uint64_t bytes) {
        const std::uint8_t* taken = PeekBytes(bytes);
        cursor_ += static_cast<std::uint32_t>(bytes);
        return taken;
    }

    template <class T>
    T Peek() const {
        static_assert(std::is_trivially_copyable_v<T>);
        T field;
        std::memcpy(&field, PeekBytes(sizeof field), sizeof field);
        return field;
    }

    template <class T>
    T Take() {
        const T field = Peek<T>();
        cursor_ += sizeof field;
        return field;
    }

    /// Takes a 32-bit count of things that follow, each at least `bytesEach` long, if so many can follow.
    std::uint32_t TakeCount(std::uint32_t bytesEach) {
        const auto count = Take<std::uint32_t>();
        PeekBytes(std::uint64_t{count} * bytesEach);
        return count;
    }

    /// A text with a count of at least 1 that ends in NUL. It is valid while the stream and its data are.
    const CountedString* TakeCountedString();

    /// One dimension of an array, all of whose subscripts are 32-bit integers.
    ArrayBound TakeBound();

    // Values. A value stream is a header and one item.

    void WriteHeader();
    void WriteItem(const ValueRecord& value);

    /// Both overwrite `out` without releasing it. After a failure it holds what was read so far, or nil,
    /// and the caller releases it. Read only constants into an arena: nothing there is ever released.
    void ReadValue(ValueRecord& out, ValueAllocator allocator = {}, ItemKinds kinds = ItemKinds::Any);
    void ReadItem(ValueRecord& out, std::uint32_t version, ValueAllocator allocator = {},
                  ItemKinds kinds = ItemKinds::Any);

    // Type-descriptor records.

    /// Writes any descriptor; structure types go through WriteStructTypeRef.
    void WriteTypeDescriptor(const TypeDescriptor& descriptor);

    /// The bytes of memory that the descriptor at the cursor needs; -1 for version 0, which has none.
    std::int32_t PeekTypeDescriptorSize(std::uint32_t version) const;
    /// Reads a descriptor that is not an array's.
    void ReadTypeDescriptor(TypeDescriptor& out, std::uint32_t version);
    /// `out` heads a block of PeekTypeDescriptorSize bytes.
    void ReadArrayTypeDescriptor(TypeDescriptor& out, std::uint32_t version);
    void ReadStructTypeRef(TypeDescriptor& out);
    /// Reads a descriptor of either kind into memory that lasts as long as the stream.
    const TypeDescriptor* TakeTypeDescriptor(std::uint32_t version);

protected:
    // Structure types mean something only inside a module image, whose streams override these. A plain
    // stream declines: writing one is then not supported, and reading one is bad format.

    /// Writes the reference to the descriptor's type, usually with PutStructTypeRef.
    virtual bool WriteStructTypeRef(const TypeDescriptor&) { return false; }
    /// Reads a structure type that is spelled out at the cursor.
    virtual bool ReadInlineStructType(TypeDescriptor&, std::uint32_t /*version*/) { return false; }
    /// The type with that index in the image's type table, or null.
    virtual StructTypeRecord* ResolveStructType(std::uint16_t /*index*/) { return nullptr; }

    /// Writes a reference to the descriptor's type by its index in the type table.
    void PutStructTypeRef(const TypeDescriptor& descriptor);

private:
    Mode mode_;
    std::uint32_t cursor_ = 0;
    std::uint32_t limit_;
    std::uint8_t* base_;
    Arena copies_;  ///< What was read and cannot be used where it lies.
};

}  // namespace engine
