// SPDX-License-Identifier: MIT
#include "os.h"
#include <QFileInfo>
#include <QResource>
#include <QString>
#include <map>
#include <memory>
#include <mutex>
#include "services.h"

namespace {
// Answers a handful of Windows-style calls. Sleeping, sound and opening files go to
// CurrentServices(), while resources come from Qt's resource tree, under ":/TYPE/NAME" in upper
// case. FindResourceA hands out a pointer to a cached FoundResource, which the other resource
// calls take back as their handle and check only for null. Failed resource calls leave a code in
// lastError, which is separate for each thread.
thread_local DWORD lastError = 0;
// Only its address matters: a unique value that is not null, for HInstance to hold.
int moduleAnchor;

struct FoundResource {
    QByteArray data;          // uncompressed copy only when rcc stored the file compressed
    const uchar* bytes;
    DWORD size;
};
}

HMODULE HInstance = &moduleAnchor;

void Sleep(DWORD Milliseconds)
{
    CurrentServices().Clock->Sleep(Milliseconds);
}

void SleepServingMessages(DWORD Milliseconds)
{
    CurrentServices().Clock->SleepServing(Milliseconds);
}

bool MessageBeep(unsigned)
{
    return CurrentServices().Sound->Beep();
}

bool PlaySoundA(const void* Sound, HMODULE, DWORD Flags)
{
    if (!(Flags & SND_MEMORY) || Sound == nullptr)
        return false;
    return CurrentServices().Sound->PlayWave(Sound);
}

std::intptr_t ShellExecuteA(HWND, const char* Operation, const char* File, const char*, const char*, int)
{
    // Callers of ShellExecute take a result above 32 as success, so 42 reports one and 31 and 2
    // report failures.
    if (QString(Operation).compare("open", Qt::CaseInsensitive) != 0 || File == nullptr)
        return 31;
    return CurrentServices().Shell->Open(QString::fromUtf8(File)) ? 42 : 2;
}

HRSRC FindResourceA(HMODULE Module, const char* Name, const char* Type)
{
    // Found resources live as long as the program, like a loaded module's resource section.
    static std::map<QString, std::unique_ptr<FoundResource>> found;
    static std::mutex guard;
    if (Module != HInstance || Name == nullptr || Type == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const QString type = QString(Type).toUpper();
    if (!QResource(":/" + type).isValid()) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return nullptr;
    }
    const QString path = ":/" + type + "/" + QString(Name).toUpper();
    QResource resource(path);
    // A folder in the resource tree is a valid QResource too, but has no data to hand out.
    if (!resource.isValid() || QFileInfo(path).isDir()) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    std::lock_guard lock(guard);
    // A repeated search gets the same handle, and the lock keeps two threads from adding the same
    // path at once.
    if (auto known = found.find(path); known != found.end())
        return known->second.get();
    auto entry = std::make_unique<FoundResource>();
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        entry->bytes = resource.data();
        entry->size = DWORD(resource.size());
    } else {
        entry->data = resource.uncompressedData();
        // Points into the entry's own data, so both must live equally long; the map's unique_ptr
        // keeps the entry at a fixed address.
        entry->bytes = reinterpret_cast<const uchar*>(entry->data.constData());
        entry->size = DWORD(entry->data.size());
    }
    return (found[path] = std::move(entry)).get();
}

DWORD SizeofResource(HMODULE, HRSRC Resource)
{
    if (Resource == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    const DWORD size = static_cast<const FoundResource*>(Resource)->size;
    if (size == 0)
        SetLastError(ERROR_INVALID_DATA);     // an empty resource fails to size, and says why
    return size;
}

HGLOBAL LoadResource(HMODULE, HRSRC Resource)
{
    // There is nothing to load: the handle is passed on, and a null one stays null for
    // LockResource to reject.
    if (Resource == nullptr)
        SetLastError(ERROR_INVALID_HANDLE);
    return Resource;
}

const void* LockResource(HGLOBAL Loaded)
{
    if (Loaded == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return static_cast<const FoundResource*>(Loaded)->bytes;
}

DWORD GetLastError()
{
    return lastError;
}

void SetLastError(DWORD Code)
{
    lastError = Code;
}
