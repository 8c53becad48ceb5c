#include "styleimage/server/lookup/product_names.h"

#include "styleimage/server/lookup/wide_text.h"

namespace styleimage::server {
namespace {

constexpr int kMajorVersion = 26;
constexpr int kMinorVersion = 0;

std::string AroundMajorVersion(const char* before, const char* after) {
    return before + std::to_string(kMajorVersion) + after;
}

}  // namespace

const std::string& GetSetupFolderValueName() {
    static const std::string name = AroundMajorVersion("Rivo", "");
    return name;
}

const client::CStrHolder& GetEnvFileName() {
    static const client::CStrHolder name{ToWide(AroundMajorVersion("RIVO", ".ENV")).c_str()};
    return name;
}

const client::CStrHolder& GetInitTableFileName() {
    static const client::CStrHolder name{ToWide(AroundMajorVersion("R", "_INIT.TBL")).c_str()};
    return name;
}

const std::string& GetVersionText() {
    static const std::string text = AroundMajorVersion("", ".") + std::to_string(kMinorVersion);
    return text;
}

const std::string& GetDialogSettingsKey() {
    static const std::string key = "Software\\Corvantics\\Rivo\\" + GetVersionText() + "\\USER\\Dialog2";
    return key;
}

void FormatNewTypeKey(std::string& key) {
    key = "SOFTWARE\\Corvantics\\Rivo\\" + GetVersionText() + "\\User\\NewType";
}

}  // namespace styleimage::server
