// The ids of the server's resources, for the resource compiler and the code alike.
#pragma once

#define IDS_OLE_INIT_FAILED 100
#define IDS_APPLICATION_TITLE 57344

// The document template's string, and the menu, accelerators and icon of its frame.
#define IDR_MAIN_FRAME 128

// The template documents. The letters give the direction of writing (Y across, T down) and that of the paper
// (V upright, H on its side).
#define IDR_TEMPLATE_YV 132
#define IDR_TEMPLATE_YH 133
#define IDR_TEMPLATE_TV 134
#define IDR_TEMPLATE_TH 135

#define ID_FILE_NEW 0xE100
#define ID_FILE_OPEN 0xE101
#define ID_FILE_SAVE 0xE103
#define ID_FILE_SAVE_AS 0xE104
#define ID_FILE_RECENT 0xE110
#define ID_EDIT_COPY 0xE122
#define ID_EDIT_CUT 0xE123
#define ID_EDIT_PASTE 0xE125
#define ID_EDIT_UNDO 0xE12B
#define ID_APP_ABOUT 0xE140
#define ID_APP_EXIT 0xE141
