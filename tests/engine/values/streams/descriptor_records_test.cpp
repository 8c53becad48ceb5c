#include "engine/values/streams/mem_stream.h"
#include "tests/engine/values/streams/stream_fixtures.h"

namespace engine {
namespace {

using namespace test;

int someType;
StructTypeRecord* const kTypeAtTwo = reinterpret_cast<StructTypeRecord*>(&someType);

/// A stream whose type table has one type, at index 2.
class ImageStream : public CMemStream {
public:
    using CMemStream::CMemStream;

private:
    bool WriteStructTypeRef(const TypeDescriptor& descriptor) override {
        PutStructTypeRef(descriptor);
        return true;
    }
    StructTypeRecord* ResolveStructType(std::uint16_t index) override {
        return index == 2 ? kTypeAtTwo : nullptr;
    }
};

TypeDescriptor Plain(TypeCode code, std::uint8_t flags, std::uint16_t second, std::uint32_t third) {
    TypeDescriptor descriptor(code);
    descriptor.flags = flags;
    descriptor.second = second;
    descriptor.fixedLength = third;
    return descriptor;
}

Bytes Written(const TypeDescriptor& descriptor) {
    Bytes bytes(64);
    ImageStream stream(bytes.data(), bytes.size());
    stream.WriteTypeDescriptor(descriptor);
    bytes.resize(stream.Position());
    return bytes;
}

HRESULT StatusOfTaking(const Bytes& bytes) {
    return OleStatusOf(
        [&] { ImageStream(CMemStream::Reading{}, bytes.data(), bytes.size()).TakeTypeDescriptor(1); });
}

TEST(DescriptorRecords, PlainRecordsHaveTheirBytes) {
    const auto structure = reinterpret_cast<std::uintptr_t>(kTypeAtTwo);
    const struct {
        TypeDescriptor descriptor;
        const char* record;
    } cases[] = {
        {Plain(TypeCode::Int32, 1, 0, 0), "05 01 0000"},
        {Plain(TypeCode::Decimal, 0, 0xFE0A, 0), "09 00 0A FE"},
        {Plain(TypeCode::String, 0, 0, 0), "0E 00 00 00"},
        {Plain(TypeCode::String, 0, 1, 300), "0E 00 01 01 2C010000"},
        {Plain(TypeCode::Binary, 0, 0xFFFF, 8), "0F 00 FF 01 08000000"},
        {Plain(TypeCode::AssocArray, 0, 14, 0), "13 00 0E00"},
        {Plain(TypeCode::Structure, 1, 2, structure), "1B 01 0200"},
        {Plain(TypeCode::StructureAssocArray, 0, 2, structure), "1C 00 0200"},
    };
    for (const auto& [descriptor, record] : cases) {
        const Bytes bytes = Hex(record);
        EXPECT_EQ(Written(descriptor), bytes) << record;
        ImageStream stream(CMemStream::Reading{}, bytes.data(), bytes.size());
        EXPECT_EQ(std::memcmp(stream.TakeTypeDescriptor(1), &descriptor, sizeof descriptor), 0) << record;
        EXPECT_EQ(stream.Remaining(), 0u) << record;
    }
}

TEST(DescriptorRecords, ArrayRecordCarriesBoundsAndElement) {
    const Bytes bytes = Hex("1200 01 00 1C000000 01000000  03000000 FFFFFFFF  0E000001 0A000000");
    const TypeDescriptor element = Plain(TypeCode::String, 0, 0, 10);
    const auto shape = MakeArrayShape(Bounds{{3, -1}}, &element);
    EXPECT_EQ(Written(*shape), bytes);

    ImageStream stream(CMemStream::Reading{}, bytes.data(), bytes.size());
    EXPECT_EQ(stream.PeekTypeDescriptorSize(0), -1);
    EXPECT_EQ(stream.PeekTypeDescriptorSize(1), 24);
    EXPECT_ENGINE_ERROR(BadFileVersion, stream.PeekTypeDescriptorSize(2));
    EXPECT_EQ(CompareTypeDescriptors(*stream.TakeTypeDescriptor(1), *shape), DescriptorMatch::Same);
    for (auto end = bytes.begin(); end != bytes.end(); ++end) {
        EXPECT_EQ(StatusOfTaking({bytes.begin(), end}), kBadFormat);
    }
}

TEST(DescriptorRecords, MalformedRecordsAreBadFormat) {
    const char* const records[] = {
        "00000000",
        "01000000",
        "16000000",
        "25000000",
        "14000000",
        "1B000300",
        "1200 00 00 10000000 00000000 00000000",
        "1200 00 00 14000000 01000000  FFFFFFFF 00000000",
        "1200 01 00 18000000 00000000  1200 00 00 0C000000 00000000",
    };
    for (const char* record : records) EXPECT_EQ(StatusOfTaking(Hex(record)), kBadFormat) << record;
}

}  // namespace
}  // namespace engine
