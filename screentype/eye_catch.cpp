/*
 * Draws the button by loading its bitmaps from the resources at each paint and copying them
 * through a memory device context to the centre of the button. When a needed bitmap cannot be
 * loaded, nothing is drawn.
 */
#include "screentype/eye_catch.h"

#include "classlib/owners.h"

namespace screentype {
namespace {

using UniqueBitmap = classlib::UniqueGdiObject<HBITMAP>;

constexpr COLORREF kWhite = RGB(255, 255, 255);

UniqueBitmap LoadOwnBitmap(UINT id) {
    return UniqueBitmap{id ? LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id)) : nullptr};
}

}  // namespace

void CEyeCatch::DrawItem(const DRAWITEMSTRUCT& item) {
    const UniqueBitmap picture = LoadOwnBitmap(pictureId_);
    const UniqueBitmap mask = LoadOwnBitmap(maskId_);
    const classlib::UniqueDc memory{CreateCompatibleDC(item.hDC)};
    BITMAP size;
    if (!memory || !picture || (maskId_ && !mask) || !GetObjectW(picture.get(), sizeof size, &size)) return;

    const RECT& area = item.rcItem;
    const int left = area.left + (area.right - area.left - size.bmWidth) / 2;
    const int top = area.top + (area.bottom - area.top - size.bmHeight) / 2;
    const auto copy = [&](const UniqueBitmap& bitmap, DWORD operation) {
        // A bitmap cannot be deleted while it is selected into a device context, so the previous
        // one is put back before the owners free theirs.
        const HGDIOBJ previous = SelectObject(memory.get(), bitmap.get());
        BitBlt(item.hDC, left, top, size.bmWidth, size.bmHeight, memory.get(), 0, 0, operation);
        SelectObject(memory.get(), previous);
    };

    const COLORREF textColour = SetTextColor(item.hDC, kWhite);
    // The order matters: SRCAND keeps the background where the mask is white and blackens the
    // rest, then SRCPAINT adds the picture. The picture must be black where the mask is white, or
    // it would tint the background.
    if (mask) copy(mask, SRCAND);
    copy(picture, mask ? SRCPAINT : SRCCOPY);
    SetTextColor(item.hDC, textColour);
}

}  // namespace screentype
