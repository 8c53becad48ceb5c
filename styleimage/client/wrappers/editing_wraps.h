// Moving through a document and changing its text. A member whose name ends in a number is known only by that
// dispatch id.
#pragma once

#include "styleimage/client/wrappers/object_model_wrapper.h"

namespace styleimage::client {

class CCursorWrap : public ObjectModelWrapper {
public:
    using ObjectModelWrapper::ObjectModelWrapper;

    void PutFlag4(bool flag) const { PutFlag(4, flag); }
    /// 1 moves to the next paragraph.
    std::int32_t MoveParagraphs(std::int32_t count) const;
    std::int32_t MoveToTop() const;
};

class CEditWrap : public ObjectModelWrapper {
public:
    using ObjectModelWrapper::ObjectModelWrapper;

    /// Inserts at the cursor.
    std::int32_t InsertText(const wchar_t* text) const;
    std::int32_t CallMethod140(std::int32_t value, bool first, bool second, bool third) const;
};

}  // namespace styleimage::client
