#include "styleimage/server/app/server_app.h"

#include "classlib/app/command_line.h"
#include "classlib/app/resources.h"
#include "styleimage/client/invoke/host_objects.h"
#include "styleimage/server/app/main_frame.h"
#include "styleimage/server/app/server_document.h"
#include "styleimage/server/resources/resource_ids.h"

namespace styleimage::server {
namespace {

constexpr int kRecentFileCount = 4;
constexpr int kExitRegistrationFailed = 1;

CRivoVSKIApp app;

}  // namespace

CWorkFrame* GetAppWorkFrame() {
    return app.GetWorkFrame();
}

CRivoVSKIApp::CRivoVSKIApp()
    : CWinApp("R26VSKI"),
      documentTemplate_(
          classlib::CSingleDocTemplate::Of<CRivoVSKIDoc, CMainFrame, CRivoVSKIView>(IDR_MAIN_FRAME)) {}

BOOL CRivoVSKIApp::InitInstance() {
    if (!ole_.Begin()) {
        classlib::ShowResourceMessage(IDS_OLE_INIT_FAILED);
        return FALSE;
    }
    classlib::EnableControlContainer();
    LoadStdProfileSettings(kRecentFileCount);
    templateServer_.ConnectTemplate(kServerClassId, documentTemplate_);

    const classlib::CCommandLineInfo command = classlib::ParseCommandLine();
    if (!command.runEmbedded && !command.runAutomated) {
        registrationFailed_ = !templateServer_.UpdateRegistry(kServerDispatchId);
        return FALSE;
    }
    // This waits for the work frame, without which a client's first calls would be lost.
    worker_ = classlib::BeginThread<CWorkerThread>();
    return templateServer_.Register();
}

int CRivoVSKIApp::ExitInstance() {
    templateServer_.Revoke();
    if (worker_) worker_->StopWorker();
    worker_.reset();
    client::ReleaseCachedObjects();
    ole_.End();
    const int exitCode = CWinApp::ExitInstance();
    return registrationFailed_ ? kExitRegistrationFailed : exitCode;
}

}  // namespace styleimage::server
