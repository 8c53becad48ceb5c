// The first word of every engine value. Its low bits name the type; the bits above say what kind of
// payload follows and who frees it, so that the hot paths decide with one mask instead of a switch.
//
// A pointer payload is in one of three states: owned (released with the value), static (never freed, never
// duplicated) or borrowed (neither bit: valid only while its owner lives).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

enum class TypeCode : std::uint8_t {
    Void,
    Nil,
    Boolean,
    Int8,
    Int16,
    Int32,
    Real4,
    Real8,
    Currency,
    Decimal,
    Date,
    Time,
    DateTime,
    Interval,
    String,
    Binary,
    Object,
    NamedObject,
    Array,
    AssocArray,
    Structure,
    Expression,
    Reference,
    Unknown,  ///< A bare IUnknown.
    MemberReference,
    Variant,  ///< Descriptors only: any type.
    Reserved26,
    StructureIndex,       ///< Stored descriptors only: a structure type named by its index.
    StructureAssocArray,  ///< Descriptors only: an associative array of structures.
    Reserved29,
    Reserved30,
    Reserved31,
};

inline constexpr std::size_t kTypeCodeCount = 32;

/// The position of a type in a per-type table.
constexpr std::size_t IndexOf(TypeCode code) {
    return static_cast<std::size_t>(code) % kTypeCodeCount;
}

/// A set of type-word bits.
using TypeMask = std::uint32_t;

inline constexpr TypeMask kTypeCodeMask = 0x1F;
inline constexpr TypeMask kUnknownBit = 1u << 17;
inline constexpr TypeMask kNamedObjectBit = 1u << 18;  ///< Named objects and structures.
inline constexpr TypeMask kObjectBit = 1u << 19;
inline constexpr TypeMask kExpressionBit = 1u << 20;
inline constexpr TypeMask kReferenceBit = 1u << 21;  ///< References and member references.
inline constexpr TypeMask kNumericBit = 1u << 22;    ///< Nil, booleans and all numbers.
inline constexpr TypeMask kPointerBit = 1u << 23;
inline constexpr TypeMask kDeclaredBit = 1u << 27;  ///< A variable whose second word is its descriptor.
inline constexpr TypeMask kInlineDecimalBit = 1u << 29;
inline constexpr TypeMask kStaticBit = 1u << 30;
inline constexpr TypeMask kOwnedBit = 1u << 31;

/// Attributes of the variable rather than of its value; no copy or move carries them.
inline constexpr TypeMask kVariableMask = 0x0F000000;
/// How the payload is held.
inline constexpr TypeMask kStorageMask = kInlineDecimalBit | kStaticBit | kOwnedBit;
/// Values whose payload is an engine object.
inline constexpr TypeMask kEngineObjectMask = kNamedObjectBit | kObjectBit;
/// Values whose payload is any COM interface.
inline constexpr TypeMask kInterfaceMask = kUnknownBit | kEngineObjectMask;
/// Expressions and references: what subscripting and assignment resolve.
inline constexpr TypeMask kDeferredMask = kExpressionBit | kReferenceBit;
/// Everything that stands for another value: what conversions resolve.
inline constexpr TypeMask kIndirectMask = kEngineObjectMask | kDeferredMask;

struct TypeWord {
    std::uint32_t bits;

    constexpr TypeCode Code() const { return static_cast<TypeCode>(bits & kTypeCodeMask); }
    constexpr std::size_t Index() const { return bits & kTypeCodeMask; }
    constexpr bool Is(TypeCode code) const { return Code() == code; }
    /// True when any bit of the mask is set.
    constexpr bool Has(TypeMask mask) const { return (bits & mask) != 0; }

    constexpr bool IsNil() const { return Is(TypeCode::Nil); }
    constexpr bool IsNumeric() const { return Has(kNumericBit); }
    constexpr bool IsEngineObject() const { return Has(kEngineObjectMask); }
    constexpr bool IsContainer() const { return Is(TypeCode::Array) || Is(TypeCode::AssocArray); }
    constexpr bool IsDeferred() const { return Has(kDeferredMask); }
    constexpr bool IsIndirect() const { return Has(kIndirectMask); }
    constexpr bool IsDeclared() const { return Has(kDeclaredBit); }
    constexpr bool IsInlineDecimal() const { return Has(kInlineDecimalBit); }
    constexpr bool IsStatic() const { return Has(kStaticBit); }
    constexpr bool OwnsPayload() const { return Has(kOwnedBit); }
    constexpr bool BorrowsPayload() const {
        return (bits & (kOwnedBit | kStaticBit | kPointerBit)) == kPointerBit;
    }

    [[nodiscard]] constexpr TypeWord With(TypeMask mask) const { return {bits | mask}; }
    [[nodiscard]] constexpr TypeWord Without(TypeMask mask) const { return {bits & ~mask}; }

    friend constexpr bool operator==(TypeWord, TypeWord) = default;
};

/// The word that a fresh value of the type carries; a pointer payload counts as borrowed.
constexpr TypeWord BaseTypeWord(TypeCode code) {
    const TypeWord plain{static_cast<std::uint32_t>(code)};
    switch (code) {
        using enum TypeCode;
        case Nil:
        case Boolean:
        case Int8:
        case Int16:
        case Int32:
        case Real4:
        case Real8:
        case Currency: return plain.With(kNumericBit);
        case Decimal: return plain.With(kNumericBit | kPointerBit);
        case String:
        case Binary:
        case Array:
        case AssocArray: return plain.With(kPointerBit);
        case Object: return plain.With(kPointerBit | kObjectBit);
        case NamedObject:
        case Structure: return plain.With(kPointerBit | kNamedObjectBit);
        case Expression: return plain.With(kExpressionBit);
        case Reference:
        case MemberReference: return plain.With(kPointerBit | kReferenceBit);
        case Unknown: return plain.With(kPointerBit | kUnknownBit);
        default: return plain;
    }
}

constexpr TypeWord OwnedTypeWord(TypeCode code) {
    return BaseTypeWord(code).With(kOwnedBit);
}

constexpr TypeWord StaticTypeWord(TypeCode code) {
    return BaseTypeWord(code).With(kStaticBit);
}

inline constexpr TypeWord kNilType = BaseTypeWord(TypeCode::Nil);
inline constexpr TypeWord kBooleanType = BaseTypeWord(TypeCode::Boolean);
inline constexpr TypeWord kInt32Type = BaseTypeWord(TypeCode::Int32);
inline constexpr TypeWord kReal8Type = BaseTypeWord(TypeCode::Real8);
inline constexpr TypeWord kInlineDecimalType = BaseTypeWord(TypeCode::Decimal).With(kInlineDecimalBit);

/// One entry for each type code, indexed by TypeWord::Index.
template <class Entry>
using TypeTable = std::array<Entry, kTypeCodeCount>;

}  // namespace engine
