// R26VSKI gives the word processor preview images of its auto-style sets. Started by COM, it serves one
// document object until that is released or the window that wants the images has gone. Started in any other
// way, it registers itself and ends, with exit code 1 when it could not. The main thread only takes the
// client's calls; a worker renders.
#pragma once

#include <memory>

#include "classlib/app/application.h"
#include "classlib/app/template_server.h"
#include "styleimage/server/worker/worker_thread.h"

namespace styleimage::server {

class CRivoVSKIApp final : public classlib::CWinApp {
public:
    CRivoVSKIApp();

    /// Null when there is no worker thread or it has no window.
    CWorkFrame* GetWorkFrame() const { return worker_ ? worker_->GetFrame() : nullptr; }

private:
    BOOL InitInstance() override;
    int ExitInstance() override;

    classlib::OleSession ole_;
    classlib::CSingleDocTemplate documentTemplate_;
    classlib::COleTemplateServer templateServer_;
    std::unique_ptr<CWorkerThread> worker_;
    bool registrationFailed_ = false;
};

/// The work frame of the one application object.
CWorkFrame* GetAppWorkFrame();

}  // namespace styleimage::server
