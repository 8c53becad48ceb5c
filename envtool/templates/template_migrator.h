// In versions 13 to 20, a user with a custom standard type had part of the settings, and the tool box and
// menu, in that type's template: a compound file made by the template maker. The migrator opens it for
// reading, extracts its streams into a work folder, and brings them into the settings being saved.
// No operation throws; each answers false when it could not do its work.
#pragma once

#include <string>

#include "classlib/com_ptr.h"

namespace envtool {

/// True when the version has templates and the user has chosen a type other than the default.
bool IsTemplateMigrationNeeded(int version);

/// An empty work folder in the temporary folder, in place of one that an earlier run left.
bool CreateTemplateWorkFolder(std::string& path);

class CTemplateMigrator {
public:
    /// False for a template that is missing, damaged, or of another product or version.
    bool Open(int version);
    void CloseStorage();

    /// Writes the template's settings into the scratch key. The work folder stays after a failure.
    bool ApplySettings();
    /// Replaces the backup's copies of the tool box and the menu with the template's.
    bool MigrateToolBoxMenu();

    bool LocateTemplate(int version);
    static bool CheckTemplateInfo(IStorage& storage, int version);
    /// A stream that is missing or damaged leaves no file and is no failure.
    bool ExtractSettingStreams(const std::string& workFolder);
    /// Leaves the tool box as "TLX" and the menu as "MNU", as far as the template has them.
    bool ExtractStackFiles(const std::string& workFolder);

    static bool ApplyOptionInf(const std::string& workFolder);
    static bool ApplyDocumentInf(const std::string& workFolder);

private:
    bool OpenStorages(int version);

    std::string templatePath_;
    classlib::ComPtr<IStorage> file_;
    classlib::ComPtr<IStorage> streams_;  ///< Lies in the file, so it is released first.
};

}  // namespace envtool
