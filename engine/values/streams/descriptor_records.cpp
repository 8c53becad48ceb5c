// The members of CMemStream that write and read type descriptors.
#include <bit>

#include "classlib/exception.h"
#include "engine/values/record/type_descriptor.h"
#include "engine/values/streams/mem_stream.h"

namespace engine {
namespace {

/// Any descriptor but an array's. What `detail` holds depends on the code.
struct PlainRecord {
    TypeCode code;
    std::uint8_t flags;
    std::uint16_t detail;
};

/// The `detail` of a string or a binary.
struct SizedDetail {
    std::int8_t form;
    std::uint8_t lengthFollows;
};

/// It is followed by the bounds, and those by the element's record.
struct ArrayRecordHead {
    TypeCode code;
    std::uint8_t flags;
    std::uint8_t hasElement;
    std::uint8_t reserved;
    std::uint32_t recordLength;
    std::uint16_t dimensionCount;
    std::uint16_t unused;
};

static_assert(sizeof(PlainRecord) == 4 && sizeof(ArrayRecordHead) == 12);

enum class RecordForm { Invalid, Bare, WithDetail, Sized, Structure, StructureRef, Array };

constexpr RecordForm FormOf(TypeCode code) {
    switch (code) {
        using enum TypeCode;
        case Decimal:
        case AssocArray: return RecordForm::WithDetail;
        case String:
        case Binary: return RecordForm::Sized;
        case Structure: return RecordForm::Structure;
        case StructureIndex:
        case StructureAssocArray: return RecordForm::StructureRef;
        case Array: return RecordForm::Array;
        case Object:
        case NamedObject:
        case Expression:
        case Unknown:
        case Variant: return RecordForm::Bare;
        default: return code >= Boolean && code <= Interval ? RecordForm::Bare : RecordForm::Invalid;
    }
}

void WriteSized(CMemStream& stream, const TypeDescriptor& descriptor) {
    const SizedDetail detail{static_cast<std::int8_t>(descriptor.second), descriptor.fixedLength != 0};
    stream.Put(PlainRecord{descriptor.code, descriptor.flags, std::bit_cast<std::uint16_t>(detail)});
    if (detail.lengthFollows) stream.Put(descriptor.fixedLength);
}

void WriteArray(CMemStream& stream, const TypeDescriptor& shape) {
    const std::uint32_t start = stream.Position();
    stream.Put(
        ArrayRecordHead{shape.code, shape.flags, shape.element != nullptr, 0, 0, shape.dimensionCount, 0});
    for (const ArrayBound bound : shape.Bounds()) stream.Put(bound);
    if (shape.element) stream.WriteTypeDescriptor(*shape.element);
    stream.Patch(start + offsetof(ArrayRecordHead, recordLength), stream.Position() - start);
}

}  // namespace

void CMemStream::WriteTypeDescriptor(const TypeDescriptor& descriptor) {
    switch (FormOf(descriptor.code)) {
        using enum RecordForm;
        case Bare: return Put(PlainRecord{descriptor.code, descriptor.flags, 0});
        case WithDetail: return Put(PlainRecord{descriptor.code, descriptor.flags, descriptor.second});
        case Sized: return WriteSized(*this, descriptor);
        case Array: return WriteArray(*this, descriptor);
        case Structure:
        case StructureRef:
            if (!WriteStructTypeRef(descriptor)) classlib::ThrowNotSupportedException();
            return;
        case Invalid: classlib::ThrowOleException(E_INVALIDARG);
    }
}

void CMemStream::PutStructTypeRef(const TypeDescriptor& descriptor) {
    const TypeCode code = descriptor.code == TypeCode::Structure ? TypeCode::StructureIndex : descriptor.code;
    Put(PlainRecord{code, descriptor.flags, descriptor.second});
}

std::int32_t CMemStream::PeekTypeDescriptorSize(std::uint32_t version) const {
    if (version == 0) return -1;
    CheckValueStreamVersion(version);
    if (Peek<TypeCode>() != TypeCode::Array) return sizeof(TypeDescriptor);
    const auto head = Peek<ArrayRecordHead>();
    PeekBytes(sizeof head + head.dimensionCount * sizeof(ArrayBound));
    return ArrayDescriptorSize(head.dimensionCount, head.hasElement != 0);
}

void CMemStream::ReadTypeDescriptor(TypeDescriptor& out, std::uint32_t version) {
    CheckValueStreamVersion(version);
    const RecordForm form = FormOf(Peek<TypeCode>());
    if (form == RecordForm::Invalid || form == RecordForm::Array) ThrowBadFormat();
    if (form == RecordForm::StructureRef) return ReadStructTypeRef(out);
    if (form == RecordForm::Structure) {
        if (!ReadInlineStructType(out, version)) ThrowBadFormat();
        return;
    }

    const auto record = Take<PlainRecord>();
    out = TypeDescriptor(record.code);
    out.flags = record.flags;
    if (form == RecordForm::WithDetail) out.second = record.detail;
    if (form == RecordForm::Sized) {
        const auto detail = std::bit_cast<SizedDetail>(record.detail);
        out.second = static_cast<std::uint16_t>(detail.form);
        if (detail.lengthFollows) out.fixedLength = Take<std::uint32_t>();
    }
}

void CMemStream::ReadArrayTypeDescriptor(TypeDescriptor& out, std::uint32_t version) {
    const std::uint32_t start = Position();
    const auto head = Take<ArrayRecordHead>();
    if (head.code != TypeCode::Array) ThrowBadFormat();
    out = TypeDescriptor(head.code);
    out.flags = head.flags;
    out.dimensionCount = head.dimensionCount;
    for (ArrayBound& bound : out.Bounds()) bound = TakeBound();
    if (head.hasElement) {
        auto* element = new (out.Bounds().data() + out.dimensionCount) TypeDescriptor;
        ReadTypeDescriptor(*element, version);
        out.element = element;
    }
    if (head.recordLength != Position() - start) ThrowBadFormat();
}

void CMemStream::ReadStructTypeRef(TypeDescriptor& out) {
    const auto record = Take<PlainRecord>();
    StructTypeRecord* structure = ResolveStructType(record.detail);
    if (!structure) ThrowBadFormat();
    out = TypeDescriptor(record.code == TypeCode::StructureAssocArray ? record.code : TypeCode::Structure);
    out.flags = record.flags;
    out.second = record.detail;
    out.structure = structure;
}

const TypeDescriptor* CMemStream::TakeTypeDescriptor(std::uint32_t version) {
    CheckValueStreamVersion(version);
    auto* descriptor = new (ArenaAlloc(copies_, PeekTypeDescriptorSize(version))) TypeDescriptor;
    if (Peek<TypeCode>() == TypeCode::Array) {
        ReadArrayTypeDescriptor(*descriptor, version);
    } else {
        ReadTypeDescriptor(*descriptor, version);
    }
    return descriptor;
}

}  // namespace engine
