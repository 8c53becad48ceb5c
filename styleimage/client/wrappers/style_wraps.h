// The style of a document as a whole, its collection of paragraph styles, one such style, and the style that
// a paragraph has. A member whose name ends in a number is known only by that dispatch id.
#pragma once

#include "styleimage/client/wrappers/object_model_wrapper.h"

namespace styleimage::client {

class CDocStyleWrap : public ObjectModelWrapper {
public:
    using ObjectModelWrapper::ObjectModelWrapper;

    std::int32_t GetValue9() const;
    /// False when the document style has no such member.
    bool GetOutlinePageBreak() const;
    void PutOutlinePageBreak(bool flag) const;
};

class CStylesWrap : public CollectionWrapper {
public:
    using CollectionWrapper::CollectionWrapper;

    /// `result` comes in empty and gets the style object.
    void FindStyle(const CTypedArg& name, ValueRecord& result) const;
};

class CStyleWrap : public ObjectModelWrapper {
public:
    using ObjectModelWrapper::ObjectModelWrapper;

    std::int16_t GetKind() const;
};

class CStyleAssignWrap : public ObjectModelWrapper {
public:
    using ObjectModelWrapper::ObjectModelWrapper;

    /// The object gets the index first.
    void PutStyleName(const CTypedArg& name, std::int32_t index) const;
};

}  // namespace styleimage::client
