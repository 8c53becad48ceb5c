#include "engine/values/containers/array.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "classlib/scope_exit.h"
#include "engine/values/containers/assoc_array.h"
#include "engine/values/conversion/conversions.h"
#include "engine/values/errors/raise.h"
#include "engine/values/errors/stack_limit.h"

namespace engine {
namespace {

using Bounds = std::span<const ArrayBound>;

constexpr std::uint64_t kMaxElements = kMaxBlockSize / sizeof(ValueRecord);

/// The system heap gives a block of this size or more pages of its own, and hands them back when the block is
/// freed. An array that large which is made and dropped over and over, as a procedure's local is, would then
/// have each of its pages faulted in anew every time, so the elements of the last one that went are kept for
/// the next. A block larger than kLargestKept goes back, lest a huge array that is used once hold its memory
/// on. The engine runs on one thread at a time.
class SpareElements {
public:
    static constexpr std::uint64_t kLargeBlockSize = 0x7F000;
    static constexpr std::uint64_t kLargestKept = 16 << 20;

    /// A block for at least `capacity` records, uninitialised.
    ValueRecord* Take(std::uint32_t capacity) {
        if (block_ && capacity <= capacity_ && capacity >= capacity_ / 2) {
            capacity_ = 0;
            return std::exchange(block_, nullptr);
        }
        return AllocItems<ValueRecord>(capacity);
    }

    /// Frees the block, or keeps it in place of the last one.
    void Give(ValueRecord* block, std::uint32_t capacity) noexcept {
        const std::uint64_t size = capacity * std::uint64_t{sizeof(ValueRecord)};
        if (!block || size < kLargeBlockSize || size > kLargestKept) return FreeBytes(block);
        FreeBytes(std::exchange(block_, block));
        capacity_ = capacity;
    }

private:
    ValueRecord* block_ = nullptr;
    std::uint32_t capacity_ = 0;
};

constinit SpareElements spareElements;

/// Null unless the elements are structures.
StructTypeRecord* StructureTypeOf(const ArrayValue& array) {
    const TypeDescriptor* element = ElementTypeOf(array);
    return element && element->code == TypeCode::Structure ? element->structure : nullptr;
}

void FreeShape(const ArrayValue& array) noexcept {
    if (StructTypeRecord* type = StructureTypeOf(array)) structureTypeServices.releaseStructureType(*type);
    FreeBytes(array.shape);
}

void MarkDeclared(ValueRecord& element, const TypeDescriptor* elementType) {
    element.descriptor = elementType;
    element.type = element.type.With(kDeclaredBit);
}

/// Fills an element that owns nothing with a value that needs no conversion.
void MoveIntoElement(const ArrayValue& array, std::uint32_t index, ValueRecord& value) noexcept {
    ValueRecord& element = array.elements[index];
    MoveValueRaw(element, value);
    if (array.shape->element && !element.IsNil()) MarkDeclared(element, array.shape->element);
}

/// Stores the elements that `bounds` spans from the flat index `next` on, and advances `next` over them.
void StoreDimension(AssocArrayValue& target, const ArrayValue& source, Bounds bounds, std::uint32_t& next) {
    CheckStackLimit();
    for (std::int32_t offset = 0; offset < bounds[0].count; ++offset) {
        ValueHolder value;
        if (bounds.size() == 1) {
            CopyValue(value, GetArrayElement(source, next++));
        } else {
            InitEmptyAssocValue(value);
            StoreDimension(AssocOf(value), source, bounds.subspan(1), next);
        }
        SetAssocItemByNumber(target, bounds[0].lower + offset, value);
    }
}

/// The flat index under `to` of the element at `index` under `from`, if its subscripts exist there.
std::optional<std::uint32_t> TranslateIndex(std::uint32_t index, Bounds from, Bounds to) {
    std::uint32_t translated = 0;
    std::uint32_t stride = 1;
    for (std::size_t fromEnd = 1; fromEnd <= std::max(from.size(), to.size()); ++fromEnd) {
        const ArrayBound before = fromEnd <= from.size() ? from[from.size() - fromEnd]
                                                         : ArrayBound{1, to[to.size() - fromEnd].lower};
        const ArrayBound after = fromEnd <= to.size() ? to[to.size() - fromEnd] : ArrayBound{1, before.lower};
        const std::int64_t offset = std::int64_t{before.lower} + index % before.count - after.lower;
        if (offset < 0 || offset >= after.count) return std::nullopt;
        translated += static_cast<std::uint32_t>(offset) * stride;
        stride *= after.count;
        index /= before.count;
    }
    return translated;
}

/// Whether the shape only moves the end of the first dimension, so that every element keeps its flat index.
bool KeepsLayout(const ArrayValue& array, const TypeDescriptor& shape) {
    const Bounds before = BoundsOf(array);
    const Bounds after = shape.Bounds();
    return !after.empty() && before.size() == after.size() && before[0].lower == after[0].lower &&
           std::ranges::equal(before.subspan(1), after.subspan(1)) && array.shape->element == shape.element;
}

/// Spare elements are nil, like those that a shrinking array gives up.
void ResizeInPlace(ArrayValue& array, const TypeDescriptor& shape, std::uint32_t count) noexcept {
    const std::uint32_t oldCount = std::exchange(array.count, count);
    array.spare = array.spare + oldCount - count;
    array.shape->Bounds()[0] = shape.Bounds()[0];
    if (count < oldCount) ClearArrayElements({array.elements + count, oldCount - count});
}

void CreateWithSpare(ArrayValue& array, const TypeDescriptor& shape, std::uint32_t spare) {
    array = {};
    CopyArrayShape(array, shape);
    classlib::ScopeExit undo([&] {
        FreeShape(array);
        array = {};
    });
    array.spare = spare;
    FillNilElements(array);
    undo.Dismiss();
}

void Rebuild(ArrayValue& array, const TypeDescriptor& shape, std::uint32_t spare) {
    ArrayValue rebuilt;
    CreateWithSpare(rebuilt, shape, spare);
    for (std::uint32_t index = 0; index < array.count; ++index) {
        if (const auto place = TranslateIndex(index, BoundsOf(array), shape.Bounds())) {
            MoveIntoElement(rebuilt, *place, array.elements[index]);
        }
    }
    ArrayValue old = std::exchange(array, rebuilt);
    FreeArrayValue(old);
}

}  // namespace

ValueRecord* ArrayElementAt(const ArrayValue& array, std::span<const ValueRecord> subscripts) {
    if (!array.shape || subscripts.size() != array.shape->dimensionCount) return nullptr;
    const ArrayBound* bound = array.shape->Bounds().data();
    std::uint32_t index = 0;
    for (const ValueRecord& subscript : subscripts) {
        if (!AdvanceFlatIndex(index, *bound++, ValueAsInt32(subscript))) return nullptr;
    }
    return &GetArrayElement(array, index);
}

UniqueBlock<TypeDescriptor> MakeArrayShape(Bounds bounds, const TypeDescriptor* element) {
    if (bounds.size() > UINT16_MAX) ThrowOutOfMemory();
    void* storage = AllocBytes(ArrayDescriptorSize(bounds.size(), element != nullptr));
    UniqueBlock<TypeDescriptor> shape(new (storage) TypeDescriptor(TypeCode::Array));
    shape->dimensionCount = static_cast<std::uint16_t>(bounds.size());
    void* afterBounds = std::ranges::copy(bounds, shape->Bounds().data()).out;
    shape->element = element ? new (afterBounds) TypeDescriptor(*element) : nullptr;
    return shape;
}

std::optional<std::uint32_t> TryArrayElementCount(const TypeDescriptor& shape) {
    std::uint64_t count = 1;
    for (const ArrayBound bound : shape.Bounds()) {
        if (bound.count < 0) return std::nullopt;
        count = std::min(count * bound.count, kMaxElements + 1);
    }
    if (count > kMaxElements) return std::nullopt;
    return static_cast<std::uint32_t>(count);
}

std::uint32_t ArrayElementCount(const TypeDescriptor& shape) {
    const auto count = TryArrayElementCount(shape);
    if (!count) ThrowOutOfMemory();
    return *count;
}

void InitArrayValue(ValueRecord& value, const TypeDescriptor* shape) {
    value.type = OwnedTypeWord(TypeCode::Array);
    InitArrayPayload(ArrayOf(value), shape);
}

void InitArrayPayload(ArrayValue& array, const TypeDescriptor* shape) {
    array = {};
    if (shape) CreateArrayValue(array, *shape);
}

void CreateArrayValue(ArrayValue& array, const TypeDescriptor& shape) {
    CreateWithSpare(array, shape, 0);
}

void CopyArrayShape(ArrayValue& array, const TypeDescriptor& shape) {
    const std::uint32_t count = ArrayElementCount(shape);
    array = {CopyArrayTypeDescriptor(AllocBytes(TypeDescriptorSize(&shape)), shape), count, nullptr, 0};
    if (StructTypeRecord* type = StructureTypeOf(array)) structureTypeServices.addRefStructureType(*type);
}

void FillNilElements(ArrayValue& array) {
    const std::uint32_t capacity = array.count + array.spare;
    array.elements = spareElements.Take(capacity);
    std::uninitialized_value_construct_n(array.elements, capacity);
}

void CopyArrayValue(ArrayValue& target, const ArrayValue& source) {
    ValueHolder copy;
    InitArrayValue(copy, nullptr);
    // A DUPLICATOR may free or change the source, so none runs before all of the source has been read.
    if (HoldArrayCopy(ArrayOf(copy), source)) DuplicateHeldObjects(copy);
    target = std::exchange(ArrayOf(copy), {});
}

bool HoldArrayCopy(ArrayValue& target, const ArrayValue& source) {
    CheckStackLimit();
    ValueHolder copy;
    InitArrayValue(copy, source.shape);
    bool held = false;
    for (std::uint32_t index = 0; index < std::min(source.count, ArrayOf(copy).count); ++index) {
        ValueRecord element;
        held |= HoldCopyOfValue(element, source.elements[index]);
        MoveIntoElement(ArrayOf(copy), index, element);
    }
    target = std::exchange(ArrayOf(copy), {});
    return held;
}

void FreeArrayValue(ArrayValue& array) noexcept {
    const ArrayValue doomed = std::exchange(array, {});
    for (ValueRecord& element : ElementsOf(doomed)) ReleaseValueIfOwned(element);
    spareElements.Give(doomed.elements, doomed.count + doomed.spare);
    FreeShape(doomed);
}

void StoreArrayElement(ArrayValue& array, std::uint32_t index, ValueRecord& value) {
    if (index >= array.count) RaiseRuntimeError(EngineError::UndefinedSubscript);
    ValueHolder old;
    MoveValueRaw(old, array.elements[index]);
    MoveIntoElement(array, index, value);
}

void ClearArrayElements(std::span<ValueRecord> elements) noexcept {
    for (ValueRecord& element : elements) ClearValue(element);
}

void ResizeArrayValue(ArrayValue& array, const TypeDescriptor& shape) {
    const std::uint32_t count = ArrayElementCount(shape);
    if (!KeepsLayout(array, shape)) return Rebuild(array, shape, 0);

    // An array that is lengthened step by step gets room to spare, and gives it back when half is unused.
    const std::uint32_t capacity = array.count + array.spare;
    if (count <= capacity && count >= capacity / 2) return ResizeInPlace(array, shape, count);
    const std::uint32_t grown = std::min<std::uint64_t>(capacity + capacity / 2, kMaxElements);
    Rebuild(array, shape, count > capacity && count < grown ? grown - count : 0);
}

void ArrayToAssoc(AssocArrayValue& target, const ArrayValue& source) {
    std::uint32_t next = 0;
    if (!BoundsOf(source).empty()) StoreDimension(target, source, BoundsOf(source), next);
}

}  // namespace engine
