// The one door to the Windows headers. It keeps out the macros that would rename our own functions
// (min, max, StrChr, StrStr and their kin). Code always names the A or W form of a system function, so
// nothing here depends on UNICODE being defined.
#pragma once

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define NO_SHLWAPI_STRFCNS

#include <windows.h>

#include <ole2.h>
#include <olectl.h>
#include <shlwapi.h>
