/*
 * Enumerates associative arrays, arrays and SAFEARRAYs on top of a shared base that compares a
 * position with the element count. The base derives skipping, rewinding and cloning from these
 * two, and each final class fetches its own elements. The two container enumerators hold a
 * duplicate of the container, the third a reference to the array object.
 */
#include "engine/runtime/variants/enumerators.h"

#include <algorithm>

#include "engine/runtime/variants/safe_array_object.h"
#include "engine/runtime/variants/variant_conversion.h"
#include "engine/values/containers/array.h"
#include "engine/values/containers/assoc_array.h"
#include "engine/values/errors/raise.h"

namespace engine::runtime {
namespace {

/// An enumerator that knows how many elements there are and how far it has come.
class CCountingEnum : public CYmrEnumDispatch {
protected:
    virtual ULONG ElementCount() const = 0;
    /// A new enumerator over the same elements, at their beginning.
    virtual EnumeratorPtr EnumerateAgain() const = 0;

    // The count is asked for anew each time and may have fallen below the position, hence `>=`.
    bool AtEnd() const { return position_ >= ElementCount(); }

    // The AtEnd test keeps the unsigned subtraction from wrapping. At position 8 of 10, a request
    // for 5 skips 2.
    ULONG SkipElements(ULONG count) override {
        const ULONG skipped = AtEnd() ? 0 : std::min(count, ElementCount() - position_);
        position_ += skipped;
        return skipped;
    }

    void Rewind() override { position_ = 0; }

    EnumeratorPtr CloneEnumerator() final {
        EnumeratorPtr clone = EnumerateAgain();
        // Skip is used instead of setting the position, so that an enumerator with more state than
        // the position moves all of it. S_FALSE is a success code and does not raise.
        RaiseIfFailed(clone->Skip(position_));
        return clone;
    }

    ULONG position_ = 0;
};

class CContainerEnum : public CCountingEnum {
protected:
    explicit CContainerEnum(const ValueRecord& container) { DuplicateValue(copy_, container); }

    // Cloning from `copy_` gives the clone the same elements even when the original container has
    // changed since.
    EnumeratorPtr EnumerateAgain() const final { return EnumerateContainer(copy_); }

    ValueHolder copy_;
};

class CAssocEnum final : public CContainerEnum {
public:
    // `current_` must point into `copy_`, which the base class has filled by now, and not into the
    // caller's container.
    explicit CAssocEnum(const ValueRecord& assoc) : CContainerEnum(assoc), current_(AssocOf(copy_).first) {}

    int __stdcall NextValue(ValueRecord& value) override {
        if (AtEnd()) return kEnd;
        // The value is copied before the step, so a copy that raises leaves the enumerator on the
        // same entry.
        CopyValue(value, current_->value);
        SkipElements(1);
        return kDelivered;
    }

private:
    ULONG ElementCount() const override { return AssocOf(copy_).count; }

    // Keeps `current_` in step with the position. Only as many links are followed as the base has
    // granted, which stops the walk at the end of the chain.
    ULONG SkipElements(ULONG count) override {
        const ULONG skipped = CCountingEnum::SkipElements(count);
        for (ULONG step = 0; step < skipped; ++step) current_ = current_->next;
        return skipped;
    }

    void Rewind() override {
        CCountingEnum::Rewind();
        current_ = AssocOf(copy_).first;
    }

    const AssocEntry* current_;
};

class CArrayEnum final : public CContainerEnum {
public:
    explicit CArrayEnum(const ValueRecord& array) : CContainerEnum(array) {}

    // An element of a typed array that was never set is given its type's initial value, as ITEM gives it.
    int __stdcall NextValue(ValueRecord& value) override {
        if (AtEnd()) return kEnd;
        // The position moves on before the element is fetched, so an element that raises is passed
        // over by the next call.
        CopyValue(value, GetArrayElement(ArrayOf(copy_), position_++));
        return kDelivered;
    }

private:
    ULONG ElementCount() const override { return ArrayOf(copy_).count; }
};

class CSafeArrayEnum final : public CCountingEnum {
public:
    explicit CSafeArrayEnum(CYmrSafeArrayObj& array) : array_(&array) {}

    // Here the value is made from the VARIANT, the reverse of the base class. NextVariant must
    // stay overridden too, or the two would call each other without end.
    int __stdcall NextValue(ValueRecord& value) override {
        classlib::UniqueVariant element;
        if (!NextVariant(element)) return kEnd;
        MoveVariantToValue(value, std::move(element));
        return kDelivered;
    }

private:
    ULONG ElementCount() const override { return array_->ElementCount(); }
    EnumeratorPtr EnumerateAgain() const override { return EnumerateSafeArray(*array_); }

    bool NextVariant(VARIANT& element) override {
        if (AtEnd()) return false;
        // If reading the element raises, the position stays where it was.
        element = array_->ElementAt(position_).release();
        ++position_;
        return true;
    }

    classlib::ComPtr<CYmrSafeArrayObj> array_;
};

}  // namespace

EnumeratorPtr EnumerateContainer(const ValueRecord& container) {
    if (container.Is(TypeCode::AssocArray)) return MakeObject<CAssocEnum>(container);
    // Whatever is not an associative array is treated as an array, so the caller must pass one of
    // the two.
    if (BoundsOf(ArrayOf(container)).size() != 1) RaiseRuntimeError(EngineError::ForEachMultiDimensional);
    return MakeObject<CArrayEnum>(container);
}

EnumeratorPtr EnumerateSafeArray(CYmrSafeArrayObj& array) {
    return MakeObject<CSafeArrayEnum>(array);
}

}  // namespace engine::runtime
