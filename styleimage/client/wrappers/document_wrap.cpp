#include "styleimage/client/wrappers/document_wrap.h"

#include <tuple>

#include "classlib/exception.h"
#include "styleimage/client/object_model_ids.h"
#include "styleimage/client/wrappers/document_interface.h"

namespace styleimage::client {

using namespace document_slots;

void CDocumentWrap::AttachQuery(IUnknown* object, bool releaseGiven) {
    document_ = classlib::Query<IUnknown>(object, kIidRivoDocument);
    if (releaseGiven) DropHeldInterface(object);
}

IUnknown& CDocumentWrap::Document() const {
    if (!document_) classlib::ThrowOleException(E_UNEXPECTED);
    return *document_;
}

void CDocumentWrap::OpenFile(const ValueRecord& path, const OpenOptions& options) const {
    std::apply([&](auto... option) { kOpenFile(Document(), path, (option ? *option : GetEmptyValue())...); },
               options);
}

void CDocumentWrap::SetOpenOption373(std::int32_t value) const {
    kSetOpenOption373(Document(), value);
}

void CDocumentWrap::SetOpenOption440(std::int32_t value) const {
    kSetOpenOption440(Document(), value);
}

ObjectPtr CDocumentWrap::GetAccessObject() const {
    return ObjectPtr::Adopt(kGetAccessObject(Document()));
}

ObjectPtr CDocumentWrap::GetEdit() const {
    return ObjectPtr::Adopt(kGetEdit(Document()));
}

ObjectPtr CDocumentWrap::GetCursor() const {
    return ObjectPtr::Adopt(kGetCursor(Document()));
}

ObjectPtr CDocumentWrap::GetDocStyle() const {
    return ObjectPtr::Adopt(kGetDocStyle(Document()));
}

ObjectPtr CDocumentWrap::GetStyles() const {
    return ObjectPtr::Adopt(kGetStyles(Document()));
}

ObjectPtr CDocumentWrap::GetStyleTarget() const {
    return ObjectPtr::Adopt(kGetStyleTarget(Document()));
}

void CDocumentWrap::FormatFieldText(CStrHolder& text, const wchar_t* format, std::int16_t fieldKind,
                                    const FormatItems& items) const {
    std::apply([&](auto... item) { kFormatFieldText(Document(), text, format, fieldKind, item...); }, items);
}

void CDocumentWrap::EnableUpdate(std::int32_t enable) const {
    kEnableUpdate(Document(), enable);
}

void CDocumentWrap::Refresh() const {
    kRefresh(Document());
}

void CDocumentWrap::SetAutoStyleStorage(IStorage* storage) const {
    kSetAutoStyleStorage(Document(), storage);
}

void CDocumentWrap::SelectAutoStyleSet(std::int32_t setNumber) const {
    kSelectAutoStyleSet(Document(), setNumber);
}

}  // namespace styleimage::client
