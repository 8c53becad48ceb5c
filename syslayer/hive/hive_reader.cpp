#include "syslayer/hive/hive_reader.h"

#include <algorithm>

#include "classlib/exception.h"
#include "classlib/owners.h"
#include "syslayer/registry/reg_key.h"
#include "syslayer/text/code_page.h"

namespace syslayer {
namespace {

/// A damaged name can hold a whole path, and so add levels of its own.
int ExtraLevelsOf(std::string_view name) {
    int levels = 0;
    for (auto at = FindChar(name, '\\'); at != name.npos; at = FindChar(name, '\\', at + 1)) ++levels;
    return levels;
}

/// The system may turn a lead byte without its trail into a NUL, and a key with that in its name can be
/// neither opened nor deleted.
bool EndsInsideCharacter(std::string_view name) {
    std::size_t at = 0;
    while (at < name.size()) at += IsCp932LeadByte(name[at]) ? 2 : 1;
    return at > name.size();
}

}  // namespace

HRESULT LoadKeyTree(HANDLE file, HKEY key) {
    return classlib::CatchAll(E_FAIL, [=] { return HiveReader{file}.LoadKeyTree(key); });
}

HiveReader::HiveReader(HANDLE file) : file_(file), buffer_(kHiveBufferSize) {
    LARGE_INTEGER position{};
    LARGE_INTEGER size{};
    if (SetFilePointerEx(file, {}, &position, FILE_CURRENT) && GetFileSizeEx(file, &size)) {
        bytesLeft_ = std::max<LONGLONG>(size.QuadPart - position.QuadPart, 0);
    }
}

HiveReader::~HiveReader() {
    SetFilePointer(file_, -static_cast<LONG>(end_ - next_), nullptr, FILE_CURRENT);
}

HRESULT HiveReader::LoadKey(HKEY parent, int depth) {
    const DWORD tag = ReadHiveDword();
    if (tag == kHiveTreeEnd) return S_OK;
    if (!parent || tag != kHiveKeyBegin || ReadHiveDword() != kHiveKeyName) return E_FAIL;
    const std::optional<std::string> name = ReadHiveName();
    if (!name || EndsInsideCharacter(name->c_str())) return E_FAIL;
    depth += ExtraLevelsOf(*name);
    if (depth > kMaxDepth) return E_FAIL;

    const bool named = name->c_str()[0] != '\0';
    const classlib::UniqueKey created{named ? OpenRegKey(parent, name->c_str(), kOpenCreate) : nullptr};
    const HKEY key = named ? created.get() : parent;
    if (!key || FAILED(LoadKeyValues(key)) || ReadHiveDword() != kHiveSubKeyCount) return E_FAIL;

    for (DWORD remaining = ReadHiveDword(); remaining > 0; --remaining) {
        if (FAILED(LoadKey(key, depth + 1))) return E_FAIL;
    }
    return ReadHiveDword() == kHiveKeyEnd ? S_OK : E_FAIL;
}

HRESULT HiveReader::LoadKeyValues(HKEY key) {
    if (ReadHiveDword() != kHiveValuesBegin) return E_FAIL;
    while (!failed_) {
        const DWORD tag = ReadHiveDword();
        if (tag == kHiveValuesEnd) return S_OK;
        if (tag != kHiveValue) continue;
        if (const auto value = ReadHiveValue()) {
            SetRegValue(key, value->name.c_str(), value->data.c_str(), value->data.size(), value->type);
        }
    }
    return E_FAIL;
}

DWORD HiveReader::ReadHiveDword() {
    DWORD word = 0;
    return Read(reinterpret_cast<char*>(&word), sizeof word) ? word : kNoWord;
}

std::optional<std::string> HiveReader::ReadHiveName() {
    const DWORD length = ReadHiveDword();
    if (length > bytesLeft_) failed_ = true;
    if (failed_) return std::nullopt;
    std::string text(length, '\0');
    if (!Read(text.data(), length)) return std::nullopt;
    return text;
}

std::optional<HiveValue> HiveReader::ReadHiveValue() {
    const DWORD type = ReadHiveDword();
    std::optional<std::string> name = ReadHiveName();
    std::optional<std::string> data = ReadHiveName();  // Data is counted just as names are.
    if (!name || !data) return std::nullopt;
    return HiveValue{type, std::move(*name), std::move(*data)};
}

bool HiveReader::Read(char* target, DWORD length) {
    if (length > bytesLeft_) failed_ = true;
    while (length > 0 && !failed_ && (next_ < end_ || Refill())) {
        const DWORD taken = std::min(length, end_ - next_);
        target = std::copy_n(&buffer_[next_], taken, target);
        next_ += taken;
        length -= taken;
        bytesLeft_ -= taken;
    }
    return !failed_;
}

bool HiveReader::Refill() {
    next_ = end_ = 0;
    failed_ = !ReadFile(file_, buffer_.data(), buffer_.size(), &end_, nullptr) || end_ == 0;
    return !failed_;
}

}  // namespace syslayer
