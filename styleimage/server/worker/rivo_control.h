// The host of one instance of the word processor's ActiveX control. A refused call throws.
#pragma once

#include "classlib/ole/control_window.h"
#include "styleimage/client/object_model_ids.h"

namespace styleimage::server {

class CQVRivo : public classlib::CControlWnd {
public:
    bool Create(DWORD style, const RECT& place, const CWnd& parent, UINT id) {
        return CreateControl(kClsidRivoControl, "", style, place, parent, id);
    }

    classlib::ComPtr<IDispatch> GetPanesDispatch() const { return GetObjectProperty(kPanes); }
    classlib::ComPtr<IDispatch> GetDocumentDispatch() const { return GetObjectProperty(kDocument); }
    void EnableDrawing(bool index, bool enable) const { PutIndexedFlag(kDrawing, index, enable); }

private:
    static constexpr DISPID kPanes = 1;
    static constexpr DISPID kDocument = 2;
    static constexpr DISPID kDrawing = 4;
};

}  // namespace styleimage::server
