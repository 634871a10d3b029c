// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include "types.h"

// The few system calls the game makes, on the services and Qt's resource system.
using HMODULE = void*;
using HRSRC = const void*;
using HGLOBAL = const void*;
using HWND = void*;

constexpr DWORD SND_MEMORY = 0x0004;
constexpr int SW_SHOWNORMAL = 1;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_INVALID_DATA = 13;
constexpr DWORD ERROR_RESOURCE_TYPE_NOT_FOUND = 1813;
constexpr DWORD ERROR_RESOURCE_NAME_NOT_FOUND = 1814;

extern HMODULE HInstance;

void Sleep(DWORD Milliseconds);
void SleepServingMessages(DWORD Milliseconds);     // as Sleep, with the thread's messages served meanwhile
bool MessageBeep(unsigned Type);
bool PlaySoundA(const void* Sound, HMODULE Module, DWORD Flags);
std::intptr_t ShellExecuteA(HWND Owner, const char* Operation, const char* File, const char* Parameters,
                            const char* Directory, int ShowCmd);

// Resources are found by type and name, case ignored; the data stays in the program image.
HRSRC FindResourceA(HMODULE Module, const char* Name, const char* Type);
DWORD SizeofResource(HMODULE Module, HRSRC Resource);
HGLOBAL LoadResource(HMODULE Module, HRSRC Resource);
const void* LockResource(HGLOBAL Loaded);

DWORD GetLastError();
void SetLastError(DWORD Code);
