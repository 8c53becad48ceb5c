// Every datum of the macro engine is one ValueRecord: a type word, a word that belongs to the variable
// rather than to its value, and 16 bytes of payload. The layout is shared with other modules and is stored
// in compiled code, so it is exact.
//
// The record itself is plain data and never frees anything. The setters overwrite whatever is there: use
// them on a record that owns nothing. Copying, moving and releasing are in value_ops.h, with ValueHolder,
// the record that releases itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/values/record/type_word.h"

struct IUnknown;

namespace engine {

struct CountedString;
struct DecimalValue;
struct IEngineObject;
struct Node;
struct SubscriptBlock;
struct TypeDescriptor;
struct ValueRecord;

namespace runtime {
class ActivationFrame;
}

/// How a member is accessed. The numbers are those of IDispatch::Invoke.
enum class DispatchKind : std::uint32_t {
    Method = 1,
    PropertyGet = 2,
    Get = 3,     ///< Method or property get, whichever the member is.
    Put = 4,     ///< A LET assignment.
    PutRef = 8,  ///< A SET assignment.
    Any = 15,    ///< For asking about a member.
};

constexpr bool IsGet(DispatchKind kind) {
    return (static_cast<std::uint32_t>(kind) & static_cast<std::uint32_t>(DispatchKind::Get)) != 0;
}

constexpr bool IsPut(DispatchKind kind) {
    constexpr auto kAnyPut =
        static_cast<std::uint32_t>(DispatchKind::Put) | static_cast<std::uint32_t>(DispatchKind::PutRef);
    return (static_cast<std::uint32_t>(kind) & kAnyPut) != 0;
}

struct BinaryPayload {
    std::uint32_t length;
    const std::uint8_t* bytes;  ///< May be null when the length is 0.

    std::span<const std::uint8_t> View() const { return {bytes, length}; }
};

/// An argument that is evaluated when it is used, in the context that passed it.
struct ExpressionPayload {
    const Node* node;
    runtime::ActivationFrame* frame;
    std::uint32_t activeObjectDepth;
};

struct ReferencePayload {
    /// In `flags`: the reference came in as an argument and is being handed on.
    static constexpr std::uint32_t kForwarded = 1;

    ValueRecord* target;
    SubscriptBlock* subscripts;  ///< Still to be applied to the target; null for none.
    std::uint32_t unused;
    std::uint32_t flags;
};

struct MemberReferencePayload {
    IEngineObject* object;
    SubscriptBlock* arguments;  ///< One group, or null for none.
    std::int32_t memberId;
    std::uint32_t extra;  ///< Handed to IEngineObject::InvokeMemberEx.
};

#pragma pack(push, 4)

struct ValueRecord {
    static constexpr std::size_t kPayloadSize = 16;
    /// The room for a decimal's digit record behind its pointer.
    static constexpr std::size_t kInlineDecimalSize = 12;

    TypeWord type = kNilType;

    // Never copied or moved with the value.
    union {
        const TypeDescriptor* descriptor = nullptr;  ///< Of a declared variable.
        DispatchKind assignKind;                     ///< Of the source of an assignment: Put or PutRef.
    };

    union {
        std::uint32_t words[kPayloadSize / 4] = {};
        std::int8_t int8;  ///< Also a boolean: true unless 0.
        std::int16_t int16;
        std::int32_t int32;
        float real4;
        double real8;
        std::int64_t currency;        ///< In units of 1/10000.
        const DecimalValue* decimal;  ///< Read through Decimal().
        const CountedString* string;
        BinaryPayload binary;
        IEngineObject* object;  ///< Objects, named objects and structures.
        IUnknown* unknown;      ///< Any value with a bit of kInterfaceMask.
        ExpressionPayload expression;
        ReferencePayload reference;
        MemberReferencePayload member;
    };

    TypeCode Code() const { return type.Code(); }
    bool Is(TypeCode code) const { return type.Is(code); }
    bool IsNil() const { return type.IsNil(); }

    /// The payload of a type whose layout is declared elsewhere: calendar values, arrays, associative arrays.
    template <class T>
    T& Payload() {
        static_assert(sizeof(T) <= kPayloadSize && alignof(T) <= alignof(std::uint32_t));
        return *static_cast<T*>(static_cast<void*>(words));
    }
    template <class T>
    const T& Payload() const {
        return const_cast<ValueRecord*>(this)->Payload<T>();
    }

    /// The digit record of a decimal. Inline digits are found by position rather than through the pointer,
    /// so a shallow copy stays valid after its source has gone.
    const DecimalValue* Decimal() const {
        return type.IsInlineDecimal() ? static_cast<const DecimalValue*>(InlineDecimalBytes()) : decimal;
    }
    void* InlineDecimalBytes() { return &words[1]; }
    const void* InlineDecimalBytes() const { return &words[1]; }

    /// For the source of an assignment: PutRef when it was marked so, else Put.
    DispatchKind AssignmentKind() const {
        return assignKind == DispatchKind::PutRef ? DispatchKind::PutRef : DispatchKind::Put;
    }

    void SetNil() { type = kNilType; }
    void SetBoolean(bool value) { SetWord(kBooleanType, value ? 1 : 0); }
    void SetInt8(std::int8_t value) { SetWord(BaseTypeWord(TypeCode::Int8), value); }
    void SetInt16(std::int16_t value) { SetWord(BaseTypeWord(TypeCode::Int16), value); }
    void SetInt32(std::int32_t value) { SetWord(kInt32Type, value); }
    void SetReal4(float value) {
        type = BaseTypeWord(TypeCode::Real4);
        real4 = value;
    }
    void SetReal8(double value) {
        type = kReal8Type;
        real8 = value;
    }
    void SetCurrency(std::int64_t units) {
        type = BaseTypeWord(TypeCode::Currency);
        currency = units;
    }

    /// Stores any payload that Payload<T>() can read back.
    template <class T>
    void Set(TypeWord word, T payload) {
        type = word;
        Payload<T>() = payload;
    }

    /// Takes over a block made by AllocCountedString or its kin.
    void SetOwnedString(const CountedString* block) { Set(OwnedTypeWord(TypeCode::String), block); }
    /// Shares a block that is never freed.
    void SetStaticString(const CountedString* block) { Set(StaticTypeWord(TypeCode::String), block); }
    void SetBorrowedString(const CountedString* block) { Set(BaseTypeWord(TypeCode::String), block); }

    /// Takes over one reference.
    void SetOwnedObject(IEngineObject* pointer) { Set(OwnedTypeWord(TypeCode::Object), pointer); }
    void SetBorrowedObject(IEngineObject* pointer) { Set(BaseTypeWord(TypeCode::Object), pointer); }
    /// Takes over one reference; the pointer may be null.
    void SetOwnedUnknown(IUnknown* pointer) { Set(OwnedTypeWord(TypeCode::Unknown), pointer); }

    /// Refers to a variable, without subscripts; there is nothing to own.
    void SetReference(ValueRecord* target) {
        Set(StaticTypeWord(TypeCode::Reference), ReferencePayload{target, nullptr, 0, 0});
    }
    void SetExpression(const ExpressionPayload& payload) { Set(BaseTypeWord(TypeCode::Expression), payload); }

private:
    void SetWord(TypeWord word, std::int32_t value) {
        type = word;
        int32 = value;
    }
};

#pragma pack(pop)

static_assert(sizeof(ValueRecord) == 24 && alignof(ValueRecord) == 4);
static_assert(offsetof(ValueRecord, descriptor) == 4 && offsetof(ValueRecord, words) == 8);

}  // namespace engine
