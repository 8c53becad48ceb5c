// R26ENV carries a user's settings from an older version of the word processor to 26.0: "/s" saves them
// into the backup folder, "/r" restores them from there. It has no window and reports nothing, and it
// only ever reads the older version's keys and files. docs/settings-migration.md has the whole story.
#include <initializer_list>
#include <string_view>

#include "classlib/app/application.h"
#include "envtool/backup/backup_ini.h"
#include "envtool/steps/diary_settings.h"
#include "envtool/steps/system_files.h"
#include "envtool/steps/version_settings.h"
#include "envtool/support/attempt.h"

namespace envtool {
namespace {

/// Runs every step, whatever became of the one before.
void RunSteps(std::initializer_list<int (*)()> steps) {
    for (const auto step : steps) Attempt([step] { return step() == 0; });
}

void Save() {
    // "/r" takes any INI for a finished backup, so it must not appear before the last step has run.
    const BackupIniUpdate update;
    RunSteps({SaveVersionSettings, SaveDiarySettings, SaveSystemFiles, SaveEnvFiles});
}

void Restore() {
    if (GetFileAttributesA(GetBackupIniPath()) == INVALID_FILE_ATTRIBUTES) Save();
    RunSteps({RestoreVersionSettings, RestoreDiarySettings});
}

class CRivoEnvApp : public classlib::CWinApp {
public:
    BOOL InitInstance() override {
        const std::string_view command = commandLine();
        if (command == "/s") Save();
        if (command == "/r") Restore();
        return FALSE;
    }
};

CRivoEnvApp application;

}  // namespace
}  // namespace envtool
