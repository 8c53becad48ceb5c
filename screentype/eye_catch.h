// An owner-drawn button that only shows a picture from the program's resources, centred and, when it has a
// mask, with the dialog showing through where the mask is white.
#pragma once

#include "classlib/ui/dialog.h"

namespace screentype {

class CEyeCatch : public classlib::CButton {
public:
    /// An id of 0 means none.
    void SetBitmaps(UINT pictureId, UINT maskId) {
        pictureId_ = pictureId;
        maskId_ = maskId;
    }

private:
    void DrawItem(const DRAWITEMSTRUCT& item) override;

    UINT pictureId_ = 0;
    UINT maskId_ = 0;
};

}  // namespace screentype
